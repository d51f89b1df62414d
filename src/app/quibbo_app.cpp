/*
 * Turns the command line into one session: print help or version, play in a window, or play
 * headless and print a JSON summary. Both play paths build a runtime from the options, apply the
 * game options, load the scene and only then choose the song, because that lookup fails while no
 * songs manager exists. A headless run also hooks several counters into the scene, drives it, then
 * gathers their totals into one summary. Status 2 means bad input, 1 means fonts, window or output
 * failed, and 0 means success.
 */
#include "app/quibbo_app.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <future>
#include <iostream>

#include "app/bot/autoplay.h"
#include "app/cli/replay_options.h"
#include "app/cli/tap_list.h"
#include "app/drivers/headless_driver.h"
#include "app/drivers/stress_balls.h"
#include "app/drivers/window_driver.h"
#include "app/report/ball_tally.h"
#include "app/report/chunk_tally.h"
#include "app/report/loss_causes.h"
#include "app/report/music_tally.h"
#include "app/report/run_probe.h"
#include "app/report/run_tally.h"
#include "engine/platform/beside_work.h"
#include "engine/platform/music_folder.h"
#include "engine/render/font_library.h"
#include "game/collections/songs_manager.h"
#include "game/flow/game_manager.h"
#include "game/scene/game_scene.h"
#include "game/world/grid.h"

namespace app {

namespace {
// One line saying what is wrong with what was given, and status 2.
int InputError(const std::string& error, int status = 2) {
  std::cerr << "quibbo: " << error << "\n";
  return status;
}

// Checked before anything is made, so a run that cannot draw its text writes nothing anywhere.
std::string FontsMissing() {
  return engine::FontLibrary::Located().error;
}

// Takes the default status 2, with a pointer to the help added to the message.
int UsageError(const std::string& error) {
  return InputError(error + " ('quibbo --help' lists the options)");
}

// How the session went: runs, how far they got, and what the balls were lost to.
void AddPlayFacts(RunSummary& summary, const RunTally& runs, const LossCauses& losses) {
  summary.Add("runs", static_cast<std::int64_t>(runs.runs()));
  summary.Add("goal_runs", static_cast<std::int64_t>(runs.goalRuns()));
  summary.Add("points", static_cast<std::int64_t>(runs.points()));
  summary.Add("travel", static_cast<std::int64_t>(runs.travel()));
  summary.Add("splits", static_cast<std::int64_t>(losses.splits()));
  // kCauseCount is the last enumerator, so it bounds the loop; index 1, for example, gives the key
  // "lost_spike_ball".
  for (int cause = 0; cause < LossCauses::kCauseCount; ++cause) {
    summary.Add("lost_" + std::string(LossCauses::kNames[cause]),
                static_cast<std::int64_t>(losses.lost(static_cast<LossCauses::Cause>(cause))));
  }
}

engine::RuntimeOptions RuntimeOptionsFor(const Options& options) {
  engine::RuntimeOptions runtime;
  runtime.headless = options.headless;
  runtime.seed = options.seed;
  runtime.dataDir = options.dataDir;
  runtime.width = options.width;
  runtime.height = options.height;
  runtime.mute = options.mute;
  runtime.offline = options.offline;
  runtime.musicFolder =
      options.musicDir.empty() ? engine::MusicFolder::Default() : options.musicDir;
  // Records whether the folder came from the user, since the resolved path alone no longer tells a
  // named folder from the default.
  runtime.musicFolderNamed = !options.musicDir.empty();
  return runtime;
}

// --song picks the music of every run of this session, without changing the saved selection.
std::string ChooseSong(const std::string& name) {
  if (name.empty()) return "";
  game::SongsManager* songs = game::SongsManager::instance();
  // A missing manager and an unknown name give the same message; an empty name was accepted above
  // and leaves the selection alone.
  if (!songs || songs->FindIndex(name) < 0) return "--song: there is no song named '" + name + "'";
  songs->selectedSong = name;
  return "";
}

// Before the scene loads, so the first scene already follows them.
void ApplyGameOptions(const Options& options) {
  game::Grid::drawn = options.debugGrid;
}
}  // namespace

int QuibboApp::Main(int argc, char** argv) {
  // Skips the program name, so args[0] is the first real argument.
  std::vector<std::string> args(argv + 1, argv + argc);
  return Run(args);
}

int QuibboApp::Run(const std::vector<std::string>& args) {
  ParseResult parsed = CommandLine::Parse(args);
  // Empty options are the sign of a failed parse, so this test must come before they are
  // dereferenced.
  if (!parsed.options) return UsageError(parsed.error);
  const Options& options = *parsed.options;
  if (options.help) {
    std::cout << CommandLine::Usage();
    return 0;
  }
  if (options.version) {
    std::cout << "quibbo " QUIBBO_VERSION "\n";
    return 0;
  }
  // The window path makes its own font check, alongside opening the window.
  if (!options.headless) return RunWindow(options);
  if (std::string error = FontsMissing(); !error.empty()) return InputError(error, 1);
  return RunHeadless(options);
}

// The options come by value, so whatever adopting a tap file changes in them stays inside this
// run. Setup errors return before the driver runs; after that, the summary is printed before the
// screenshot and recording results decide the exit code.
int QuibboApp::RunHeadless(Options options) {
  // Taken before the tap file is read and the runtime is built, so the reported startup time
  // includes both.
  RunProbe::Clock::time_point launched = RunProbe::Clock::now();
  Replay replay;
  if (!options.tapsFile.empty()) {
    TapListResult loaded = TapList::Load(options.tapsFile);
    if (!loaded.replay) return InputError(loaded.error);
    // Has to precede the runtime, which is configured from the options as they stand after this
    // call.
    std::string error = ReplayOptions::Adopt(*loaded.replay, options);
    if (!error.empty()) return InputError(options.tapsFile + ": " + error);
    replay = std::move(*loaded.replay);
  }
  engine::Runtime runtime(RuntimeOptionsFor(options));
  ApplyGameOptions(options);
  // The builder goes in before Load, so the first scene is already built by the game.
  runtime.scene().SetBuilder(&game::GameScene::Build);
  runtime.scene().Load();
  if (std::string error = ChooseSong(options.song); !error.empty()) return UsageError(error);
  HeadlessDriver driver(runtime, options);
  driver.SetTaps(std::move(replay.taps));
  std::optional<Autoplay> bot;
  // emplace builds the bot inside the optional and returns a reference to it; the optional lives
  // to the end of this function, so the pointer stays valid throughout driver.Run.
  if (options.autoplay) driver.SetAutoplay(&bot.emplace(runtime.scene()));
  BallTally tally;
  // The scene is given hooks that live on this stack frame. Each one has to be taken off again
  // below, before it is destroyed.
  runtime.scene().AddHook(tally);
  ChunkTally chunks;
  runtime.scene().AddHook(chunks);
  LossCauses losses(runtime.scene());
  runtime.scene().AddHook(losses);
  RunTally runs(runtime.scene());
  runtime.scene().AddHook(runs);
  MusicTally music;
  runtime.scene().AddHook(music);
  RunProbe probe(runtime.scene(), launched);
  runtime.scene().AddHook(probe);
  StressBalls stress(options.stressBalls);
  if (options.stressBalls > 0) runtime.scene().AddHook(stress);
  if (options.drawEveryFrame) runtime.renderer().setDrawEveryFrame(true);
  RunSummary summary;
  // Fields keep the order in which they are added, so the seed comes ahead of everything added
  // during or after the run.
  summary.Add("seed", static_cast<std::int64_t>(options.seed));
  long frames = driver.Run(summary);
  summary.Add("frames", static_cast<std::int64_t>(frames));
  // Without a game manager, the score and best keys are left out rather than written as zero.
  if (const game::GameManager* run = game::GameManager::instance()) {
    summary.Add("score", static_cast<std::int64_t>(run->score));
    // A run still going when the game stops keeps its score as the best, as the save does.
    summary.Add("best", static_cast<std::int64_t>(std::max(run->best, run->score)));
  }
  summary.Add("chunks", static_cast<std::int64_t>(chunks.chunks()));
  summary.Add("peak_balls", static_cast<std::int64_t>(tally.peakBalls()));
  summary.Add("deaths", static_cast<std::int64_t>(tally.deaths()));
  AddPlayFacts(summary, runs, losses);
  summary.AddText("song", music.song());
  summary.Add("kicks", static_cast<std::int64_t>(music.kicks()));
  probe.Report(summary);
  // Detached in the reverse order of adding. The runtime was declared before the hooks and so is
  // destroyed after them; without these calls its scene would outlive hooks it still refers to.
  runtime.scene().RemoveHook(stress);
  runtime.scene().RemoveHook(probe);
  runtime.scene().RemoveHook(music);
  runtime.scene().RemoveHook(runs);
  runtime.scene().RemoveHook(losses);
  runtime.scene().RemoveHook(chunks);
  runtime.scene().RemoveHook(tally);
  // endl flushes, so a failed write to a full disk or closed pipe shows in the stream state tested
  // next.
  std::cout << summary.ToJson() << std::endl;
  // The recording is still kept when only the summary could not be written.
  bool summarized = static_cast<bool>(std::cout);
  if (!summarized) {
    std::cerr << "quibbo: cannot write the run summary: " << std::strerror(errno) << "\n";
  }
  // A failed screenshot ends the run with status 1 here, before the recording is written.
  if (!driver.screenshotError().empty()) {
    std::cerr << "quibbo: cannot write the screenshot " << options.screenshotFile << ": "
              << driver.screenshotError() << "\n";
    return 1;
  }
  int recorded = Record(options, frames, driver.fedTaps());
  // A lost summary forces status 1 even when the recording was saved.
  return summarized ? recorded : 1;
}

int QuibboApp::Record(const Options& options, long frames, const std::map<long, Tap>& taps) {
  if (options.recordFile.empty()) return 0;
  // The saved replay is built from the options, the frame count and the taps the driver reports as
  // fed, not from the tap file that was loaded.
  std::string error =
      TapList::Save(ReplayOptions::Recorded(options, frames, taps), options.recordFile);
  if (error.empty()) return 0;
  std::cerr << "quibbo: " << error << "\n";
  return 1;
}

// Opens the window before building the runtime, so a machine without a display gets a plain
// message and no scene is loaded.
int QuibboApp::RunWindow(const Options& options) {
  // Looked up while the window opens, which takes longer.
  std::future<std::string> fonts = engine::StartBeside(&FontsMissing);
  WindowDriver window;
  if (!window.Open(options)) {
    std::cerr << "quibbo: cannot open a window: " << window.error()
              << "\nRun 'quibbo --headless --autoplay' to play without a display.\n";
    return 1;
  }
  // Waits for the lookup if it is still going, and stops before the runtime exists when fonts are
  // missing. A future gives its result only once.
  if (std::string error = fonts.get(); !error.empty()) return InputError(error, 1);
  engine::Runtime runtime(RuntimeOptionsFor(options));
  // Attached ahead of the scene load, so the runtime already has its window when the first scene
  // is built.
  window.Attach(runtime);
  ApplyGameOptions(options);
  runtime.scene().SetBuilder(&game::GameScene::Build);
  runtime.scene().Load();
  if (std::string error = ChooseSong(options.song); !error.empty()) return UsageError(error);
  window.Run(runtime);
  // Checked only after the session has ended; a failed screenshot turns an otherwise normal exit
  // into status 1.
  if (!window.screenshotError().empty()) {
    std::cerr << "quibbo: cannot write the screenshot " << options.screenshotFile << ": "
              << window.screenshotError() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
