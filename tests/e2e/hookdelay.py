"""A key the user types into another program while a button types slowly: the program's keyboard
hook sees every key of the session, and Windows lets the key wait until the hook's thread has
seen it. The hook's thread only pumps messages, so the hook sees the key at once even while the run
sleeps between its keys.

Wine lets the key on to its window without waiting for the hook, so what the user sees there shows
no delay either way (measure_key_delay prints it). The case measures instead when the hook saw the
key: hookwait.exe starts the hook through the program's own hook library port, sleeps on its main
thread as a slow run does, and reads the time each hook message was posted."""
import re
import statistics
import time

from buttonwindow import ARRIVE_TIMEOUT, QUILLORA, ButtonWindowCase, CaseFailure, Quillora, close_target, \
    expect, focus_target, typed
from dialogs import Display
from target import BIN_DIR, TargetRun
from winesession import wait_until

# Two seconds between the run's key events: after each key down and each key up.
SLOW_TEXT = "{SPEED 2000}aaa"
USER_KEYS = 3
USER_KEY = b"z"
POLL_S = 0.002
# Half the run's pause, and far above what a program at rest shows.
BOUND_MS = 1000


def _user_key_delay(run, display):
    """Sends the user's key and answers the milliseconds until the target holds it."""
    before = typed(run).count(USER_KEY)
    sent = time.monotonic()
    display.run("xdotool", "key", USER_KEY.decode())
    if not wait_until(lambda: typed(run).count(USER_KEY) > before, 10, interval=POLL_S):
        raise CaseFailure("the user's key did not arrive within 10 s")
    return (time.monotonic() - sent) * 1000.0


def key_delays(session, work_dir, slow):
    """The delays of the user's keys, each sent right after a key of the slow run arrived (the
    run then sleeps for two seconds); with slow false, sent to the same program at rest."""
    data = ["--group", "Work", "--button", "Slow", SLOW_TEXT]
    delays = []
    with Quillora(session, data), TargetRun(session, work_dir, "bw-key-delay") as run:
        focus_target(session, run)
        display = Display(session)
        presser = session.start(QUILLORA, "Work", "Slow") if slow else None
        try:
            for number in range(1, USER_KEYS + 1):
                if slow:
                    arrived = wait_until(lambda: typed(run).count(b"a") >= number, ARRIVE_TIMEOUT, interval=POLL_S)
                    expect(arrived, f"key {number} of the slow run did not arrive: {typed(run)!r}")
                else:
                    time.sleep(0.3)
                delays.append(_user_key_delay(run, display))
        finally:
            if presser is not None:
                session.stop(presser, timeout=30)
        text = close_target(run)
    expect(text.count(USER_KEY) == USER_KEYS, f"the target holds {text!r}")
    return delays


HOOKWAIT = BIN_DIR / "hookwait.exe"
HOOKWAIT_SLEEP_MS = 2000      # the main thread's sleep, as between two keys of {SPEED 2000}
HOOKWAIT_SEND_AFTER_MS = 300  # the key comes this long into the sleep
_SEEN = re.compile(r"the hook saw the key after (\d+) ms")


def hook_delays(session):
    """The milliseconds from each key hookwait sent to the hook's seeing it; None for a key never seen."""
    code, out, err = session.run(HOOKWAIT, "--rounds", 3, "--sleep", HOOKWAIT_SLEEP_MS,
                                 "--send-after", HOOKWAIT_SEND_AFTER_MS, timeout=60)
    if code != 0:
        raise CaseFailure(f"hookwait ended with {code}: {err.strip()} {out.strip()}")
    rounds = [line for line in out.splitlines() if line.startswith("round ")]
    if len(rounds) != 3:
        raise CaseFailure(f"hookwait printed {out!r}")
    return [int(match.group(1)) if (match := _SEEN.search(line)) else None for line in rounds]


def hook_sees_key_while_main_thread_sleeps(session, _work_dir):
    delays = hook_delays(session)
    shown = ", ".join("never" if delay is None else f"{delay}" for delay in delays)
    expect(all(delay is not None and delay < BOUND_MS for delay in delays),
           f"the hook saw the keys after {shown} ms while the program's thread slept "
           f"(bound {BOUND_MS} ms, the key came {HOOKWAIT_SEND_AFTER_MS} ms into a {HOOKWAIT_SLEEP_MS} ms sleep)")


def measure_key_delay(session, work_dir, rounds=3):
    """Prints the figures: when the hook saw a key while the main thread slept, and the user's key
    delay into another program with quillora.exe at rest and during a slow run."""
    seen = []
    for _ in range(rounds):
        seen += hook_delays(session)
    print(f"hook saw the key {HOOKWAIT_SEND_AFTER_MS} ms into a {HOOKWAIT_SLEEP_MS} ms sleep of the main thread, "
          "after: " + ", ".join("never" if delay is None else f"{delay} ms" for delay in seen))
    figures = {}
    for slow in (False, True):
        delays = []
        for _ in range(rounds):
            delays += key_delays(session, work_dir, slow)
        figures[slow] = delays
        label = "during a {SPEED 2000} run" if slow else "program at rest"
        print(f"user key delay, {label}: median {statistics.median(delays):.0f} ms, max {max(delays):.0f} ms "
              f"({len(delays)} keys: " + ", ".join(f"{delay:.0f}" for delay in delays) + ")")
    ratio = statistics.median(figures[True]) / statistics.median(figures[False])
    print(f"ratio of the medians, slow run against rest: {ratio:.2f}")
    return 0


CASES = [
    ButtonWindowCase(f"the keyboard hook sees a key at once (within {BOUND_MS} ms) while the program's own thread "
                     f"sleeps {HOOKWAIT_SLEEP_MS} ms as between the keys of a slow run",
                     hook_sees_key_while_main_thread_sleeps),
]
