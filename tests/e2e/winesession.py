"""A private Wine desktop for the end-to-end tests: a virtual X display when none is given, a
private Wine prefix in build/e2e/, and the Windows processes started in it.

Everything started here is ended here, by its own process id (and `wineserver -k` for the
private prefix only); every wait has a timeout.
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
import traceback
from pathlib import Path

from winehost import PRESET, WINE_BIN_DIR

PREFIX_SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "wine-prefix"


class SetupError(Exception):
    """The Wine desktop could not be prepared; no test can run."""


def harness_error(error):
    """A fault of the harness as one line: the exception with its file name, where it was raised."""
    frames = traceback.extract_tb(error.__traceback__)
    where = f" at {Path(frames[-1].filename).name}:{frames[-1].lineno}" if frames else ""
    return f"harness error: {type(error).__name__}: {error}{where}"


def wait_until(condition, timeout, interval=0.05):
    """Polls condition() until it answers something true; returns that, or None after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            return None
        time.sleep(interval)


def windows_path(path):
    """The path as a Wine program sees it: drive Z: is the Unix root in every new prefix."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


class WineSession:
    def __init__(self, build_dir):
        self.build_dir = Path(build_dir).resolve()
        # Its own prefix: scripts/run ends every program of build/wineprefix when it stops.
        self.prefix = self.build_dir / "e2e" / ("wineprefix" if PRESET == "win32" else "wineprefix64")
        self.xvfb = None
        self.env = None
        self.started = []

    # -- lifetime ---------------------------------------------------------------------------

    def __enter__(self):
        try:
            self.env = self._environment(self._display())
            self._ensure_prefix()
            # A persistent server keeps each program start short; it is ended in __exit__.
            self._run(["wineserver", "-p"], timeout=30)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in self.started:
            self._end(process)
        if self.env is not None and shutil.which("wineserver", path=self.env.get("PATH")):
            try:
                subprocess.run(["wineserver", "-k"], env=self.env, timeout=30,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            except (subprocess.TimeoutExpired, OSError):
                pass
        if self.xvfb is not None:
            self._end(self.xvfb)
            self.xvfb = None
        return False

    # -- Windows programs -------------------------------------------------------------------

    def start(self, exe, *args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, environment=None):
        """Starts a Windows program in the background; ended at the latest when the session ends.
        environment: variables set for this program only (LC_ALL gives it other regional settings)."""
        env = self.env if not environment else {**self.env, **environment}
        process = subprocess.Popen(["wine", str(exe), *map(str, args)], env=env,
                                   stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                                   start_new_session=True)
        self.started.append(process)
        return process

    def run(self, exe, *args, timeout=60, environment=None):
        """Runs a Windows program to its end: (exit code, stdout, stderr); exit code None on timeout.

        Output goes through files, not pipes: Wine's own service processes, started by whichever
        program comes first, inherit its handles and would hold a pipe open long after it ended."""
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            process = self.start(exe, *args, stdout=out, stderr=err, environment=environment)
            try:
                code = process.wait(timeout=timeout)
            except subprocess.TimeoutExpired:
                self._end(process)
                code = None
            self.started.remove(process)
            out.seek(0)
            err.seek(0)
            return code, out.read().decode("latin-1"), err.read().decode("latin-1")

    def stop(self, process, timeout=10):
        """Waits for a program to end by itself, else ends it."""
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self._end(process)
        if process in self.started:
            self.started.remove(process)

    # -- preparation ------------------------------------------------------------------------

    def _display(self):
        if os.environ.get("DISPLAY"):
            return os.environ["DISPLAY"]
        if not shutil.which("Xvfb"):
            raise SetupError("Xvfb is not installed and DISPLAY is not set")
        read_end, write_end = os.pipe()
        try:
            # -displayfd: the server picks a free display number and writes it to us.
            # -noreset: the server keeps the keymap set below when its last client goes.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                 "-noreset"],
                pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=subprocess.DEVNULL, start_new_session=True)
        finally:
            os.close(write_end)
        number = self._read_display_number(read_end)
        if number is None:
            raise SetupError("Xvfb did not start")
        self._type_parentheses(":" + number)
        return ":" + number

    # Keys whose first level is "(" or ")": the keypad's parenthesis keys of the default keymap.
    _KEYPAD_PARENTHESIS = re.compile(r"^(\s*key <\w+> \{\s*\[\s*)(?:parenleft|parenright)(\s*\]\s*\};)[ \t]*$", re.M)

    def _type_parentheses(self, display):
        """The default keymap gives "(" and ")" to the keypad's parenthesis keys too, as their only
        symbol. X finds a symbol's key there first, and Wine gives those keys no virtual key, so
        VkKeyScan answers "no key" for both characters: nothing types them. Without the keypad's
        pair they are Shift+9 and Shift+0, as on a real US keyboard."""
        if not shutil.which("xkbcomp"):
            raise SetupError("xkbcomp is not installed (x11-xkb-utils)")
        try:
            keymap = subprocess.run(["xkbcomp", "-w0", display, "-"], capture_output=True, text=True, timeout=30)
            changed = self._KEYPAD_PARENTHESIS.sub(r"\1VoidSymbol\2", keymap.stdout)
            if keymap.returncode != 0 or not changed.strip():
                raise SetupError("cannot read the keymap of the test display")
            if changed == keymap.stdout:
                return
            with tempfile.NamedTemporaryFile("w", suffix=".xkb", delete=False) as file:
                file.write(changed)
            try:
                loaded = subprocess.run(["xkbcomp", "-w0", file.name, display], capture_output=True, timeout=30)
            finally:
                os.unlink(file.name)
        except subprocess.TimeoutExpired:
            raise SetupError("xkbcomp did not finish")
        if loaded.returncode != 0:
            raise SetupError("cannot set the keymap of the test display")

    def _read_display_number(self, fd, timeout=20):
        data = b""
        deadline = time.monotonic() + timeout
        os.set_blocking(fd, False)
        try:
            while time.monotonic() < deadline and not data.endswith(b"\n"):
                try:
                    chunk = os.read(fd, 64)
                except BlockingIOError:
                    chunk = None
                if chunk == b"":
                    break
                if chunk:
                    data += chunk
                elif self.xvfb.poll() is not None:
                    break
                else:
                    time.sleep(0.02)
        finally:
            os.close(fd)
        number = data.decode().strip()
        return number if number.isdigit() else None

    def _environment(self, display):
        env = dict(os.environ)
        env.update(DISPLAY=display, WINEPREFIX=str(self.prefix), WINEDEBUG="-all",
                   WINEDLLOVERRIDES="mscoree,mshtml=")
        if WINE_BIN_DIR:
            env["PATH"] = WINE_BIN_DIR + os.pathsep + env.get("PATH", "")
            env.pop("WINELOADER", None)
        return env

    def _ensure_prefix(self):
        """The prefix is set up by the one script that sets up every prefix here (scripts/run's too)."""
        try:
            result = subprocess.run([str(PREFIX_SCRIPT), str(self.prefix)], env=self.env, timeout=600,
                                    stdin=subprocess.DEVNULL, capture_output=True, text=True)
        except subprocess.TimeoutExpired:
            raise SetupError("scripts/wine-prefix did not finish within 600 s")
        if result.returncode != 0:
            raise SetupError("scripts/wine-prefix: " + (result.stderr.strip() or f"exit code {result.returncode}"))

    def _run(self, command, timeout):
        try:
            return subprocess.run(command, env=self.env, timeout=timeout, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        except subprocess.TimeoutExpired:
            raise SetupError(f"{command[0]} did not finish within {timeout} s")

    @staticmethod
    def _end(process):
        if process.poll() is not None:
            return
        try:
            process.send_signal(signal.SIGTERM)
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(timeout=5)
        except ProcessLookupError:
            pass
