/*
 * Turns the argument list into Options, or into one error sentence at the first thing it cannot
 * accept. Parse looks each name up in two tables: FlagOptions leads to a bool member to set,
 * ValueOptions to a setter that checks and stores the value and returns an empty text on success.
 * Rules that tie several options together are checked after the loop, so the order of the
 * arguments does not matter to them. A repeated option is not refused; the later value replaces
 * the earlier one.
 */
#include "app/cli/command_line.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace app {

namespace {

// Takes the whole text or fails: "12x" fails because end stops before the x, and an empty text, a
// leading space or a leading '+' fails in from_chars itself. For an unsigned T a leading '-' fails
// too. After "12x" out has already become 12, so callers must go by the result and not by out.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// Plain decimals only ("2.5", "1e3"): strtod alone would also take leading spaces, a leading '+'
// and hexadecimal. The program keeps the C locale, so the point is always '.'.
bool ParseDecimal(const std::string& text, double& out) {
  // Letting through no letter but e and E also shuts out "inf" and "nan", which strtod would
  // accept.
  if (text.empty() || text.front() == '+' ||
      text.find_first_not_of("0123456789.eE+-") != std::string::npos) {
    return false;
  }
  // strtod reports overflow through errno but does not clear it, so an old error would otherwise
  // make a good number fail. With it cleared, "1e999" is refused by errno and "1e" by the end
  // check, since strtod stops after the 1.
  errno = 0;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return errno == 0 && end == text.c_str() + text.size();
}

bool ParseSize(const std::string& text, int& width, int& height) {
  // Splits at the first 'x': "960x640" gives 960 and 640, while "960x640x2" fails on the tail of
  // the second number.
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) &&
         width >= 16 && height >= 16 && width <= 16384 && height <= 16384;
}

using Setter = std::function<std::string(Options&, const std::string&)>;

std::string NeedPositive(bool ok, const std::string& option, const std::string& value) {
  return ok ? "" : option + " needs a positive number, not '" + value + "'";
}

const std::map<std::string, Setter>& ValueOptions() {
  static const std::map<std::string, Setter> options = {
      {"--seed",
       [](Options& o, const std::string& v) {
         o.seedGiven = ParseNumber(v, o.seed);
         return o.seedGiven ? "" : "--seed needs a whole number, not '" + v + "'";
       }},
      {"--seconds",
       [](Options& o, const std::string& v) {
         double s = 0;
         // The upper bound also limits the headless frame count: 1e7 s at 60 frames a second is
         // 6e8, which fits even a 32-bit long.
         bool ok = ParseDecimal(v, s) && s > 0 && s < 1e7;
         if (ok) o.seconds = s;
         return NeedPositive(ok, "--seconds", v);
       }},
      {"--frames",
       [](Options& o, const std::string& v) {
         long n = 0;
         bool ok = ParseNumber(v, n) && n > 0;
         if (ok) o.frames = n;
         return NeedPositive(ok, "--frames", v);
       }},
      {"--taps", [](Options& o, const std::string& v) { return (o.tapsFile = v, ""); }},
      {"--record", [](Options& o, const std::string& v) { return (o.recordFile = v, ""); }},
      {"--screenshot", [](Options& o, const std::string& v) { return (o.screenshotFile = v, ""); }},
      {"--data-dir",
       [](Options& o, const std::string& v) {
         o.dataDir = v;
         return v.empty() ? "--data-dir needs a folder, not an empty text" : "";
       }},
      {"--music",
       [](Options& o, const std::string& v) {
         o.musicDir = v;
         return v.empty() ? "--music needs a folder, not an empty text" : "";
       }},
      {"--song",
       [](Options& o, const std::string& v) {
         o.song = v;
         return v.empty() ? "--song needs a song's name, not an empty text" : "";
       }},
      {"--size",
       [](Options& o, const std::string& v) {
         // sizeGiven lets ReplayOptions::Adopt tell a size asked for on the command line from the
         // default, which a replay may replace.
         o.sizeGiven = ParseSize(v, o.width, o.height);
         return o.sizeGiven ? "" : "--size needs WIDTHxHEIGHT, not '" + v + "'";
       }},
      {"--stress-balls",
       [](Options& o, const std::string& v) {
         // 0 is the default, which Parse reads as the option not being given.
         bool ok = ParseNumber(v, o.stressBalls) && o.stressBalls > 0 && o.stressBalls <= 1000;
         return ok ? "" : "--stress-balls needs a number from 1 to 1000, not '" + v + "'";
       }},
  };
  return options;
}

const std::map<std::string, bool Options::*>& FlagOptions() {
  static const std::map<std::string, bool Options::*> flags = {
      {"--headless", &Options::headless},
      {"--autoplay", &Options::autoplay},
      {"--mute", &Options::mute},
      {"--offline", &Options::offline},
      {"--debug-grid", &Options::debugGrid},
      {"--help", &Options::help},
      {"-h", &Options::help},
      {"--version", &Options::version},
      {"--draw-every-frame", &Options::drawEveryFrame},
      {"--present-report", &Options::presentReport},
  };
  return flags;
}

}  // namespace

ParseResult CommandLine::Parse(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::optional<std::string> inline_value;
    // Splits at the first '=', so "--data-dir=a=b" gives the value "a=b". Only names with "--" are
    // split: "-h=1" stays whole and ends as an unknown option.
    if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      inline_value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
    }
    if (auto flag = FlagOptions().find(arg); flag != FlagOptions().end()) {
      if (inline_value) return {std::nullopt, arg + " takes no value"};
      options.*(flag->second) = true;
      continue;
    }
    auto setter = ValueOptions().find(arg);
    if (setter == ValueOptions().end()) return {std::nullopt, "unknown option '" + arg + "'"};
    if (!inline_value && i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
    // ++i steps over the consumed argument so that the loop does not read it as an option. It is
    // taken as it stands: in "--seconds -5" the setter gets "-5" and refuses it.
    std::string value = inline_value ? *inline_value : args[++i];
    if (std::string error = setter->second(options, value); !error.empty()) {
      return {std::nullopt, error};
    }
  }
  if (options.seconds && options.frames) {
    return {std::nullopt, "--seconds and --frames cannot be used together"};
  }
  if (!options.headless && (!options.tapsFile.empty() || !options.recordFile.empty())) {
    return {std::nullopt, "--taps and --record need --headless (a window's frame times vary)"};
  }
  if (!options.headless && (options.stressBalls > 0 || options.drawEveryFrame)) {
    return {std::nullopt, "--stress-balls and --draw-every-frame need --headless"};
  }
  if (options.headless && options.presentReport) {
    return {std::nullopt, "--present-report needs a window (no --headless)"};
  }
  return {options, ""};
}

// Names and defaults are written out by hand, so a change to the two tables or to the defaults in
// Options (seed 1, size 960x640) has to be repeated here.
std::string CommandLine::Usage() {
  return "usage: quibbo [options]\n"
         "  (no options)       open a window and play\n"
         "  --headless         run without a display\n"
         "  --autoplay         a bot presses play and taps\n"
         "  --seed N           seed of the random generator (default 1)\n"
         "  --seconds S        stop after S seconds (headless: of game time)\n"
         "  --frames N         stop after N frames\n"
         "  --taps FILE        headless: replay the taps recorded in FILE\n"
         "  --record FILE      headless: record the seed and taps to FILE\n"
         "  --screenshot FILE  write the last frame as a PNG\n"
         "  --size WxH         window or picture size (default 960x640)\n"
         "  --data-dir DIR     where saved progress and screenshots live\n"
         "  --music DIR        the folder of your own tracks (default: Quibbo in your music "
         "folder)\n"
         "  --song NAME        play this song: a built-in song's name or a track's file name\n"
         "  --mute             no sound\n"
         "  --offline          game services sign-in fails\n"
         "  --debug-grid       developer aid: draw the level's snapping grid\n"
         "  --help             this text\n"
         "  --version          print the version\n"
         "test options (benchmarks):\n"
         "  --stress-balls N   headless: keep N balls alive once play starts\n"
         "  --draw-every-frame headless: draw every frame offscreen\n"
         "  --present-report   window: print presents and CPU as JSON at the end\n";
}

}  // namespace app
