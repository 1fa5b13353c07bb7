"""End-to-end typing speed: the engine (TypeDelay 0) against a plain key-event loop, each typing
the same 2,000 characters into e2etarget. Measured from the moment typeprobe starts typing to the
moment the target holds all characters, both on the one performance counter of the machine.
The time until all is sent (typeprobe's own) is printed beside it. Prints the figures; the speed
never fails anything (only a measurement that could not be made)."""
import re
import statistics

from target import TargetRun, FILLED_MARK

TEXT = (b"The quick brown fox jumps over the lazy dog; PACK MY BOX WITH 5 DOZEN LIQUOR JUGS! " * 30)[:2000]
ROUNDS = 3
TARGET_RATIO = 1.10

_STARTED = re.compile(r"typing started t=(\d+)")
_FINISHED = re.compile(r"typing finished t=(\d+)")


def _one_measurement(session, work_dir, bare):
    name = "speed-bare" if bare else "speed-engine"
    with TargetRun(session, work_dir, name, expect_length=len(TEXT)) as run:
        out = run.type(TEXT, bare=bare)
        started = _STARTED.search(out)
        finished = _FINISHED.search(out)
        filled = run.wait_for_log(FILLED_MARK, timeout=300)
        log, text = run.close()
    problems = list(run.failures)
    if not started or not finished or not filled or log.filled_at is None:
        problems.append("no timing (typeprobe or the target gave no time)")
    elif text != TEXT:
        problems.append("the target did not hold the text as typed")
    if problems:
        raise RuntimeError(f"{name}: " + "; ".join(problems))
    start = int(started.group(1))
    return (log.filled_at - start) / 1000.0, (int(finished.group(1)) - start) / 1000.0


def measure_speed(session, work_dir):
    engine_ms, bare_ms, engine_sent_ms, bare_sent_ms = [], [], [], []
    try:
        for round_number in range(1, ROUNDS + 1):
            engine_arrived, engine_sent = _one_measurement(session, work_dir, bare=False)
            bare_arrived, bare_sent = _one_measurement(session, work_dir, bare=True)
            engine_ms.append(engine_arrived)
            bare_ms.append(bare_arrived)
            engine_sent_ms.append(engine_sent)
            bare_sent_ms.append(bare_sent)
            print(f"round {round_number}: all arrived after: engine {engine_arrived:.1f} ms, plain loop "
                  f"{bare_arrived:.1f} ms (all sent after: engine {engine_sent:.1f} ms, plain loop {bare_sent:.1f} ms)")
    except RuntimeError as error:
        print(f"speed: measurement failed: {error}")
        return 1
    engine, bare = statistics.median(engine_ms), statistics.median(bare_ms)
    engine_sent, bare_sent = statistics.median(engine_sent_ms), statistics.median(bare_sent_ms)
    print(f"end-to-end typing of {len(TEXT)} characters (median of {ROUNDS}): until the target holds all: "
          f"engine {engine:.1f} ms, plain key-event loop {bare:.1f} ms, ratio {engine / bare:.3f} "
          f"(target at most {TARGET_RATIO:.2f})")
    print(f"  until all is sent: engine {engine_sent:.1f} ms, plain key-event loop {bare_sent:.1f} ms, "
          f"ratio {engine_sent / bare_sent:.3f}")
    return 0
