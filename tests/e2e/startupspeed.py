"""Start-up time of quillora.exe under Wine against e2etarget.exe: from the start of the process
to its visible window, both seen the same way (xdotool polling the X display). Printed as figures
and a ratio, with the example data and with 1,000 and 10,000 groups of 50 buttons of 200-byte
texts, and the ratio of the two large data sets; nothing fails on them."""
import shutil
import statistics
import time

from buttonwindow import E2ECOMMAND, E2EDATA, EXIT_COMMAND, QUILLORA, data_dir, run_tool
from dialogs import Display
from helpviewer import close_help_viewers
from target import E2ETARGET
from winesession import wait_until, windows_path

RUNS = 5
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


def median_start(session, display, exe, args, title, end):
    times = []
    for _ in range(RUNS):
        process, elapsed = time_to_window(session, display, exe, args, title)
        end(process)
        if elapsed is None:
            return None
        times.append(elapsed)
    return statistics.median(times)


def measure_startup(session, work_dir):
    display = Display(session)
    log = work_dir / "startup-baseline.log"

    def end_target(process):
        session.stop(process, timeout=0)

    def end_quillora(process):
        session.run(E2ECOMMAND, "--syscommand", EXIT_COMMAND, timeout=60)
        session.stop(process, timeout=30)

    title = "Quillora start-up baseline"
    baseline = median_start(session, display, E2ETARGET, ["--title", title, "--log", windows_path(log)], title,
                            end_target)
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
        results.append((name, median_start(session, display, QUILLORA, [], "Quillora", end_quillora)))

    print(f"e2etarget.exe to its window: {baseline:.3f} s (median of {RUNS})" if baseline else "e2etarget: no window")
    for name, seconds in results:
        if seconds is None or not baseline:
            print(f"quillora.exe with {name}: no window")
            continue
        print(f"quillora.exe to the button window with {name}: {seconds:.3f} s; ratio {seconds / baseline:.2f}")
    by_name = dict(results)
    if by_name.get(THOUSAND) and by_name.get(TEN_THOUSAND):
        print(f"10,000 groups against 1,000 groups: ratio {by_name[TEN_THOUSAND] / by_name[THOUSAND]:.2f} "
              "(10.00 is linear)")
    return 0
