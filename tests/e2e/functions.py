"""End-to-end cases of the command language's functions that reach beyond typing: window functions
on e2etarget's real rectangle, a mouse click that places the caret, a program started with {RUN}
and found by {WINWAIT}, and a pixel wait on a colour that appears on the screen. Each case runs
typeprobe.exe against e2etarget.exe and answers its list of failures; (the paste and {SHELL} cases
are plain text cases in cases.py).
"""
import os
import subprocess
import time
import traceback

from dialogs import Display

from target import E2ETARGET, TYPEPROBE, TargetRun
from winesession import harness_error, wait_until, windows_path

SECOND_TITLE = "Quillora e2e started by RUN"


def _closed(run, text, arrives):
    """Closes the target; answers its log and the failures so far, with the arrived text checked."""
    log, held = run.close()
    failures = list(run.failures) + log.errors
    if held != arrives:
        failures.append(f"arrived {held!r}, expected {arrives!r}")
    return log, failures


def _window(log):
    return log.places.get("WINDOW", {})


def case_winpos_winsize(session, work_dir):
    with TargetRun(session, work_dir, "winpos") as run:
        run.type(b"{WINWAIT Quillora e2e*,5}{WINPOS 100,120,Quillora e2e*}{WINSIZE 500,300,Quillora e2e*}x",
                 sync=True)
        log, failures = _closed(run, None, b"x")
    place = _window(log)
    wanted = {"left": 100, "top": 120, "right": 600, "bottom": 420, "max": 0, "min": 0}
    if {name: place.get(name) for name in wanted} != wanted:
        failures.append(f"window {place}, expected {wanted}")
    return failures


def case_winmin_activate_winmax(session, work_dir):
    with TargetRun(session, work_dir, "winmax") as run:
        run.type(b"{WINMIN Quillora e2e*}{ACTIVATE Quillora e2e*}a{WINMAX Quillora e2e*}b", sync=True)
        log, failures = _closed(run, None, b"ab")
    if _window(log).get("max") != 1 or _window(log).get("min") != 0:
        failures.append(f"window {_window(log)}, expected maximised and not minimised")
    return failures


def case_click_places_caret(session, work_dir):
    with TargetRun(session, work_dir, "click") as run:
        if not run.wait_for_log(b"\nCLIENT ", timeout=10):
            return ["e2etarget gave no position of its edit control"]
        from keylog import read_log
        client = read_log(run.log_path).places["CLIENT"]
        # Left of the first character of the first line: the caret goes before it.
        x, y = client["x"] + 1, client["y"] + 5
        run.type(b"abc{ENTER}def{MOUSELEFTCLICK %d,%d}X" % (x, y), sync=True)
        _, failures = _closed(run, None, b"Xabc\r\ndef")
    return failures


def case_run_starts_a_program(session, work_dir):
    second_log = work_dir / "run-started.log"
    for stale in (second_log, second_log.with_name(second_log.name + ".text")):
        stale.unlink(missing_ok=True)
    text = b'{RUN %s,--title "%s" --log %s}{WINWAIT %s,20}typed into the second' % (
        windows_path(E2ETARGET).encode(), SECOND_TITLE.encode(), windows_path(second_log).encode(),
        SECOND_TITLE.encode())
    with TargetRun(session, work_dir, "run") as run:
        run.type(text)
        code, _, err = session.run(TYPEPROBE, "--title", SECOND_TITLE, "--close", timeout=30)
        _, failures = _closed(run, None, b"")
    if code != 0:
        failures.append(f"the started e2etarget could not be closed: {err.strip()}")
    held = second_log.with_name(second_log.name + ".text")
    arrived = held.read_bytes() if held.exists() else None
    if arrived != b"typed into the second":
        failures.append(f"the started e2etarget holds {arrived!r}")
    return failures


def case_pixel_wait(session, work_dir):
    # The swatch (pure blue, 0xFF0000 as the language writes colours) appears 1.5 s after start.
    with TargetRun(session, work_dir, "pixel", extra_args=["--swatch-after", "1500"]) as run:
        run.type(b"{PIXEL 20,20,FF0000,20}found", sync=True)
        log, failures = _closed(run, None, b"found")
    if "SWATCH" not in log.places:
        failures.append("the swatch never appeared")
    return failures


def _processes_matching(pattern):
    """Linux processes (a Windows program's process shows its command line) that match pattern."""
    found = subprocess.run(["pgrep", "-f", pattern], capture_output=True, text=True).stdout.split()
    return [pid for pid in found if int(pid) != os.getpid()]


def case_shell_escape_ends_the_tree(session, work_dir):
    # The command's own process starts another shell, which starts the program that waits: Escape
    # held down must end the whole chain, not only the command's own process.
    command = "cmd /c cmd /c ping -n 120 127.0.0.1 >nul"
    with TargetRun(session, work_dir, "shelltree") as run:
        path = work_dir / "shelltree.input"
        path.write_bytes(b"{SHELL VAR1," + command.encode() + b"}after")
        probe = session.start(TYPEPROBE, "--title", run.title, "--file", windows_path(path), "--type-delay", "0")
        started = wait_until(lambda: _processes_matching("^ping -n 120 "), 30)
        display = Display(session)
        display.run("xdotool", "keydown", "Escape")
        time.sleep(1)
        display.run("xdotool", "keyup", "Escape")
        session.stop(probe, timeout=30)
        # Neither shell nor the waiting program is left.
        ended = wait_until(lambda: not _processes_matching("ping -n 120 127"), 10)
        left = _processes_matching("ping -n 120 127")
        log, held = run.close()
    failures = list(run.failures) + log.errors
    if held and b"after" in held:
        failures.append(f"arrived {held!r}: the run went on after Escape")
    if not started:
        failures.append("the program the command started did not start")
    if not ended:
        failures.append(f"{len(left)} program(s) the command started still run after Escape")
    return failures


FUNCTION_CASES = [
    ("{WINWAIT}, {WINPOS} and {WINSIZE} place e2etarget's real window", case_winpos_winsize),
    ("{WINMIN}, {ACTIVATE} and {WINMAX} change its state and typing follows", case_winmin_activate_winmax),
    ("a mouse click inside e2etarget places its caret", case_click_places_caret),
    ("{RUN} starts e2etarget with arguments and {WINWAIT} finds it", case_run_starts_a_program),
    ("{PIXEL} ends when the colour appears on the screen", case_pixel_wait),
    ("Escape held during {SHELL} ends the command and every program it started", case_shell_escape_ends_the_tree),
]


def run_function_cases(session, work_dir, report):
    for name, case in FUNCTION_CASES:
        try:
            failures = case(session, work_dir)
        except Exception as error:  # a fault of the harness counts against the case, never hangs it
            failures = [harness_error(error)]
            traceback.print_exc()
        report(name, failures)
