/*
 * Feeds whole user-dirs texts to the parser with a fixed home path for $HOME and compares the
 * folder it finds, which is empty when no usable music line exists.
 */
#include "engine/platform/music_folder.h"

#include <gtest/gtest.h>

namespace {

using engine::MusicFolder;

TEST(MusicFolder, ReadsTheMusicLineOfAUserDirsFile) {
  struct Case {
    const char* text;
    const char* folder;
  };
  // The final newline is optional, but the value needs both quotes and an absolute path.
  const Case cases[] = {
      {"# written by the "
       "desktop\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_MUSIC_DIR=\"$HOME/Musik\"\n",
       "/home/ada/Musik"},
      {"XDG_MUSIC_DIR=\"/srv/songs\"", "/srv/songs"},
      {"  XDG_MUSIC_DIR=\"$HOME\"\n", "/home/ada"},
      {"XDG_MUSIC_DIR=\"relative/songs\"\n", ""},
      {"XDG_MUSIC_DIR=$HOME/Music\n", ""},
      {"XDG_MUSIC_DIR=\"$HOME/Music\n", ""},
      {"XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MusicFolder::FromUserDirs(c.text, "/home/ada"), c.folder) << c.text;
  }
}

}  // namespace
