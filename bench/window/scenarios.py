"""The window scenarios of bench/run: the game and the minimal SDL program side by side in one run
under a private Xvfb (GL on the software rasteriser), each figure as a ratio to the program.

usage: scenarios.py BUILD_DIR SECONDS > window.json
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

SIZES = ["1280x720", "1920x1080"]
# All cores, and two (taskset's processor list).
CORES = {"all": None, "2": "0,1"}
# Where the title's play button sits, as fractions of the window (its layout scales with height
# and centres on the width).
PLAY_AT = (0.5, 0.515)
STARTUP_RUNS = 5


def start_xvfb(folder):
    display_file = os.path.join(folder, "display")
    with open(display_file, "w") as out, open(os.path.join(folder, "xvfb.log"), "w") as log:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(out.fileno()), "-nolisten", "tcp",
                                 "-screen", "0", "1920x1080x24"], pass_fds=[out.fileno()],
                                stderr=log)
    for _ in range(200):
        with open(display_file) as f:
            number = f.read().strip()
        if number:
            return xvfb, ":" + number
        time.sleep(0.1)
    xvfb.kill()
    sys.exit("scenarios: Xvfb did not start")


class Runner:
    def __init__(self, build, seconds, display, folder):
        self.game = os.path.join(build, "src", "app", "quibbo")
        self.minimal = os.path.join(build, "bench", "minimal_window")
        self.seconds = seconds
        self.folder = folder
        self.env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11",
                        SDL_AUDIODRIVER="dummy")
        self.env.pop("WAYLAND_DISPLAY", None)

    def launch(self, command, pin=None):
        if pin:
            command = ["taskset", "-c", pin] + command
        launched = time.monotonic_ns()
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.PIPE, text=True)
        return process, launched

    def finish(self, process, launched):
        out, _ = process.communicate()
        if process.returncode != 0:
            sys.exit(f"scenarios: {process.args} exited with {process.returncode}")
        summary = json.loads(out.strip().splitlines()[-1])
        summary["first_present_ms"] = (summary["first_present_clock_ns"] - launched) / 1e6
        return summary

    def game_run(self, seconds, size, extra=(), pin=None, drive=None):
        data = tempfile.mkdtemp(dir=self.folder)
        command = [self.game, "--present-report", "--seconds", str(seconds), "--size", size,
                   "--data-dir", data] + list(extra)
        process, launched = self.launch(command, pin)
        if drive:
            drive(size)
        summary = self.finish(process, launched)
        shutil.rmtree(data, ignore_errors=True)
        return summary

    def minimal_run(self, seconds, size, sprites, pin=None):
        command = [self.minimal, "--seconds", str(seconds), "--size", size, "--sprites",
                   str(sprites)]
        return self.finish(*self.launch(command, pin))

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + list(args), env=self.env, check=True,
                       stdout=subprocess.DEVNULL)

    def pause_in_play(self, size):
        """Plays from the title by hand (the bot would resume a pause), then pauses with Esc."""
        window = subprocess.run(["xdotool", "search", "--sync", "--name", "^Quibbo$"],
                                env=self.env, check=True, capture_output=True,
                                text=True).stdout.split()[0]
        width, height = (int(v) for v in size.split("x"))
        at = [str(int(width * PLAY_AT[0])), str(int(height * PLAY_AT[1]))]
        time.sleep(4)
        self.xdotool("mousemove", "--window", window, *at, "click", "1")
        time.sleep(2)
        self.xdotool("key", "--window", window, "space")
        time.sleep(1)
        self.xdotool("key", "--window", window, "Escape")


def ratio(game, minimal):
    return game / minimal if minimal else None


def figure(name, game, minimal, unit):
    return {"figure": name, "game": game, "minimal": minimal, "unit": unit,
            "ratio": ratio(game, minimal)}


def play_figures(runner, size, cores, pin):
    game = runner.game_run(runner.seconds, size, ["--autoplay"], pin)
    sprites = max(1, round(game["draws_per_present"]))
    minimal = runner.minimal_run(runner.seconds, size, sprites, pin)
    where = f"{size}, {cores} cores"
    play = {k[len("play_"):]: v for k, v in game.items() if k.startswith("play_")}
    return [
        figure(f"CPU per presented frame, autoplay ({where})", play.get("cpu_ms_per_present"),
               minimal["sprites_cpu_ms_per_present"], "ms"),
        figure(f"screens of pixels filled per present ({where})",
               game.get("screens_filled_per_present"), minimal["screens_filled_per_present"],
               "screens"),
        figure(f"presents per second ({where})", play.get("presents_per_second"),
               minimal["sprites_presents_per_second"], "1/s"),
        figure(f"present interval p50 ({where})", game["present_interval_ms_p50"],
               minimal["present_interval_ms_p50"], "ms"),
        figure(f"present interval p99 ({where})", game["present_interval_ms_p99"],
               minimal["present_interval_ms_p99"], "ms"),
        figure(f"missed frames at 60 Hz per minute ({where})",
               game["missed_frames_60hz"] * 60.0 / runner.seconds,
               minimal["missed_frames_60hz"] * 60.0 / runner.seconds, "1/min"),
    ], {"game": game, "minimal": minimal}


def idle_figures(runner):
    size = SIZES[0]
    idle = runner.minimal_run(runner.seconds, size, 0)
    title = runner.game_run(runner.seconds, size)
    paused = runner.game_run(runner.seconds + 8, size, drive=runner.pause_in_play)
    return [
        figure(f"title screen, nobody touching anything ({size})", title.get("title_cores"),
               idle["idle_cores"], "cores"),
        figure(f"paused ({size})", paused.get("paused_cores"), idle["idle_cores"], "cores"),
        figure(f"paused presents per second ({size})", paused.get("paused_presents_per_second"),
               idle["idle_presents_per_second"], "1/s"),
    ], {"idle": idle, "title": title, "paused": paused}


def startup_figures(runner):
    size = SIZES[0]
    game, minimal = [], []
    for _ in range(STARTUP_RUNS):
        game.append(runner.game_run(2, size)["first_present_ms"])
        minimal.append(runner.minimal_run(2, size, 0)["first_present_ms"])
    return [figure(f"first present of a window ({size}, median of {STARTUP_RUNS})",
                   statistics.median(game), statistics.median(minimal), "ms")], \
        {"game_ms": game, "minimal_ms": minimal}


def main():
    build, seconds = sys.argv[1], float(sys.argv[2])
    folder = tempfile.mkdtemp()
    xvfb, display = start_xvfb(folder)
    try:
        runner = Runner(build, seconds, display, folder)
        figures, runs = [], {}
        for size in SIZES:
            for cores, pin in CORES.items():
                found, raw = play_figures(runner, size, cores, pin)
                figures += found
                runs[f"play {size} {cores} cores"] = raw
        found, runs["idle"] = idle_figures(runner)
        figures += found
        found, runs["startup"] = startup_figures(runner)
        figures += found
    finally:
        xvfb.kill()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)
    json.dump({"figures": figures, "runs": runs}, sys.stdout, indent=2)
    print()


main()
