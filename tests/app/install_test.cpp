// `cmake --install` into a fresh prefix puts every file where a desktop looks for it, the
// desktop entry and AppStream data pass their validators, and the installed game runs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "quibbo_run.h"

namespace {

using testing_support::FreshFolder;
using testing_support::QuibboRun;
using testing_support::Quote;

constexpr const char* kId = "com.vantrel.Quibbo";

// Paths come back relative to the root, so they can be compared whatever the prefix is. Folders
// are left out, which means an empty one goes unnoticed.
std::set<std::string> FilesUnder(const std::filesystem::path& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).string());
  }
  return files;
}

TEST(InstallTest, InstallsADesktopGameIntoAnyPrefix) {
  std::string prefix = FreshFolder("install") + "/usr";
  QuibboRun install =
      QuibboRun::Shell("cmake --install " + Quote(QUIBBO_BUILD_DIR) + " --prefix " + Quote(prefix));
  // Stop here on failure: walking a prefix that was not created would throw instead of reporting
  // what the install printed.
  ASSERT_EQ(install.exitCode, 0) << install.err;

  std::set<std::string> expected = {
      "bin/quibbo",
      "share/applications/" + std::string(kId) + ".desktop",
      "share/metainfo/" + std::string(kId) + ".metainfo.xml",
      "share/man/man6/quibbo.6.gz",
      "share/doc/quibbo/README.md",
      "share/doc/quibbo/LICENSE",
      "share/doc/quibbo/copyright",
      "share/doc/quibbo/changelog.gz",
  };
  // Size 16, for example, expects its icon under share/icons/hicolor/16x16/apps.
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    std::string folder = std::to_string(size) + "x" + std::to_string(size);
    expected.insert("share/icons/hicolor/" + folder + "/apps/" + kId + ".png");
  }
  // Whole sets are compared, so an extra installed file fails the test just as a missing one does;
  // a newly installed file needs its line above.
  EXPECT_EQ(FilesUnder(prefix), expected);

  std::string desktop = prefix + "/share/applications/" + kId + ".desktop";
  std::ifstream entry(desktop);
  std::ostringstream text;
  text << entry.rdbuf();
  // The line breaks on both sides pin the whole line: Exec must hold the full path under this
  // prefix, with no arguments after it.
  EXPECT_NE(text.str().find("\nExec=" + prefix + "/bin/quibbo\n"), std::string::npos) << text.str();
  // Both validators must be installed on the test machine, since the shell's "command not found"
  // is a non-zero exit too. --no-net keeps the AppStream check off the network.
  for (std::string check : {"desktop-file-validate " + Quote(desktop),
                            "appstreamcli validate --no-net " +
                                Quote(prefix + "/share/metainfo/" + kId + ".metainfo.xml")}) {
    QuibboRun validated = QuibboRun::Shell(check);
    EXPECT_EQ(validated.exitCode, 0) << check << "\n" << validated.out << validated.err;
  }

  // Starting from / shows that the installed program does not need the build or source folder as
  // its working folder to answer.
  QuibboRun run = QuibboRun::Shell("cd / && " + Quote(prefix + "/bin/quibbo") + " --version");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "quibbo " QUIBBO_VERSION "\n");
  std::filesystem::remove_all(std::filesystem::path(prefix).parent_path());
}

}  // namespace
