"""One e2etarget.exe window with a fresh log, and the typeprobe.exe runs made against it."""
import os
from pathlib import Path

from keylog import read_log
from winehost import PRESET
from winesession import wait_until, windows_path

ROOT = Path(__file__).resolve().parents[2]
BUILD_DIR = ROOT / "build"
BIN_DIR = BUILD_DIR / PRESET / "bin"
E2ETARGET = BIN_DIR / "e2etarget.exe"
TYPEPROBE = BIN_DIR / "typeprobe.exe"

READY_TIMEOUT = 30    # seconds for the target window to come up
TYPE_TIMEOUT = 180    # for one typeprobe run
ARRIVE_TIMEOUT = 60   # for the target to receive what was typed
CLOSE_TIMEOUT = 20

SYNC_MARK = b"KEYUP vk=0x87 "  # the F24 keystroke that typeprobe --sync sends last
FILLED_MARK = b"\nFILLED "


class HarnessError(Exception):
    pass


class TargetRun:
    def __init__(self, session, work_dir, name, expect_length=None, extra_args=()):
        self.session = session
        self.work_dir = Path(work_dir)
        self.name = name
        self.title = f"Quillora e2e {name} {os.getpid()}"
        self.log_path = self.work_dir / f"{name}.log"
        self.text_path = self.work_dir / f"{name}.log.text"
        self.expect_length = expect_length
        self.extra_args = list(extra_args)
        self.failures = []
        self.process = None
        self.inputs = 0

    def __enter__(self):
        for stale in (self.log_path, self.text_path):
            stale.unlink(missing_ok=True)
        arguments = ["--title", self.title, "--log", windows_path(self.log_path)]
        if self.expect_length is not None:
            arguments += ["--expect", str(self.expect_length)]
        arguments += self.extra_args
        self.process = self.session.start(E2ETARGET, *arguments)
        up = wait_until(lambda: self.process.poll() is not None or read_log(self.log_path).ready, READY_TIMEOUT)
        if not up or self.process.poll() is not None:
            self.session.stop(self.process, timeout=0)
            raise HarnessError(f"e2etarget did not come up within {READY_TIMEOUT} s")
        return self

    def __exit__(self, *exc):
        if self.process is not None:
            self.session.stop(self.process, timeout=0)
        return False

    def log_bytes(self):
        try:
            return self.log_path.read_bytes()
        except FileNotFoundError:
            return b""

    def wait_for_log(self, mark, timeout=ARRIVE_TIMEOUT):
        return wait_until(lambda: mark in self.log_bytes(), timeout)

    def type(self, text, bare=False, sync=False, type_delay=0, environment=None):
        """Types text into the target with typeprobe; returns typeprobe's output.
        With sync, waits until the target has received all of it. environment: variables for
        typeprobe only."""
        self.inputs += 1
        input_path = self.work_dir / f"{self.name}.input{self.inputs}"
        input_path.write_bytes(text)
        arguments = ["--title", self.title, "--file", windows_path(input_path)]
        arguments += ["--bare"] if bare else ["--type-delay", str(type_delay)]
        if sync:
            arguments.append("--sync")
        code, out, err = self.session.run(TYPEPROBE, *arguments, timeout=TYPE_TIMEOUT, environment=environment)
        if code != 0:
            reason = "did not finish in time" if code is None else f"exit code {code}"
            self.failures.append(f"typeprobe {reason}: {err.strip()}")
        elif sync and not self.wait_for_log(SYNC_MARK):
            self.failures.append(f"the target did not receive all typed keys within {ARRIVE_TIMEOUT} s")
        return out

    def close(self):
        """Closes the target; returns its log and the text it held (None when it wrote none)."""
        code, _, err = self.session.run(TYPEPROBE, "--title", self.title, "--close", timeout=CLOSE_TIMEOUT)
        if code != 0:
            self.failures.append(f"closing the target failed: {err.strip()}")
        self.session.stop(self.process, timeout=10)
        if self.process.returncode != 0:
            self.failures.append(f"e2etarget ended with exit code {self.process.returncode}")
        log = read_log(self.log_path)
        if not log.closed:
            self.failures.append("e2etarget did not record its close")
        text = self.text_path.read_bytes() if self.text_path.exists() else None
        return log, text
