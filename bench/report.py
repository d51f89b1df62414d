"""Gathers bench/run's outputs into one JSON report and checks it against the targets."""
import glob
import json
import os
import statistics
import sys

PHASES = ["physics", "frame_steps", "input", "tweens", "draw", "cleanup", "audio"]
GOOGLE_FIELDS = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
                 "iterations", "real_time", "cpu_time", "time_unit", "family_index",
                 "per_family_instance_index", "aggregate_name", "aggregate_unit"}


def load(path):
    with open(path) as f:
        return json.load(f)


def micro(out):
    results = {}
    for path in sorted(glob.glob(os.path.join(out, "micro", "*.json"))):
        for b in load(path)["benchmarks"]:
            entry = {"real_time": b["real_time"], "cpu_time": b["cpu_time"],
                     "time_unit": b["time_unit"], "iterations": b["iterations"]}
            counters = {k: v for k, v in b.items() if k not in GOOGLE_FIELDS}
            if counters:
                entry["counters"] = counters
            results[b["name"]] = entry
    return results


def scenario(summary):
    keys = ["seed", "frames", "score", "peak_balls", "deaths", "frame_ms_p50", "frame_ms_p99",
            "frame_ms_max", "peak_rss_kb", "startup_ms", "objects", "components"]
    result = {k: summary[k] for k in keys if k in summary}
    result["phase_ms"] = {p: summary.get("phase_ms_" + p) for p in PHASES}
    result["soak"] = {k: v for k, v in summary.items() if k.startswith("soak_")}
    return result


def window(out):
    path = os.path.join(out, "scenarios", "window.json")
    return load(path)["figures"] if os.path.exists(path) else []


def print_window(figures):
    print("  window path, game against the minimal SDL program (ratio = game / program):")
    for f in figures:
        game = "n/a" if f["game"] is None else f"{f['game']:.3f}"
        ratio = "n/a" if f["ratio"] is None else f"{f['ratio']:.2f}x"
        print(f"    {f['figure']}: {game} vs {f['minimal']:.3f} {f['unit']}, {ratio}")


def report(out):
    scenarios = {}
    for path in sorted(glob.glob(os.path.join(out, "scenarios", "*-draw-*.json"))):
        name, draw = os.path.basename(path)[:-5].split("-draw-")
        scenarios.setdefault(name, {})["drawing_" + draw] = scenario(load(path))
    startups = [load(p)["startup_ms"] for p in glob.glob(os.path.join(out, "scenarios",
                                                                      "startup-*.json"))]
    benchmarks = micro(out)
    alloc = next((b.get("counters", {}) for name, b in benchmarks.items()
                  if name.startswith("BM_AllocationsPerSteadyFrame")), {})
    peak_rss = max(run["peak_rss_kb"] for s in scenarios.values() for run in s.values())
    busy = scenarios.get("busy", {})
    figures = {
        "busy_frame_p99_ms_drawing": busy.get("drawing_on", {}).get("frame_ms_p99"),
        "busy_frame_p99_ms_no_drawing": busy.get("drawing_off", {}).get("frame_ms_p99"),
        "startup_to_first_frame_ms": statistics.median(startups) if startups else None,
        "peak_rss_mb": peak_rss / 1024.0,
        "allocs_per_steady_frame": alloc.get("allocs_per_frame"),
    }
    targets = {
        "busy_frame_p99_ms_drawing": 1.0,
        "busy_frame_p99_ms_no_drawing": 0.3,
        "startup_to_first_frame_ms": 150.0,
        "peak_rss_mb": 80.0,
        "allocs_per_steady_frame": 0.0,
    }
    verdicts = {k: (figures[k] is not None and figures[k] <= t) for k, t in targets.items()}
    return {"window": window(out), "figures": figures, "targets": targets, "met": verdicts,
            "busy_subsystems_ms": subsystems(busy, benchmarks), "scenarios": scenarios,
            "microbenchmarks": benchmarks}


def subsystems(busy, benchmarks):
    """Mean milliseconds per busy frame by subsystem; audio analysis is read in the beat detector's
    frame step, so its cost comes from the beat-detector benchmark."""
    phases = busy.get("drawing_on", {}).get("phase_ms", {})
    beat = benchmarks.get("BM_BeatDetectorFrame")
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0}
    return {
        "physics": phases.get("physics"),
        "frame_steps": phases.get("frame_steps"),
        "tweens": phases.get("tweens"),
        "drawing": phases.get("draw"),
        "audio_mixing": phases.get("audio"),
        "audio_analysis": beat and beat["real_time"] * scale[beat["time_unit"]],
    }


def main():
    brief = sys.argv[1] == "--brief"
    out = sys.argv[-1]
    if sys.argv[1] == "--window":
        print_window(window(out))
        return
    data = report(out)
    if not brief:
        json.dump(data, sys.stdout, indent=2)
        print()
        return
    print_window(data["window"])
    print("  offscreen (secondary):")
    for name, runs in data["scenarios"].items():
        for draw, run in runs.items():
            print(f"  {name:6} {draw:11} p50 {run['frame_ms_p50']:.3f} p99 {run['frame_ms_p99']:.3f}"
                  f" max {run['frame_ms_max']:.3f} ms, peak balls {run['peak_balls']},"
                  f" deaths {run['deaths']}, score {run['score']}")
    parts = ", ".join(f"{k} {v:.3f}" for k, v in data["busy_subsystems_ms"].items()
                      if v is not None)
    print(f"  busy frame by subsystem (ms): {parts}")
    for key, value in data["figures"].items():
        met = "ok " if data["met"][key] else "MISS"
        shown = "n/a" if value is None else f"{value:.3f}"
        print(f"  {met} {key}: {shown} (target <= {data['targets'][key]})")


main()
