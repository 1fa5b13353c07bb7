"""Start-up time of quillora.exe under Wine against e2etarget.exe: from the start of the process
to its visible window, both seen the same way (xdotool polling the X display). Printed as figures
and a ratio, with the example data and with 1,000 and 10,000 groups of 50 buttons of 200-byte
texts, and the ratio of the two large data sets; nothing fails on them.

With them the program's memory: its resident size once the window shows and its peak, above the
start with the example data, against the size of the data file."""
import shutil
import statistics
import time
from pathlib import Path

from buttonwindow import E2ECOMMAND, E2EDATA, EXIT_COMMAND, QUILLORA, data_dir, run_tool
from dialogs import Display
from helpviewer import close_help_viewers
from target import E2ETARGET
from winesession import wait_until, windows_path

RUNS = 5
# The resident size is read this long after the window shows, when the start-up's last steps ran.
SETTLE_SECONDS = 1.0
WINDOW_TIMEOUT = 120
THOUSAND = "1,000 groups of 50 buttons of 200-byte texts"
TEN_THOUSAND = "10,000 groups of 50 buttons of 200-byte texts"


def time_to_window(session, display, exe, args, title):
    """Seconds from starting exe to a visible window titled exactly title."""
    start = time.monotonic()
    process = session.start(exe, *args)
    seen = wait_until(lambda: display.run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$").stdout.strip(),
                      WINDOW_TIMEOUT, interval=0.02)
    elapsed = time.monotonic() - start
    return process, (elapsed if seen else None)


def memory_of(process):
    """(resident, peak resident) of a running program in bytes: the Wine process is the one started."""
    fields = {}
    try:
        for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
            key, _, value = line.partition(":")
            fields[key] = value.split()
    except OSError:
        return None
    if "VmRSS" not in fields or "VmHWM" not in fields:
        return None
    return int(fields["VmRSS"][0]) * 1024, int(fields["VmHWM"][0]) * 1024


def median_start(session, display, exe, args, title, end):
    """Medians of (seconds to the window, resident bytes after the start, peak resident bytes)."""
    times, resident, peak = [], [], []
    for _ in range(RUNS):
        process, elapsed = time_to_window(session, display, exe, args, title)
        if elapsed is not None:
            time.sleep(SETTLE_SECONDS)
            memory = memory_of(process)
            if memory:
                resident.append(memory[0])
                peak.append(memory[1])
        end(process)
        if elapsed is None:
            return None
        times.append(elapsed)
    return (statistics.median(times), statistics.median(resident) if resident else None,
            statistics.median(peak) if peak else None)


def megabytes(count):
    return f"{count / 1e6:.0f} MB"


def measure_startup(session, work_dir):
    display = Display(session)
    log = work_dir / "startup-baseline.log"

    def end_target(process):
        session.stop(process, timeout=0)

    def end_quillora(process):
        session.run(E2ECOMMAND, "--syscommand", EXIT_COMMAND, timeout=60)
        session.stop(process, timeout=30)

    title = "Quillora start-up baseline"
    measured = median_start(session, display, E2ETARGET, ["--title", title, "--log", windows_path(log)], title,
                            end_target)
    baseline = measured[0] if measured else None
    folder = data_dir(session)
    results = []
    for name, data in (("example data", None), (THOUSAND, ["--generate", "1000", "50"]),
                       (TEN_THOUSAND, ["--generate", "10000", "50"])):
        shutil.rmtree(folder, ignore_errors=True)
        if data is None:
            # The first start writes the example group; the measured starts read it.
            process, _ = time_to_window(session, display, QUILLORA, [], "Quillora")
            end_quillora(process)
            close_help_viewers(session)  # which the first start opened
        else:
            folder.mkdir(parents=True)
            run_tool(session, E2EDATA, "--dir", windows_path(folder), *data, timeout=300)
        data_file = folder / "datafile.enc"
        size = data_file.stat().st_size if data_file.exists() else 0
        results.append((name, size, median_start(session, display, QUILLORA, [], "Quillora", end_quillora)))

    print(f"e2etarget.exe to its window: {baseline:.3f} s (median of {RUNS})" if baseline else "e2etarget: no window")
    for name, _, figures in results:
        if figures is None or not baseline:
            print(f"quillora.exe with {name}: no window")
            continue
        print(f"quillora.exe to the button window with {name}: {figures[0]:.3f} s; ratio {figures[0] / baseline:.2f}")
    by_name = {name: figures for name, _, figures in results if figures}
    if by_name.get(THOUSAND) and by_name.get(TEN_THOUSAND):
        thousand, ten_thousand = by_name[THOUSAND][0], by_name[TEN_THOUSAND][0]
        print(f"10,000 groups against 1,000 groups: ratio {ten_thousand / thousand:.2f} (10.00 is linear)")
        example = by_name.get("example data")
        if example and baseline:
            # The time a group: what a data set adds to the start with the example data, per group.
            per_thousand = (thousand - example[0]) / 1000
            per_ten_thousand = (ten_thousand - example[0]) / 10000
            print(f"time a group above the example data: {per_thousand * 1e3:.3f} ms at 1,000 groups, "
                  f"{per_ten_thousand * 1e3:.3f} ms at 10,000; ratio {per_ten_thousand / per_thousand:.2f}")
    example = by_name.get("example data")
    if example and example[1] and example[2]:
        print(f"memory with the example data: {megabytes(example[1])} after the start, {megabytes(example[2])} at the peak")
        for name, size, figures in results:
            if name == "example data" or not figures or not figures[1] or not figures[2] or not size:
                continue
            after, peak = figures[1] - example[1], figures[2] - example[2]
            print(f"memory with {name} (data file {megabytes(size)}), above the example data: "
                  f"{megabytes(after)} after the start, {megabytes(peak)} at the peak; "
                  f"peak {peak / size:.2f} times the data file")
    return 0
