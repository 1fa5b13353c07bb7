"""End-to-end paste speed: 100 KB of text pasted into e2etarget with {PASTE} through the real
clipboard, against the same text typed key by key by the engine. Each is measured from the moment
typeprobe starts to the moment the target holds all of it, on the one performance counter of the
machine. Prints both times and their ratio; the figures never fail anything (only a measurement
that could not be made)."""
import re

from target import FILLED_MARK, TargetRun, TYPEPROBE
from winesession import windows_path

# Lines of text: one 100 KB line would measure the edit control's word wrap instead.
_LINE = b"The quick brown fox jumps over the lazy dog; PACK MY BOX WITH 5 DOZEN LIQUOR JUGS!"
_LINES = 100 * 1024 // (len(_LINE) + 2)
TEXT = (_LINE + b"\r\n") * _LINES           # what the target holds afterwards
WRITTEN = (_LINE + b"{Enter}") * _LINES     # what the button text says
RUN_TIMEOUT = 3600  # typing 100 KB key by key takes many minutes under Wine

_STARTED = re.compile(r"typing started t=(\d+)")


def _one_measurement(session, work_dir, name, command_text):
    with TargetRun(session, work_dir, name, expect_length=len(TEXT)) as run:
        input_path = work_dir / f"{name}.input"
        input_path.write_bytes(command_text)
        code, out, err = session.run(TYPEPROBE, "--title", run.title, "--file", windows_path(input_path),
                                     "--type-delay", "0", timeout=RUN_TIMEOUT)
        filled = run.wait_for_log(FILLED_MARK, timeout=RUN_TIMEOUT)
        log, text = run.close()
    started = _STARTED.search(out)
    if code != 0 or not started or not filled or log.filled_at is None:
        raise RuntimeError(f"{name}: no timing (exit code {code}, {err.strip()})")
    if text != TEXT:
        raise RuntimeError(f"{name}: the target did not hold the text ({len(text or b'')} of {len(TEXT)} bytes)")
    return (log.filled_at - int(started.group(1))) / 1000.0


def measure_paste_speed(session, work_dir):
    try:
        pasted = _one_measurement(session, work_dir, "paste-speed", b"{PASTE " + WRITTEN + b"}")
        typed = _one_measurement(session, work_dir, "type-speed", WRITTEN)
    except RuntimeError as error:
        print(f"paste speed: measurement failed: {error}")
        return 1
    print(f"{len(TEXT)} bytes until the target holds all: pasted {pasted:.1f} ms, typed {typed:.1f} ms, "
          f"paste takes {pasted / typed:.4f} of the typing time ({typed / pasted:.1f} times faster)")
    return 0
