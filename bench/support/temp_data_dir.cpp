/*
 * Creates a uniquely named folder through mkdtemp, which rewrites the pattern in place, and later
 * removes it without throwing on failure.
 */
#include "support/temp_data_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace bench_support {

TempDataDir::TempDataDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "quibbo-bench-XXXXXX";
  path_ = mkdtemp(pattern.data());
}

TempDataDir::~TempDataDir() {
  std::error_code error;
  std::filesystem::remove_all(path_, error);
}

}  // namespace bench_support
