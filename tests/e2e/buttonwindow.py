"""End-to-end cases of the button window: quillora.exe itself under Wine, with e2etarget.exe as the
user's program. Each case writes its data folder with e2edata.exe (through the program's own store),
starts quillora.exe, acts as the user (a second start, a real mouse click, a window coming to the
front) and checks what arrived in e2etarget. quillora.exe is ended through its exit command.
"""
import os
import shutil
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

from dialogs import SCREENS_DIR, Display
from helpviewer import HELP_FILE, close_help_viewers, help_viewer_windows
from keylog import read_log
from target import BIN_DIR, FILLED_MARK, TargetRun
from winesession import harness_error, wait_until, windows_path

QUILLORA = BIN_DIR / "quillora.exe"
E2EDATA = BIN_DIR / "e2edata.exe"
E2ECOMMAND = BIN_DIR / "e2ecommand.exe"
HOOKPROBE = BIN_DIR / "hookprobe.exe"
REQUIRED = ("quillora.exe", "Quillora37.dll", "e2edata.exe", "e2ecommand.exe", "hookprobe.exe", "hookwait.exe")

ROLL_UP_COMMAND = 1000
EXIT_COMMAND = 1003
SHOW_COMMAND = 1006
MANUAL_FADE_COMMAND = 1007
SCREEN_RIGHT = 1024      # the test display's width
WINDOW_TIMEOUT = 30      # for the button window to come up
TRACK_SETTLE = 0.5       # the 50 ms poll takes the target as its own in this time
ARRIVE_TIMEOUT = 20
PROTECTED_TEXT = ("The activated button is in a password protected group.\n\n"
                  "Please switch to the group and unlock it first.")


class CaseFailure(Exception):
    pass


def data_dir(session):
    """The program's data folder in the prefix: "Quillora" under the user's local application data."""
    users = session.prefix / "drive_c" / "users"
    for user in sorted(users.iterdir()) if users.exists() else []:
        for local in (user / "AppData" / "Local", user / "Local Settings" / "Application Data"):
            if user.name != "Public" and local.is_dir():
                return local / "Quillora"
    raise CaseFailure("no local application-data folder in the Wine prefix")


def run_tool(session, exe, *args, timeout=30):
    code, out, err = session.run(exe, *args, timeout=timeout)
    if code != 0:
        raise CaseFailure(f"{exe.name} {' '.join(map(str, args))}: exit code {code}: {err.strip()} {out.strip()}")
    return out


class Quillora:
    """One run of quillora.exe on a data folder written for the case (None: a first start), with
    the shortcut keys of key_file ("g,i:value" lines) when it is given and the other files of
    `files` (name: bytes); keep_data: on the data folder as the last run left it."""

    def __init__(self, session, data_args=None, key_file=None, keep_data=False, files=None):
        self.session = session
        self.data_args = data_args
        self.key_file = key_file
        self.files = files or {}
        self.keep_data = keep_data
        self.process = None
        self.client = None  # left, top, width, height of the button window's client area

    def __enter__(self):
        folder = data_dir(self.session)
        if not self.keep_data:
            shutil.rmtree(folder, ignore_errors=True)
        if self.data_args is not None:
            folder.mkdir(parents=True)
            run_tool(self.session, E2EDATA, "--dir", windows_path(folder), *self.data_args)
        if self.key_file is not None:
            (folder / "KeyFile.dat").write_bytes(self.key_file)
        for name, contents in self.files.items():
            (folder / name).write_bytes(contents)
        self.process = self.session.start(QUILLORA)
        out = run_tool(self.session, E2ECOMMAND, "--client", timeout=WINDOW_TIMEOUT + 10)
        self.client = tuple(int(part) for part in out.split())
        return self

    def __exit__(self, *exc):
        if self.process is not None:
            self.session.run(E2ECOMMAND, "--syscommand", EXIT_COMMAND, timeout=30)
            self.session.stop(self.process, timeout=15)
        return False

    def second_start(self, *args, timeout=60):
        """quillora.exe started again with these parameters; answers its exit code (None: still running)."""
        code, _, _ = self.session.run(QUILLORA, *args, timeout=timeout)
        return code

    def cell_centre(self, index, button_height):
        """Screen point in the middle of cell `index` of a one-column group (cell 0: the group name)."""
        left, top, width, _ = self.client
        return left + width // 2, top + index * button_height + button_height // 2


def point_at(session, x, y):
    """The pointer comes to a screen point from elsewhere, as a hand's would: a pointer resting on
    the spot already gives the program no motion over its new window. (xdotool's --sync waits for
    ever when the pointer is there already.)"""
    display = Display(session)
    display.run("xdotool", "mousemove", str(max(x - 60, 0)), str(y + 60))
    time.sleep(0.2)
    display.run("xdotool", "mousemove", str(x), str(y))
    return display


def click(session, x, y, button="1"):
    """A real click at a screen point, with the left button unless another is named."""
    display = point_at(session, x, y)
    time.sleep(0.3)
    display.run("xdotool", "click", button)


def shown_hint(session):
    """The screen rectangle (left, top, width, height) of the program's visible hint, or None."""
    code, out, _ = session.run(E2ECOMMAND, "--hint", timeout=30)
    return tuple(int(part) for part in out.split()) if code == 0 else None


def focus_target(session, run):
    """The user works in the target: it has the keyboard focus, and the poll has taken it."""
    expect(Display(session).focus_window(run.title), f"no X window titled {run.title!r}")
    time.sleep(TRACK_SETTLE)


def typed(run):
    """The characters the target received so far."""
    return bytes(read_log(run.log_path).chars)


def close_target(run):
    log, text = run.close()
    if run.failures:
        raise CaseFailure("; ".join(run.failures))
    return text


def expect(condition, message):
    if not condition:
        raise CaseFailure(message)


def window_setting(session, key, default):
    """A number of the [Window] section of the settings file."""
    ini = (data_dir(session) / "quillora.ini").read_text(encoding="latin-1")
    in_window = False
    for line in ini.splitlines():
        if line.startswith("["):
            in_window = line.strip().lower() == "[window]"
        elif in_window and line.lower().startswith(key.lower() + "="):
            return int(line.split("=", 1)[1])
    return default


def button_height(session):
    """The cell height the settings file gives the button window."""
    return window_setting(session, "ButtonHeight", 25)


def check_example_hint(session, program):
    """The example button's hint: shown after the pointer rests on the button, beside the cell as
    placed from the window's left and top, gone when the pointer leaves."""
    cell, width = button_height(session), window_setting(session, "ButtonWidth", 100)
    x, y = program.cell_centre(1, cell)
    point_at(session, x, y)
    hint = wait_until(lambda: shown_hint(session), 5)
    expect(hint, "no hint while the pointer rests on the example button")
    screen = SCREENS_DIR / "button-hint.png"
    expect(Display(session).screenshot(screen), "no screenshot could be taken")
    left, top, _, _ = (int(part) for part in run_tool(session, E2ECOMMAND, "--window").split())
    hint_left, hint_top, hint_width, _ = hint
    cell_x = left + 6  # the window's left + the cell's left (0) + 6
    expected_left = cell_x + width + 6 if cell_x + width + hint_width + 6 <= SCREEN_RIGHT else cell_x - hint_width
    expect((hint_left, hint_top) == (expected_left, top + cell + cell),
           f"the hint is at {hint_left},{hint_top}; expected {expected_left},{top + 2 * cell} (window at {left},{top})")
    point_at(session, 5, 740)  # far from the button window
    expect(wait_until(lambda: not shown_hint(session), 3), "the hint stayed after the pointer left the window")


# -- the cases --------------------------------------------------------------------------------

def first_start(session, work_dir):
    """No data folder: the settings of a new user, advanced tracking among them; the help file opens."""
    with Quillora(session) as program, TargetRun(session, work_dir, "bw-first-start") as run:
        expect(wait_until(lambda: help_viewer_windows(session), 30), "the first start did not open the help file")
        close_help_viewers(session)
        folder = data_dir(session)
        expect((folder / "datafile.enc").exists(), "no datafile.enc in the new data folder")
        settings = folder / "quillora.ini"
        expect(settings.exists(), "no quillora.ini in the new data folder")
        expect("Examples" in settings.read_text(encoding="latin-1"), "the example group is not in quillora.ini")
        screen = SCREENS_DIR / "button-window-first-start.png"
        display = Display(session)
        expect(display.screenshot(screen), "no screenshot could be taken")
        left, top, width, height = program.client
        spread = display.region_spread(screen, (left, top, left + width, top + height))
        expect(spread >= 0.02, f"the button window's part {program.client} of {screen.name} is blank")

        check_example_hint(session, program)
        focus_target(session, run)
        click(session, *program.cell_centre(1, button_height(session)))
        expect(wait_until(lambda: not shown_hint(session), 3), "the hint stayed up after the click")
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        time.sleep(1)
        expect(not shown_hint(session), "the hint came back while the pointer rested on the pressed button")
        text = close_target(run)
    expect(text == b"Example Button\r\n", f"the example button typed {text!r} into the window that had the focus")


def window_reopens_where_left(session, work_dir):
    """The button window dragged to a new place is written back at the exit save and comes up there
    at the next start."""
    place = (317, 243)
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]):
        run_tool(session, E2ECOMMAND, "--move", *map(str, place))
        time.sleep(0.5)
    saved = (window_setting(session, "XPosition", None), window_setting(session, "YPosition", None))
    expect(saved == place, f"quillora.ini holds the place {saved}, the window was left at {place}")
    process = session.start(QUILLORA)
    try:
        out = run_tool(session, E2ECOMMAND, "--window", timeout=WINDOW_TIMEOUT + 10)
    finally:
        session.run(E2ECOMMAND, "--syscommand", EXIT_COMMAND, timeout=30)
        session.stop(process, timeout=15)
    reopened = tuple(int(part) for part in out.split()[:2])
    expect(reopened == place, f"the button window reopened at {reopened}, it was left at {place}")


def session_end_saves(session, work_dir):
    """When Windows ends the session, the program may let it end, writes what changed since the
    last save (here the window's new place) and ends by itself."""
    place = (291, 207)
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]) as program:
        run_tool(session, E2ECOMMAND, "--move", *map(str, place))
        time.sleep(0.5)
        answer = run_tool(session, E2ECOMMAND, "--end-session").strip()
        expect(answer == "may end", f"asked whether the session may end, the program answered {answer!r}")
        try:
            program.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise CaseFailure("quillora.exe still runs 20 s after the end of the session")
        program.process = None
    saved = (window_setting(session, "XPosition", None), window_setting(session, "YPosition", None))
    expect(saved == place, f"quillora.ini holds the place {saved}, the window was left at {place}")

def command_line_press(session, work_dir):
    data = ["--group", "Work", "--button", "Greeting", "Hello there{Enter}"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "bw-cmdline") as run:
        time.sleep(TRACK_SETTLE)
        code = program.second_start("work", "GREETING")
        expect(code == 0, f"the second start ended with {code}, expected 0")
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        text = close_target(run)
    expect(text == b"Hello there\r\n", f"arrived {text!r}")


def mouse_click(session, work_dir):
    data = ["--group", "Work", "--button", "Click me", "clicked{Enter}"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "bw-click") as run:
        focus_target(session, run)
        click(session, *program.cell_centre(1, button_height(session)))
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        text = close_target(run)
    expect(text == b"clicked\r\n", f"arrived {text!r}")


def second_click_stops(session, work_dir):
    data = ["--group", "Work", "--button", "Slow", "first{Delay 4000}second"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "bw-stop") as run:
        focus_target(session, run)
        x, y = program.cell_centre(1, button_height(session))
        click(session, x, y)
        expect(wait_until(lambda: typed(run) == b"first", ARRIVE_TIMEOUT), f"the run did not start: {typed(run)!r}")
        time.sleep(0.5)
        click(session, x, y)
        time.sleep(5)
        text = close_target(run)
    expect(text == b"first", f"arrived {text!r}: the second click did not stop the run")


def failed_run_ends(session, work_dir):
    data = ["--group", "Work", "--button", "Fails", "a{SPLIT x;y,;,n,1}b", "--button", "Next", "next"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "bw-failed") as run:
        focus_target(session, run)
        cell = button_height(session)
        click(session, *program.cell_centre(1, cell))
        expect(wait_until(lambda: typed(run) == b"a", ARRIVE_TIMEOUT), f"the failing run typed {typed(run)!r}")
        time.sleep(1)
        focus_target(session, run)
        click(session, *program.cell_centre(2, cell))
        wait_until(lambda: typed(run).endswith(b"next"), ARRIVE_TIMEOUT)
        text = close_target(run)
    expect(text == b"anext", f"arrived {text!r}: after a run that ended in an error the next click must type")


def open_group_list(session, left, top, width, cell):
    """Clicks the group selector's drop-down button and waits until its list is open; answers
    (left, top, width, height, rows, count, first row in view, scroll bar) of the dropped list."""
    click(session, left + width - 5, top + cell // 2)
    return dropped_list(session)


def dropped_list(session):
    code, out, _ = session.run(E2ECOMMAND, "--drop-list", timeout=30)
    expect(code == 0 and out.strip(), "the group list did not drop down")
    return tuple(int(part) for part in out.split())


def group_switch(session, work_dir):
    data = ["--group", "Work", "--button", "One", "1", "--group", "Play", "--button", "A", "a", "--button", "B", "b"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "bw-switch") as run:
        left, top, width, height = program.client
        cell = button_height(session)
        expect(height == 2 * cell, f"the first group is {height} pixels high, expected {2 * cell}")
        open_group_list(session, left, top, width, cell)
        display = Display(session)
        expect(display.screenshot(SCREENS_DIR / "group-list.png"), "no screenshot could be taken")
        for key in ("Down", "Return"):  # the second group of the list, from the shown first one
            display.run("xdotool", "key", key)
        shown = wait_until(lambda: run_tool(session, E2ECOMMAND, "--client").split()[3] == str(3 * cell), 10)
        expect(shown, "the group with two buttons was not shown")
        focus_target(session, run)
        click(session, *program.cell_centre(2, cell))
        wait_until(lambda: typed(run) == b"b", ARRIVE_TIMEOUT)
        text = close_target(run)
    expect(text == b"b", f"arrived {text!r}, expected the second button of the chosen group")


def many_groups_list(session, work_dir):
    longest = "A group whose name is far longer than any cell of the window"
    data = []
    for number in range(1, 301):
        data += ["--group", longest if number == 150 else f"Group {number:03d}"]
    data += ["--button", "Three hundred", "t"]  # the last group alone has a button: it shows two cells
    with Quillora(session, data) as program:
        left, top, width, _ = program.client
        cell = button_height(session)
        list_left, list_top, list_width, list_height, rows, count, first, scroll = open_group_list(
            session, left, top, width, cell)
        display = Display(session)
        expect(display.screenshot(SCREENS_DIR / "group-list-300.png"), "no screenshot could be taken")
        expect(count == 301, f"the list holds {count} groups, expected 300 and the clipboard group")
        expect(rows == 25 and scroll == 1, f"the list shows {rows} rows, scroll bar {scroll}: expected 25 and one")
        expect(abs(list_top - top) <= 2 and list_left <= left + 2,
               f"the list drops at {list_left},{list_top}, the window's client area starts at {left},{top}")
        expect(width < list_width <= 9 * len(longest) + 40,
               f"the list is {list_width} pixels wide for a name of {len(longest)} letters; the cell is {width}")
        expect(list_height < 30 * cell, f"the list is {list_height} pixels high")
        expect(list_left + list_width <= SCREEN_RIGHT, f"the list runs off the screen: {list_left} + {list_width}")
        # The pointer over the list chooses the row under it, as in any dropped list: it leaves the
        # list again before the keys choose.
        display.run("xdotool", "mousemove", str(list_left + list_width // 2), str(list_top + list_height // 2))
        time.sleep(0.3)
        display.run("xdotool", "click", "5")  # the wheel, towards the user
        expect(wait_until(lambda: dropped_list(session)[6] > first, 10), "the wheel did not scroll the list")
        display.run("xdotool", "mousemove", str(max(list_left - 40, 0)), str(list_top + list_height + 40))
        time.sleep(0.3)
        display.run("xdotool", "key", "End")
        expect(wait_until(lambda: dropped_list(session)[6] == count - 25, 10), "End did not scroll to the last rows")
        display.run("xdotool", "key", "Up")
        display.run("xdotool", "key", "Return")
        shown = wait_until(lambda: run_tool(session, E2ECOMMAND, "--client").split()[3] == str(2 * cell), 10)
        expect(shown, "Up and Enter did not show group 300")


def locked_group_refused(session, work_dir):
    data = ["--group", "Safe", "--password", "pw", "--button", "Secret", "s3cret"]
    with Quillora(session, data), TargetRun(session, work_dir, "bw-locked") as run:
        time.sleep(TRACK_SETTLE)
        second = session.start(QUILLORA, "Safe", "Secret")
        shown = run_tool(session, E2ECOMMAND, "--dialog-text", "password protected group", timeout=40)
        session.stop(second, timeout=20)
        expect(second.returncode == 0, f"the second start ended with {second.returncode}")
        expect(shown.replace("\r\n", "\n").strip() == PROTECTED_TEXT, f"the message said {shown.strip()!r}")
        text = close_target(run)
    expect(text == b"", f"arrived {text!r} from a locked group")


def window_watch(session, work_dir):
    title_part = f"e2e bw-watch {os.getpid()}"  # TargetRun's title contains it
    data = ["--group", "Work", "--button", "Stamp", "{Delay 300}stamped", "--auto-watch", title_part]
    with Quillora(session, data):
        with TargetRun(session, work_dir, "bw-watch") as run:
            expect(title_part in run.title, "the watch text is not in the target's title")
            wait_until(lambda: typed(run) == b"stamped", ARRIVE_TIMEOUT)
            time.sleep(2)
            text = close_target(run)
    expect(text == b"stamped", f"arrived {text!r}, expected one press")


def hook_reports_key(session, work_dir):
    with tempfile.TemporaryFile() as out, TargetRun(session, work_dir, "bw-hook") as run:
        probe = session.start(HOOKPROBE, "--seconds", "6", stdout=out)
        expect(wait_until(lambda: (out.seek(0), b"ready" in out.read())[1], 20), "hookprobe did not start")
        run.type(b"q", bare=True, sync=True)
        session.stop(probe, timeout=20)
        out.seek(0)
        lines = out.read().decode("latin-1").splitlines()
        text = close_target(run)
    events = [line for line in lines if line.startswith("key ") and line.endswith("vk=81")]
    expect(events == ["key down vk=81", "key up vk=81"], f"the hook reported {events} for Q")
    expect(text == b"q", f"arrived {text!r}")


def sub_button_mid_run(session, work_dir):
    data = ["--group", "Letters", "--button", "Sig", "Regards{Tab}Ann", "--group", "Work", "--button", "Go",
            "<{SUB Letters,Sig}>{SUB letters,sig}."]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "bw-sub") as run:
        time.sleep(TRACK_SETTLE)
        expect(program.second_start("Work", "Go") == 0, "the second start failed")
        wait_until(lambda: typed(run).endswith(b"."), ARRIVE_TIMEOUT)
        text = close_target(run)
    expect(text == b"<Regards\tAnn>Regards\tAnn.", f"arrived {text!r}")


def window_geometry(display, window_id):
    """left, top, width, height of an X window on the screen."""
    out = display.run("xdotool", "getwindowgeometry", "--shell", window_id).stdout
    fields = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    return int(fields["X"]), int(fields["Y"]), int(fields["WIDTH"]), int(fields["HEIGHT"])


def list_at_mouse(session, work_dir):
    data = ["--group", "Work", "--button", "Pick", "{LIST first,second,third}!"]
    mouse = (300, 420)  # over the target, clear of the button window
    with Quillora(session, data), TargetRun(session, work_dir, "bw-list") as run:
        focus_target(session, run)
        display = Display(session)
        display.move_mouse(*mouse)
        # The press waits in the running program until the list is answered: the second start is
        # left to end by itself.
        second = session.start(QUILLORA, "Work", "Pick")
        try:
            # The list window is made once at start-up and only shown now: the visible one is wanted.
            search = ("xdotool", "search", "--onlyvisible", "--name", "^Select$")
            found = wait_until(lambda: display.run(*search).stdout.split(), 20)
            expect(found, "no selection list came up")
            left, top, width, _ = window_geometry(display, found[0])
            expect(left <= mouse[0] < left + width and mouse[1] - 60 <= top <= mouse[1],
                   f"the list at ({left}, {top}), {width} wide, is not at the mouse {mouse}")
            display.run("xdotool", "windowfocus", "--sync", found[0])
            time.sleep(0.3)
            for key in ("Down", "Return"):
                display.run("xdotool", "key", key)
            wait_until(lambda: typed(run).endswith(b"!"), ARRIVE_TIMEOUT)
        finally:
            session.stop(second, timeout=20)
        text = close_target(run)
    expect(text == b"second!", f"arrived {text!r}, expected the second entry")


# Shortcut key values: modifier bits (Alt 1, Control 2, Shift 4) * 256 + virtual key. Ctrl+Alt+Fn
# never reaches Wine from the X server, so the cases keep to letters and Ctrl+Shift+F9.
CTRL_ALT_K = 3 * 256 + ord("K")
CTRL_ALT_J = 3 * 256 + ord("J")
CTRL_SHIFT_F9 = 6 * 256 + 120


def key_file(*lines):
    return "".join(f"{function}:{value}\r\n" for function, value in lines).encode("latin-1")


def button_window_visible(session):
    found = Display(session).run("xdotool", "search", "--onlyvisible", "--name", "^Quillora$")
    return bool(found.stdout.split())


def system_hot_keys(session, work_dir):
    data = ["--group", "Work", "--button", "One", "1"]
    keys = key_file(("0,2", CTRL_ALT_K), ("0,3", CTRL_ALT_J))
    with Quillora(session, data, keys), TargetRun(session, work_dir, "bw-system-keys") as run:
        focus_target(session, run)
        display = Display(session)
        display.run("xdotool", "key", "ctrl+alt+j")
        expect(wait_until(lambda: not button_window_visible(session), 10), "Ctrl+Alt+J did not hide the button window")
        display.run("xdotool", "key", "ctrl+alt+k")
        expect(wait_until(lambda: button_window_visible(session), 10), "Ctrl+Alt+K did not show the hidden window")
        text = close_target(run)
    expect(text == b"", f"the hot keys typed {text!r} into the target")


def button_hot_key(session, work_dir):
    data = ["--group", "Work", "--button", "Greeting", "typed by a hot key{Enter}"]
    with Quillora(session, data, key_file(("1,1", CTRL_SHIFT_F9))), \
            TargetRun(session, work_dir, "bw-button-key") as run:
        focus_target(session, run)
        Display(session).run("xdotool", "key", "ctrl+shift+F9")
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        text = close_target(run)
    expect(text == b"typed by a hot key\r\n", f"arrived {text!r}")


def own_hot_key_runs_once(session, work_dir):
    """A button whose text sends its own hot key: the press that comes of it is refused while the
    run goes on, so the text arrives once."""
    data = ["--group", "Work", "--button", "Echo", "a{CTRL {SHIFT {F9}}}b{Enter}"]
    with Quillora(session, data, key_file(("1,1", CTRL_SHIFT_F9))), \
            TargetRun(session, work_dir, "bw-own-key") as run:
        focus_target(session, run)
        Display(session).run("xdotool", "key", "ctrl+shift+F9")
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        time.sleep(2)  # any further run would have arrived by now
        text = close_target(run)
    expect(text == b"ab\r\n", f"arrived {text!r}")


def key_held_elsewhere(session, work_dir):
    """A key another program holds at start stays in the key file after the exit save."""
    with tempfile.TemporaryFile() as out:
        holder = session.start(E2ECOMMAND, "--hold-hotkey", 3, ord("K"), 60, stdout=out)
        try:
            expect(wait_until(lambda: (out.seek(0), b"held" in out.read())[1], 20), "no program took Ctrl+Alt+K")
            data = ["--group", "Work", "--button", "One", "1"]
            with Quillora(session, data, key_file(("0,2", CTRL_ALT_K), ("1,1", CTRL_SHIFT_F9))):
                time.sleep(1)
        finally:
            session.stop(holder, timeout=1)
    saved = (data_dir(session) / "KeyFile.dat").read_bytes()
    for line in (f"0,2:{CTRL_ALT_K}\r\n", f"1,1:{CTRL_SHIFT_F9}\r\n"):
        expect(line.encode() in saved, f"KeyFile.dat lost {line.strip()!r}: {saved!r}")


def clipboard_group(session, work_dir):
    """Ctrl+C in the target makes the copied text the clipboard group's newest entry; a click on that
    entry pastes it back, byte for byte, at the end of the target's text."""
    text = b"Copied & pasted: 42 items; done!"
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program, \
            TargetRun(session, work_dir, "bw-clipboard", expect_length=2 * len(text)) as run:
        left, top, width, _ = program.client
        cell = button_height(session)
        open_group_list(session, left, top, width, cell)
        display = Display(session)
        for key in ("Down", "Return"):  # the clipboard group comes after Work, the shown group
            display.run("xdotool", "key", key)
        entries = 20
        shown = wait_until(lambda: run_tool(session, E2ECOMMAND, "--client").split()[3] == str((entries + 1) * cell), 10)
        expect(shown, "the clipboard group was not shown")
        focus_target(session, run)
        run.type(text, bare=True, sync=True)
        for key in ("shift+Home", "ctrl+c", "End"):
            display.run("xdotool", "key", key)
            time.sleep(0.3)
        time.sleep(1)  # the capture runs a moment after the notification
        expect(display.screenshot(SCREENS_DIR / "clipboard-group-entry.png"), "no screenshot could be taken")
        click(session, *program.cell_centre(1, cell))
        expect(run.wait_for_log(FILLED_MARK, ARRIVE_TIMEOUT), f"nothing was pasted: the target holds {typed(run)!r}")
        result = close_target(run)
    expect(result == text + text, f"the target holds {result!r}; expected the copied text twice")


def phrase_replaced(session, work_dir):
    """A phrase typed as real key input is offered in a hint over the window the user types in;
    Ctrl pressed and released alone erases the phrase and types the button's text."""
    data = ["--group", "Mail", "--button", "Signature", "Best regards", "--phrase", "sig"]
    with Quillora(session, data), TargetRun(session, work_dir, "bw-phrase") as run:
        focus_target(session, run)
        display = Display(session)
        display.move_mouse(5, 740)  # away from the button window, whose hints would show too
        display.run("xdotool", "type", "--delay", "80", "sig")
        hint = wait_until(lambda: shown_hint(session), 10)
        expect(hint, "no hint after the phrase was typed")
        expect(display.screenshot(SCREENS_DIR / "phrase-hint.png"), "no screenshot could be taken")
        found = display.run("xdotool", "search", "--name", "^" + run.title + "$").stdout.split()
        expect(found, f"no X window titled {run.title!r}")
        left, top, width, _ = window_geometry(display, found[0])
        hint_left, hint_top, hint_width, _ = hint
        centre_gap = abs((hint_left + hint_width // 2) - (left + width // 2))
        expect(centre_gap <= 12 and abs(hint_top - top) <= 40,
               f"the hint at ({hint_left}, {hint_top}), {hint_width} wide, is not centred at the top of the "
               f"target at ({left}, {top}), {width} wide")
        expect(typed(run) == b"sig", f"the target holds {typed(run)!r} before the activation key")
        display.run("xdotool", "key", "ctrl")
        wait_until(lambda: typed(run).endswith(b"regards"), ARRIVE_TIMEOUT)
        expect(wait_until(lambda: not shown_hint(session), 3), "the hint stayed after the button was pressed")
        text = close_target(run)
    expect(text == b"Best regards", f"the target holds {text!r}, expected the button's text alone")


def client_area(session):
    """left, top, width, height of the visible button window's client area."""
    return tuple(int(part) for part in run_tool(session, E2ECOMMAND, "--client", timeout=WINDOW_TIMEOUT + 10).split())


def system_command(session, code):
    run_tool(session, E2ECOMMAND, "--syscommand", code)


def roll_up_and_back(session, work_dir):
    """The system menu's roll-up leaves only the group-name bar, one cell wide; the same command
    brings the whole group back, and so does a double click on the caption."""
    data = ["--group", "Work", "--button", "One", "1", "--button", "Two", "2", "--button", "Three", "3"]
    with Quillora(session, data) as program:
        cell, width = button_height(session), window_setting(session, "ButtonWidth", 100)
        full = program.client
        expect(full[3] > cell, f"the button window shows no buttons: client {full}")
        system_command(session, ROLL_UP_COMMAND)
        rolled = wait_until(lambda: (lambda c: c if c[3] == cell else None)(client_area(session)), 10)
        expect(rolled, f"after RollUp the client is {client_area(session)}, expected the {cell} px name bar")
        expect(rolled[2] == width, f"the rolled-up window is {rolled[2]} px wide, expected one cell of {width}")
        screen = SCREENS_DIR / "button-window-rolled-up.png"
        expect(Display(session).screenshot(screen), "no screenshot could be taken")
        system_command(session, ROLL_UP_COMMAND)
        back = wait_until(lambda: (lambda c: c if c[2:] == full[2:] else None)(client_area(session)), 10)
        expect(back, f"after UnRoll the client is {client_area(session)}, it was {full}")
        # A double click on the caption does the same, both ways.
        for wanted in (cell, full[3]):
            left, top, width, _ = (int(part) for part in run_tool(session, E2ECOMMAND, "--window").split())
            display = point_at(session, left + width // 2, (top + client_area(session)[1]) // 2)
            time.sleep(0.3)
            display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
            expect(wait_until(lambda: client_area(session)[3] == wanted, 10),
                   f"after a double click on the caption the client is {client_area(session)}, expected height {wanted}")


def window_alpha(session):
    """The button window's opacity, 0 to 255."""
    return int(run_tool(session, E2ECOMMAND, "--alpha"))


def manual_fade(session, work_dir):
    """The window menu's Manual Fade In/Out makes the window see-through to the fade level at once;
    a press on its caption makes it opaque again; the command fades it again and undoes that too."""
    fade_level = 128  # the settings' default
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]):
        expect(window_alpha(session) == 255, f"the window starts with opacity {window_alpha(session)}")
        system_command(session, MANUAL_FADE_COMMAND)
        expect(wait_until(lambda: window_alpha(session) == fade_level, 10),
               f"after Manual Fade the opacity is {window_alpha(session)}, expected {fade_level}")
        left, top, width, _ = (int(part) for part in run_tool(session, E2ECOMMAND, "--window").split())
        client_top = client_area(session)[1]
        click(session, left + width // 2, (top + client_top) // 2)
        expect(wait_until(lambda: window_alpha(session) == 255, 10),
               f"a press on the caption left the opacity at {window_alpha(session)}")
        system_command(session, MANUAL_FADE_COMMAND)
        expect(wait_until(lambda: window_alpha(session) == fade_level, 10), "the command did not fade the window again")
        system_command(session, MANUAL_FADE_COMMAND)
        expect(wait_until(lambda: window_alpha(session) == 255, 10),
               f"the second command left the opacity at {window_alpha(session)}")

def show_command_toggles(session, work_dir):
    """System command 1006 acts as a click on the tray icon: it hides the shown window and shows
    the hidden one."""
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]):
        system_command(session, SHOW_COMMAND)
        expect(wait_until(lambda: not button_window_visible(session), 10), "1006 did not hide the button window")
        system_command(session, SHOW_COMMAND)
        expect(wait_until(lambda: button_window_visible(session), 10), "1006 did not show the hidden window")


def exit_keeps_roll_up(session, work_dir):
    """The exit command saves and the process ends by itself; a window left rolled up comes back
    rolled up at the next start."""
    with Quillora(session, ["--group", "Work", "--button", "One", "1", "--button", "Two", "2"]) as program:
        system_command(session, ROLL_UP_COMMAND)
        cell = button_height(session)
        expect(wait_until(lambda: client_area(session)[3] == cell, 10), "RollUp did not roll the window up")
        system_command(session, EXIT_COMMAND)
        try:
            program.process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            raise CaseFailure("quillora.exe still runs 20 s after the exit command")
        program.process = None
    expect(window_setting(session, "Rollup", 0) == 1, "quillora.ini does not say the window was rolled up")
    process = session.start(QUILLORA)
    try:
        reopened = client_area(session)
    finally:
        session.run(E2ECOMMAND, "--syscommand", EXIT_COMMAND, timeout=30)
        session.stop(process, timeout=15)
    expect(reopened[3] == cell, f"the window reopened with client {reopened}, expected the {cell} px name bar")


def saved_groups(session, hints=False):
    """The groups of the data folder as the next start reads them: {name: "caption=text|..."}, each
    caption followed by " [hint]" when hints are asked for."""
    out = run_tool(session, E2EDATA, "--dir", windows_path(data_dir(session)), "--list", *(["--hints"] if hints else []))
    return dict(line.split(": ", 1) for line in out.splitlines() if ": " in line)


# The button menu of an ordinary group, in order. Menus belong to the program's process, so their
# items cannot be read from outside: an item is found by its row, and the rows are counted from the
# height of the menu's window. The edit window's items come together; until they do, the menu lacks them.
BUTTON_MENU = ["Undo Typing", "New Button", "Edit Button", "Delete Button", "Copy to Group", "Move to Group",
               "Shortcut Keys", "Button Color", "Button Font", "Button Width", "Button Height", "Cancel"]
EDIT_WINDOW_ITEMS = ("New Button", "Edit Button", "Button Color")
MENU_ROW = 17     # pixels of one row in the test display's menu font
MENU_FRAME = 4    # the menu window's frame, top and bottom together


def open_menus(session):
    """left, top, width, height of each menu and submenu the program has open."""
    out = run_tool(session, E2ECOMMAND, "--menu")
    return [tuple(int(part) for part in line.split()) for line in out.splitlines() if line.strip()]


def choose_menu_item(session, items, caption, opened_from=None):
    """A click on the row of that caption in the program's open menu, whose rows are items (or, for
    the button menu, BUTTON_MENU as far as the program has it); a submenu is told from the menu it
    was opened_from."""
    menus = [menu for menu in open_menus(session) if menu != opened_from]
    expect(len(menus) == 1, f"open menus {menus}, opened from {opened_from}")
    left, top, width, height = menus[0]
    rows = round((height - MENU_FRAME) / MENU_ROW)
    if items is BUTTON_MENU and rows != len(items):
        items = [item for item in items if item not in EDIT_WINDOW_ITEMS]
    expect(rows == len(items), f"the menu has {rows} rows, expected {len(items)}: {items}")
    row = items.index(caption)
    # Straight there: a way over the other rows of a menu would close the submenu that is open.
    x, y = left + width // 2, top + MENU_FRAME // 2 + row * MENU_ROW + MENU_ROW // 2
    display = Display(session)
    display.run("xdotool", "mousemove", str(x), str(y))
    time.sleep(0.3)
    display.run("xdotool", "click", "1")
    return menus[0]


def open_button_menu(session, program, index, cell):
    """A right click on button `index` without moving: its menu opens at the mouse."""
    display = point_at(session, *program.cell_centre(index, cell))
    time.sleep(0.3)
    display.run("xdotool", "click", "3")


def answer_yes(session, text):
    """Waits for the program's question that holds text and answers it with its default button, Yes."""
    shown = wait_until(lambda: message_showing(session, text), 20)
    expect(shown, f"no question holding {text!r}")
    Display(session).run("xdotool", "key", "Return")


def message_showing(session, text):
    code, _, _ = session.run(E2ECOMMAND, "--find-text", text, timeout=30)
    return code == 0


def button_menu_commands(session, work_dir):
    """The button menu's Delete removes a button and Copy to Group copies one into another group;
    the data file holds both at once, and the next start shows the groups as they were left."""
    data = ["--group", "Work", "--button", "One", "1", "--button", "Two", "2", "--button", "Three", "3",
            "--group", "Mail", "--button", "Sign", "s"]
    with Quillora(session, data) as program:
        cell = button_height(session)
        open_button_menu(session, program, 2, cell)
        expect(Display(session).screenshot(SCREENS_DIR / "button-menu.png"), "no screenshot could be taken")
        choose_menu_item(session, BUTTON_MENU, "Delete Button")
        answer_yes(session, "Are you sure you want to delete the Two button?")
        shrunk = wait_until(lambda: run_tool(session, E2ECOMMAND, "--client").split()[3] == str(3 * cell), 10)
        expect(shrunk, "the button window did not lose the deleted button's cell")
        open_button_menu(session, program, 1, cell)
        menu = choose_menu_item(session, BUTTON_MENU, "Copy to Group")
        expect(wait_until(lambda: len(open_menus(session)) == 2, 10), "the groups of Copy to Group did not open")
        expect(Display(session).screenshot(SCREENS_DIR / "button-menu-copy.png"), "no screenshot could be taken")
        choose_menu_item(session, ["Work", "Mail"], "Mail", opened_from=menu)
        expect(wait_until(lambda: "One=1" in saved_groups(session).get("Mail", ""), 10),
               f"Mail did not get the copy: {saved_groups(session)}")
        groups = saved_groups(session)
        expect(groups.get("Work") == "One=1|Three=3", f"Work was saved as {groups.get('Work')!r}")
    with Quillora(session, keep_data=True) as program:
        height = program.client[3]
        expect(height == 3 * cell, f"the next start shows Work {height} pixels high, expected {3 * cell}")
    groups = saved_groups(session)
    kept = {name: groups.get(name) for name in ("Work", "Mail")}
    expect(kept == {"Work": "One=1|Three=3", "Mail": "Sign=s|One=1"}, f"after the next start: {groups}")



# The group menu of an ordinary group without a password, in order.
GROUP_MENU = ["New Group", "Rename Group", "Delete Group", "Sort Buttons", "Number of Columns", "Password Protect",
              "Remove Password", "Monitor Application", "Monitor Window", "Cancel Monitoring",
              "Import Group from file", "Export Group to file", "Shortcut Keys", "Group Settings", "Share Changes",
              "Search Buttons"]


def choose_group_menu_item(session, program, cell, caption):
    """Opens the group menu with a right click on the group name and clicks the item."""
    open_button_menu(session, program, 0, cell)
    expect(wait_until(lambda: len(open_menus(session)) == 1, 10), "the group menu did not open")
    choose_menu_item(session, GROUP_MENU, caption)


def group_file_round_trip(session, work_dir):
    """The group menu exports the shown group to a .qgf file through the save dialog and the export
    options; the group is deleted; a second start with the file's path brings it back with its
    buttons, saved, and a second start naming a button types it as before."""
    data = ["--group", "Mail", "--button", "Sign", "Ann Smith{Enter}", "--button", "Ref", "r1",
            "--group", "Work", "--button", "One", "1"]
    export_dir = Path(work_dir) / "exchange"
    shutil.rmtree(export_dir, ignore_errors=True)
    export_dir.mkdir(parents=True)
    exported = export_dir / "Mail.qgf"
    with Quillora(session, data) as program:
        cell = button_height(session)
        choose_group_menu_item(session, program, cell, "Export Group to file")
        display = Display(session)
        # When the last export folder is gone, the program first offers the data folder.
        asked = wait_until(lambda: message_showing(session, "is not available.") or message_showing(session, "type:"), 20)
        if asked and message_showing(session, "is not available."):
            display.run("xdotool", "key", "Return")
        if not wait_until(lambda: message_showing(session, "type:"), 20):
            display.screenshot(SCREENS_DIR / "export-failed.png")
            expect(False, "no save dialog")
        time.sleep(0.5)
        display.run("xdotool", "key", "ctrl+a")
        display.run("xdotool", "type", "--delay", "20", windows_path(exported))
        display.run("xdotool", "key", "Return")
        expect(wait_until(lambda: message_showing(session, "Include items in export file"), 20), "no export options")
        time.sleep(1)
        expect(display.screenshot(SCREENS_DIR / "export-options.png"), "no screenshot could be taken")
        display.run("xdotool", "key", "Return")
        expect(wait_until(exported.exists, 20), f"{exported} was not written")
        expect(wait_until((export_dir / "QuilloraList.qgl").exists, 10), "the group list beside the file was not written")
        choose_group_menu_item(session, program, cell, "Delete Group")
        answer_yes(session, "Are you sure you want to delete the Mail group?")
        expect(wait_until(lambda: "Mail" not in saved_groups(session), 10), f"Mail was not deleted: {saved_groups(session)}")
        code = program.second_start(windows_path(exported))
        expect(code == 0, f"the second start ended with {code}, expected 0")
        expect(wait_until(lambda: saved_groups(session).get("Mail") == "Sign=Ann Smith{Enter}|Ref=r1", 20),
               f"the imported group was saved as {saved_groups(session).get('Mail')!r}")
        with TargetRun(session, work_dir, "bw-groupfile") as run:
            time.sleep(TRACK_SETTLE)
            code = program.second_start("Mail", "Sign")
            expect(code == 0, f"the press ended with {code}, expected 0")
            wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
            text = close_target(run)
    expect(text == b"Ann Smith\r\n", f"arrived {text!r}")


def about_box(session, work_dir):
    """The tray menu's first item, "&About Quillora", opens the about box in the middle of the
    screen with the product's name and the maker's addresses; the program runs on after it closes."""
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]):
        point_at(session, 900, 700)  # the menu opens at the mouse, as over the notification area
        run_tool(session, E2ECOMMAND, "--tray-menu")
        menus = wait_until(lambda: open_menus(session), 10)
        expect(menus and len(menus) == 1, f"the tray menu did not open: {menus}")
        left, top, width, _ = menus[0]
        # The first row: no separator above it changes where it is.
        display = Display(session)
        display.run("xdotool", "mousemove", str(left + width // 2), str(top + MENU_FRAME // 2 + MENU_ROW // 2))
        time.sleep(0.3)
        display.run("xdotool", "click", "1")
        out = run_tool(session, E2ECOMMAND, "--window-of", "Quillora Summit V3.8.1")
        box_left, box_top, box_width, box_height = (int(part) for part in out.split())
        expect(abs(box_left - (SCREEN_RIGHT - box_width) // 2) <= 1 and abs(box_top - (768 - box_height) // 2) <= 1,
               f"the about box is at {box_left},{box_top} ({box_width}x{box_height}), not centred on the screen")
        expect(message_showing(session, "Email: "), "the about box shows no e-mail address")
        screen = SCREENS_DIR / "about-box.png"
        expect(display.screenshot(screen), "no screenshot could be taken")
        spread = display.region_spread(screen, (box_left, box_top, box_left + box_width, box_top + box_height))
        expect(spread >= 0.02, f"the about box's part of {screen.name} is blank")
        display.run("xdotool", "key", "Return")  # its OK button
        expect(wait_until(lambda: not message_showing(session, "Quillora Summit"), 10), "the about box stayed open")
        expect(run_tool(session, E2ECOMMAND, "--client"), "the button window went away with the about box")


TRAY_MENU_ROWS = 6      # About, Settings, Shortcut Keys | Read Help File, web site | Exit
TRAY_MENU_SEPARATORS = 2


def read_help_file(session, work_dir):
    """The tray menu's "Read Help File" starts the system's help viewer on Quillora.chm beside the
    program: a window titled as the file comes up. Wine's viewer draws no page in the test prefix,
    which leaves out Wine's HTML engine; its window and title show which file it opened."""
    expect(HELP_FILE.exists(), f"{HELP_FILE.name} does not lie beside the program")
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]):
        close_help_viewers(session)
        point_at(session, 900, 700)  # the menu opens at the mouse, as over the notification area
        run_tool(session, E2ECOMMAND, "--tray-menu")
        menus = wait_until(lambda: open_menus(session), 10)
        expect(menus and len(menus) == 1, f"the tray menu did not open: {menus}")
        left, top, width, height = menus[0]
        separator = (height - MENU_FRAME - TRAY_MENU_ROWS * MENU_ROW) // TRAY_MENU_SEPARATORS
        row_y = top + MENU_FRAME // 2 + 3 * MENU_ROW + separator + MENU_ROW // 2
        display = Display(session)
        display.run("xdotool", "mousemove", str(left + width // 2), str(row_y))
        time.sleep(0.3)
        display.run("xdotool", "click", "1")
        viewers = wait_until(lambda: help_viewer_windows(session), 30)
        screen = SCREENS_DIR / "help-viewer.png"
        display.screenshot(screen)
        expect(viewers, "no help viewer came up for Quillora.chm")
        expect(not message_showing(session, "Unable to open the Quillora help file."),
               "the program says it cannot open the help file")
        close_help_viewers(session)
        expect(wait_until(lambda: not help_viewer_windows(session), 10), "the help viewer stayed")


def right_drag_reorders(session, work_dir):
    """A button dragged with the right mouse button onto another takes that one's place, the
    buttons between close up, and the data file keeps the new order."""
    data = ["--group", "Work", "--button", "One", "1", "--button", "Two", "2", "--button", "Three", "3"]
    with Quillora(session, data) as program:
        cell = button_height(session)
        (x, y), (_, to_y) = program.cell_centre(3, cell), program.cell_centre(1, cell)
        display = point_at(session, x, y)
        time.sleep(0.3)
        display.run("xdotool", "mousedown", "3")
        # Past the drag threshold first, then on in steps, as a hand moves.
        for step_y in range(y - 4, to_y - 1, -4):
            display.run("xdotool", "mousemove", str(x), str(step_y))
            time.sleep(0.02)
        display.run("xdotool", "mousemove", str(x), str(to_y))
        time.sleep(0.3)
        display.run("xdotool", "mouseup", "3")
        moved = wait_until(lambda: saved_groups(session).get("Work") == "Three=3|One=1|Two=2", 10)
        expect(moved, f"after the drag Work was saved as {saved_groups(session).get('Work')!r}")
        code, out, _ = session.run(E2ECOMMAND, "--menu", timeout=30)
        expect(code != 0 or not out.strip(), f"a drag that moved a button opened a menu: {out!r}")

DEFAULT_EXCLUDE = BIN_DIR / "DefaultExKeyFile.dat"
EXCLUDE_MENU = ["Delete", "Sort", "Load Defaults", "Cancel"]
SETTINGS_TAB_WIDTH = 60  # the "Settings" tab in the test display's font: "Exclude" lies right of it


def key_window(session):
    """The shortcut-key window's client area and its visible grids, each (left, top, width, height,
    inside width, columns' width, horizontal scroll bar)."""
    lines = run_tool(session, E2ECOMMAND, "--key-window").splitlines()
    client = tuple(int(part) for part in lines[0].split())
    grids = [tuple(int(part) for part in line.split()[1:]) for line in lines[1:] if line.startswith("grid ")]
    return client, grids


def expect_columns_fit(grids, which):
    expect(len(grids) == 1, f"{which}: visible grids {grids}")
    _, _, _, _, inside, columns, sideways = grids[0]
    expect(not sideways and columns <= inside,
           f"{which}: columns {columns} wide in {inside}, horizontal scroll bar {bool(sideways)}")
    expect(columns >= inside - 2, f"{which}: columns {columns} wide leave a gap in {inside}")


def shortcut_key_window(session, work_dir):
    """A first start takes the exclude list that lies beside the program. In the Shortcut Keys
    window the function list tells of its menu when the pointer rests on it, the columns fit without
    a horizontal scroll bar, the exclude list's menu opens at the pointer, and its Load Defaults puts
    the default list back in place of the user's."""
    expect(DEFAULT_EXCLUDE.exists(), f"{DEFAULT_EXCLUDE.name} does not lie beside the program")
    defaults = DEFAULT_EXCLUDE.read_bytes()
    expect(b"<CTRL>C=579,0" in defaults, f"the default exclude list keeps Ctrl+C free: {defaults!r}")
    with Quillora(session):
        wait_until(lambda: help_viewer_windows(session), 30)  # a first start opens the help file
        close_help_viewers(session)
    excluded = data_dir(session) / "ExKeyFile.dat"
    saved = excluded.read_bytes() if excluded.exists() else b""
    expect(saved == defaults, f"after a first start ExKeyFile.dat holds {saved!r}, not the default list")

    excluded.write_bytes(b"<CTRL><SHIFT>Q=1617,1\r\n")  # the user's own list, without the defaults
    with Quillora(session, keep_data=True) as program:
        open_button_menu(session, program, 1, button_height(session))
        choose_menu_item(session, BUTTON_MENU, "Shortcut Keys")
        client, grids = key_window(session)
        expect_columns_fit(grids, "the function list")
        left, top, width, height = grids[0][:4]
        point_at(session, left + width // 3, top + height // 2)
        expect(wait_until(lambda: shown_hint(session), 5), "no hint while the pointer rests on the function list")
        display = Display(session)
        expect(display.screenshot(SCREENS_DIR / "shortcut-keys.png"), "no screenshot could be taken")

        click(session, client[0] + SETTINGS_TAB_WIDTH + 25, client[1] + 10)  # the "Exclude" tab
        time.sleep(0.5)
        _, grids = key_window(session)
        expect_columns_fit(grids, "the exclude list")
        pointer = (left + width // 2, top + 40)
        click(session, *pointer, button="3")
        menus = wait_until(lambda: open_menus(session), 10)
        expect(menus and len(menus) == 1, f"the exclude list's menu did not open: {menus}")
        expect(abs(menus[0][0] - pointer[0]) <= 2 and abs(menus[0][1] - pointer[1]) <= 2,
               f"the menu opened at {menus[0][:2]}, the pointer was at {pointer}")
        choose_menu_item(session, EXCLUDE_MENU, "Load Defaults")
        answer_yes(session, "Are you sure you want to load the default exclude shortcut keys list?")
        time.sleep(0.5)
        expect(display.screenshot(SCREENS_DIR / "shortcut-keys-exclude.png"), "no screenshot could be taken")
        run_tool(session, E2ECOMMAND, "--dialog-text", "Update Key")  # closes the window
        time.sleep(0.5)
    saved = excluded.read_bytes()
    expect(saved == defaults, f"after Load Defaults ExKeyFile.dat holds {saved!r}, not the default list")


CTRL_ALT_S = 3 * 256 + ord("S")


SEARCH_DATA = ["--group", "Work", "--button", "One", "1",
               "--group", "Mail", "--button", "Signature", "Kind regards{Enter}", "--button", "Other", "x"]


def search_for_regards(session):
    """Opens the search window with its hot key and types a word that one button's text holds;
    answers the display and whether the window found that button."""
    display = Display(session)
    display.run("xdotool", "key", "ctrl+alt+s")
    expect(wait_until(lambda: message_showing(session, "0 Buttons Found"), 15), "the search window did not open")
    # The user's eyes go to the window: a click on its caption (the X server gives the keys to
    # the window under the user's hand); the search box has the focus inside it.
    left, top, width, _ = (int(part) for part in run_tool(session, E2ECOMMAND, "--window-of", "Buttons Found").split())
    click(session, left + width // 2, top + 6)
    time.sleep(0.5)
    display.run("xdotool", "type", "--delay", "60", "regards")
    return display, wait_until(lambda: message_showing(session, "1 Button Found"), 10)


def search_and_click(session, work_dir):
    """The search hot key opens the search window; a word typed in its box lists the button that
    holds it, and the Control key types that button into the program the user was working in once
    the key is up again."""
    with Quillora(session, SEARCH_DATA, key_file(("0,6", CTRL_ALT_S))), \
            TargetRun(session, work_dir, "bw-search") as run:
        focus_target(session, run)
        display, found = search_for_regards(session)
        expect(display.screenshot(SCREENS_DIR / "search-window.png"), "no screenshot could be taken")
        expect(found, "the search found no button")
        # Control held a moment longer types nothing meanwhile, and no Ctrl+letters once it is up.
        display.run("xdotool", "keydown", "ctrl")
        time.sleep(1.5)
        held = typed(run)
        display.run("xdotool", "keyup", "ctrl")
        expect(held == b"", f"typed while Control was held: {held!r}")
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        expect(not message_showing(session, "1 Button Found"), "the search window stayed open after Click")
        text = close_target(run)
    expect(text == b"Kind regards\r\n", f"arrived {text!r}")


def window_controls(session, text):
    """The visible controls of the program's window that shows text: (class, left, top, width, height,
    line height, caption) each, in the order they were made."""
    out = run_tool(session, E2ECOMMAND, "--controls", text)
    controls = []
    for line in out.splitlines():
        parts = line.split(" ", 6)
        if len(parts) >= 6:
            controls.append((parts[0], *(int(part) for part in parts[1:6]), parts[6] if len(parts) == 7 else ""))
    return controls


def click_control(session, text, caption):
    """A real click in the middle of the control of that caption in the window that shows text."""
    found = [c for c in window_controls(session, text) if c[6] == caption]
    expect(found, f"no control {caption!r} in the window showing {text!r}")
    _, left, top, width, height, _, _ = found[0]
    display = point_at(session, left + width // 2, top + height // 2)
    time.sleep(0.3)
    display.run("xdotool", "click", "1")


def search_click_button(session, work_dir):
    """A word typed in the search window finds its button, and a real click on Click types the button's
    text into the program the user was working in."""
    with Quillora(session, SEARCH_DATA, key_file(("0,6", CTRL_ALT_S))), \
            TargetRun(session, work_dir, "bw-search-click") as run:
        focus_target(session, run)
        _, found = search_for_regards(session)
        expect(found, "the search found no button")
        click_control(session, "1 Button Found", "Click")
        wait_until(lambda: typed(run).endswith(b"\r"), ARRIVE_TIMEOUT)
        expect(not message_showing(session, "1 Button Found"), "the search window stayed open after Click")
        text = close_target(run)
    expect(text == b"Kind regards\r\n", f"arrived {text!r}")


@dataclass
class ButtonWindowCase:
    name: str
    run: object


CASES = [
    ButtonWindowCase("first start makes the data folder with the example group and shows the window; a click on "
                     "the example button types its text into the window that had the focus", first_start),
    ButtonWindowCase("a second start with GROUP CAPTION types that button and ends", command_line_press),
    ButtonWindowCase("a real mouse click on a button types into the program that had the focus", mouse_click),
    ButtonWindowCase("a second click during a long delay stops the run", second_click_stops),
    ButtonWindowCase("after a run that ends in an error the next click types its button", failed_run_ends),
    ButtonWindowCase("the group selector's list shows another group, whose button then types", group_switch),
    ButtonWindowCase("with 300 groups the group list drops down 25 rows at a time with a scroll bar, as wide as "
                     "the longest name; End, the wheel, Up and Enter show the group chosen", many_groups_list),
    ButtonWindowCase("a command-line press into a locked group is refused and types nothing", locked_group_refused),
    ButtonWindowCase("an automatic window watch types once when its window comes to the front", window_watch),
    ButtonWindowCase("the hook library reports one key-down and one key-up, in order", hook_reports_key),
    ButtonWindowCase("{SUB group,button} types another button's text in the middle of a run", sub_button_mid_run),
    ButtonWindowCase("a {LIST} opens at the mouse; Down and Enter type its second entry", list_at_mouse),
    ButtonWindowCase("the button window reopens where it was left", window_reopens_where_left),
    ButtonWindowCase("the end of the Windows session writes what changed and ends the process", session_end_saves),
    ButtonWindowCase("system hot keys typed on the keyboard hide the button window and show it again", system_hot_keys),
    ButtonWindowCase("a button's hot key types its text into the program that has the focus", button_hot_key),
    ButtonWindowCase("a button whose text sends its own hot key types once", own_hot_key_runs_once),
    ButtonWindowCase("a key another program holds at start is kept in KeyFile.dat by the exit save",
                     key_held_elsewhere),
    ButtonWindowCase("a phrase typed into the target is offered in a hint; Ctrl released alone replaces it with "
                     "the button's text", phrase_replaced),
    ButtonWindowCase("a text copied with Ctrl+C in the target becomes the clipboard group's entry; a click on it "
                     "pastes it back exactly", clipboard_group),
    ButtonWindowCase("the system menu's RollUp leaves the group-name bar and the same command brings the group "
                     "back; a double click on the caption does the same", roll_up_and_back),
    ButtonWindowCase("system command 1006 hides the shown window and shows the hidden one", show_command_toggles),
    ButtonWindowCase("Manual Fade In/Out fades the window to its level; a press on the caption or the command "
                     "again makes it opaque", manual_fade),
    ButtonWindowCase("the exit command saves and ends the process; a rolled-up window comes back rolled up",
                     exit_keeps_roll_up),
    ButtonWindowCase("the button menu's Delete removes a button and Copy to Group copies one; the next start shows "
                     "the groups as they were left", button_menu_commands),
    ButtonWindowCase("a right-drag of a button onto another moves it there and the order is saved",
                     right_drag_reorders),
    ButtonWindowCase("the tray menu's About Quillora opens the about box centred on the screen", about_box),
    ButtonWindowCase("the tray menu's Read Help File starts the system's help viewer on the help file beside the "
                     "program", read_help_file),
    ButtonWindowCase("a group exported to a group file, deleted and handed to a second start comes back with its "
                     "buttons, and a button types as before", group_file_round_trip),
    ButtonWindowCase("a first start has the default exclude list; the Shortcut Keys window shows its hint and "
                     "whole columns, and the exclude list's menu opens at the pointer and loads the defaults",
                     shortcut_key_window),
    ButtonWindowCase("the search hot key opens the search window; a typed word finds its button and the Control "
                     "key, held a moment, types it into the program that had the focus once it is up",
                     search_and_click),
    ButtonWindowCase("a word typed in the search window finds its button and a click on Click types it into the "
                     "program that had the focus", search_click_button),
]


def run_button_window_cases(session, work_dir, report):
    """Runs the cases; report(name, failures) prints each result."""
    from editwindow import CASES as EDIT_WINDOW_CASES  # its cases use the helpers above
    from exchangecases import CASES as EXCHANGE_CASES
    from hookdelay import CASES as HOOK_DELAY_CASES
    from settingswindow import CASES as SETTINGS_WINDOW_CASES
    from userfiles import CASES as USER_FILE_CASES

    missing = [name for name in REQUIRED if not (BIN_DIR / name).exists()]
    only = os.environ.get("QLR_E2E_ONLY", "")
    for case in CASES + HOOK_DELAY_CASES + EDIT_WINDOW_CASES + USER_FILE_CASES + EXCHANGE_CASES + \
            SETTINGS_WINDOW_CASES:
        if only and only.lower() not in case.name.lower():
            continue
        if missing:
            report(case.name, ["not built: " + ", ".join(missing)])
            continue
        try:
            case.run(session, work_dir)
            failures = []
        except CaseFailure as failure:
            failures = [str(failure)]
        except Exception as error:  # a fault of the harness counts against the case, never hangs it
            failures = [harness_error(error)]
        report(case.name, failures)
