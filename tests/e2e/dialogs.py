"""End-to-end cases of the shared dialogs. For each case an e2etarget.exe window is the foreground
window and the mouse rests at a given point; uiprobe.exe opens one dialog. Checked: the dialog
opens where the placement rules put it for that cursor, stays on top of every window, takes the
foreground and is not covered; a screenshot of it (build/e2e/screens/) is not blank; and the keys
sent to it give the right answer.
"""
import subprocess
from dataclasses import dataclass, field

from target import BIN_DIR, BUILD_DIR, TargetRun
from winesession import harness_error, wait_until, windows_path

UIPROBE = BIN_DIR / "uiprobe.exe"
SCREENS_DIR = BUILD_DIR / "e2e" / "screens"
SHOWN_TIMEOUT = 30
ANSWER_TIMEOUT = 20
MARGIN = 10  # the message box keeps this far inside the work area


@dataclass
class DialogCase:
    name: str
    probe: list                 # uiprobe's arguments after the result file
    cursor: tuple               # where the mouse rests when the dialog opens; negative x: from the right edge
    keys: list                  # ("key", "Return"), ("type", "text") or ("shot", name): sent in order
    answer: dict                # what the result file must hold
    place: str                  # "cursor_above", "cursor_below" or "centred"
    checks: list = field(default_factory=list)  # functions(shown) -> error text or None


def right_edge_inside_work_area(shown):
    _, _, right, _ = shown["bounds"]
    work_right = shown["workarea"][2]
    if right != work_right - MARGIN:
        return f"right edge {right}, expected {work_right - MARGIN} (10 pixels inside the work area)"
    return None


CASES = [
    DialogCase("message: Enter gives the default button (Yes)",
               ["message", "confirmation", "yes,no,cancel", r"Do you want to save the group?\n\nIt has changed."],
               (300, 300), [("key", "Return")], {"result": "6"}, "cursor_above"),
    DialogCase("message: Escape gives Cancel",
               ["message", "warning", "ok,cancel", "The file could not be found."],
               (400, 250), [("key", "Escape")], {"result": "2"}, "cursor_above"),
    DialogCase("message at the right edge: Escape on Yes/No gives No",
               ["message", "error", "yes,no", "Delete the group?"],
               (-4, 300), [("key", "Escape")], {"result": "7"}, "cursor_above",
               [right_edge_inside_work_area]),
    DialogCase("masked query: typed text and Enter",
               ["query", "Password", "Enter the password:", ""],
               (200, 200), [("type", "s3cret"), ("shot", "masked"), ("key", "Return")],
               {"result": "1", "text": "s3cret"}, "centred"),
    DialogCase("query at the cursor: typing replaces the text, Enter is not typed",
               ["querypos", "Rename Group", "New group name:", "Old name"],
               (300, 200), [("type", "Letters"), ("key", "Return")], {"result": "1", "text": "Letters"},
               "cursor_below"),
    DialogCase("query at the cursor: Escape leaves the text",
               ["querypos", "Rename Group", "New group name:", "Old name"],
               (350, 380), [("type", "Other"), ("key", "Escape")], {"result": "0", "text": "Old name"},
               "cursor_below"),
    DialogCase("query with a check box: Space on the check box, then Enter in the edit box",
               ["checkpos", "Monitor Window", "Window title to monitor:", "Exact title", "", "0"],
               (300, 300),
               [("type", "Notepad"), ("key", "Tab"), ("key", "space"), ("key", "shift+Tab"), ("key", "Return")],
               {"result": "1", "text": "Notepad", "checked": "1"}, "cursor_above"),
    DialogCase("selection list: Down and Enter choose the second line",
               ["list", "Greeting", "0", "1", "Hello", "Good morning", "Regards"],
               (300, 250), [("key", "Down"), ("key", "Return")],
               {"result": "1", "selection": "Good morning", "selected": "1"}, "cursor_below"),
    DialogCase("selection list: Escape gives Abort",
               ["list", "Select", "0", "1", "a", "b"],
               (500, 300), [("key", "Escape")], {"result": "3", "selection": ""}, "cursor_below"),
]


def read_fields(path):
    fields = {}
    for line in path.read_text(encoding="latin-1").splitlines():
        key, _, value = line.partition("=")
        fields[key] = value
    return fields


def parse_shown(path):
    shown = read_fields(path)
    for key in ("bounds", "cursor", "monitor", "workarea"):
        shown[key] = tuple(int(part) for part in shown[key].split(","))
    return shown


def expected_origin(place, shown):
    """Where the placement rules put the dialog for the cursor of the shown file."""
    left, top, right, bottom = shown["bounds"]
    width, height = right - left, bottom - top
    x, y = shown["cursor"]
    ml, mt, mr, mb = shown["monitor"]
    if place == "centred":
        return (ml + (mr - ml - width) // 2, mt + (mb - mt - height) // 2)
    if place == "cursor_above":
        wl, wt, wr, wb = shown["workarea"]
        at_x, at_y = x - width // 2, y - height + 10
        if at_x + width > wr:
            at_x = wr - width - MARGIN
        elif at_x < wl:
            at_x = wl + MARGIN
        if at_y + height > wb:
            at_y = wb - height - MARGIN
        elif at_y < wt:
            at_y = wt + MARGIN
        return (at_x, at_y)
    # cursor_below: the query steps 100 pixels aside from its own centred place.
    centred_x, centred_y = ml + (mr - ml - width) // 2, mt + (mb - mt - height) // 2
    if shown.get("class") == "TInputForm" and centred_x <= x < centred_x + width and centred_y <= y < centred_y + height:
        x += 100
    at_x, at_y = x - width // 2, y - 10
    at_x, at_y = max(at_x, ml), max(at_y, mt)
    at_x, at_y = min(at_x, mr - width), min(at_y, mb - height)
    return (at_x, at_y)


class Display:
    """xdotool and import on the session's X display."""

    def __init__(self, session):
        self.env = session.env

    def run(self, *command, timeout=15):
        return subprocess.run(list(command), env=self.env, timeout=timeout, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def resolve(self, point):
        """The point on the screen; a negative x counts from the right edge."""
        x, y = point
        if x < 0:
            width = int(self.run("xdotool", "getdisplaygeometry").stdout.split()[0])
            x += width
        return (x, y)

    def move_mouse(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y))

    def focus_window(self, caption):
        # Wine's windows take X input only while one of them has the X focus.
        found = self.run("xdotool", "search", "--name", "^" + caption.replace("[", r"\[") + "$")
        ids = found.stdout.split()
        if not ids:
            return False
        self.run("xdotool", "windowfocus", "--sync", ids[0])
        return True

    def send(self, kind, value):
        if kind == "type":
            self.run("xdotool", "type", "--delay", "60", value, timeout=60)
        else:
            self.run("xdotool", "key", value)

    def screenshot(self, path):
        path.parent.mkdir(parents=True, exist_ok=True)
        return self.run("import", "-window", "root", str(path), timeout=30).returncode == 0

    def region_spread(self, path, bounds):
        """Standard deviation of the pixels inside bounds (0: one flat colour)."""
        left, top, right, bottom = bounds
        geometry = f"{right - left}x{bottom - top}+{left}+{top}"
        out = self.run("convert", str(path), "-crop", geometry, "+repage", "-colorspace", "Gray",
                       "-format", "%[fx:standard_deviation]", "info:", timeout=30).stdout.strip()
        try:
            return float(out)
        except ValueError:
            return 0.0


def screen_name(case_number, case):
    slug = "".join(ch if ch.isalnum() else "-" for ch in case.probe[0] + "-" + case.name.split(":")[-1].strip())
    return f"dialog{case_number:02d}-{slug.strip('-').lower()[:48]}.png"


def check_dialog_case(session, work_dir, number, case):
    display = Display(session)
    failures = []
    result_path = work_dir / f"dialog{number:02d}.result"
    shown_path = work_dir / f"dialog{number:02d}.result.shown"
    for stale in (result_path, shown_path):
        stale.unlink(missing_ok=True)
    with TargetRun(session, work_dir, f"dialog{number:02d}") as target:
        cursor = display.resolve(case.cursor)
        display.move_mouse(*cursor)
        probe = session.start(UIPROBE, windows_path(result_path), *case.probe)
        try:
            if not wait_until(lambda: shown_path.exists() and "uncovered=" in shown_path.read_text(), SHOWN_TIMEOUT):
                return [f"the dialog did not come up within {SHOWN_TIMEOUT} s"]
            shown = parse_shown(shown_path)
            if shown["cursor"] != cursor:
                failures.append(f"the dialog saw the cursor at {shown['cursor']}, it rests at {cursor}")
            origin = shown["bounds"][:2]
            expected = expected_origin(case.place, shown)
            if origin != expected:
                failures.append(f"opened at {origin}, the placement rules give {expected}")
            for flag, meaning in (("topmost", "stays on top"), ("foreground", "is in the foreground"),
                                  ("uncovered", "is not covered by another window")):
                if shown.get(flag) != "1":
                    failures.append(f"the dialog {meaning}: no")
            for check in case.checks:
                if problem := check(shown):
                    failures.append(problem)
            screen = SCREENS_DIR / screen_name(number, case)
            if not display.screenshot(screen):
                failures.append("no screenshot could be taken")
            elif display.region_spread(screen, shown["bounds"]) < 0.02:
                failures.append(f"the dialog's part of {screen.name} is blank")
            if not display.focus_window(shown["caption"]):
                failures.append(f"no X window titled {shown['caption']!r}")
            for kind, value in case.keys:
                if kind == "shot":
                    display.screenshot(screen.with_name(screen.stem + "-" + value + ".png"))
                else:
                    display.send(kind, value)
            session.stop(probe, timeout=ANSWER_TIMEOUT)
            if probe.returncode != 0:
                failures.append(f"uiprobe ended with exit code {probe.returncode}")
            if not result_path.exists():
                failures.append("no answer was written")
            else:
                answer = read_fields(result_path)
                for key, value in case.answer.items():
                    if answer.get(key) != value:
                        failures.append(f"{key}={answer.get(key)!r}, expected {value!r}")
        finally:
            if probe.poll() is None:
                session.stop(probe, timeout=0)
        target.close()
    return failures


def run_dialog_cases(session, work_dir, report):
    """Runs every dialog case; report(name, failures) prints one line each."""
    if not UIPROBE.exists():
        report("dialogs", ["uiprobe.exe is not built"])
        return
    for number, case in enumerate(CASES, 1):
        try:
            failures = check_dialog_case(session, work_dir, number, case)
        except Exception as error:  # a fault of the harness counts against the case, never hangs it
            failures = [harness_error(error)]
        report("dialog " + case.name, failures)
    try:
        failures = check_grid_lifecycle(session, work_dir)
    except Exception as error:  # a fault of the harness counts against the case, never hangs it
        failures = [harness_error(error)]
    report("grids: a window with a string grid and a list view opened and closed 100 times leaves the process's "
           "GDI and USER object counts where they were", failures)


GRID_ROUNDS = 100


def check_grid_lifecycle(session, work_dir):
    """Each Windows object of the grids has one owner that frees it once. Wine answers 0 for the
    process's object counts (and checks the handles it is given), so what this shows there is that a
    hundred rounds run through; on Windows the counts must not grow."""
    result_path = work_dir / "grid-lifecycle.result"
    result_path.unlink(missing_ok=True)
    probe = session.start(UIPROBE, windows_path(result_path), "grid-lifecycle", str(GRID_ROUNDS))
    try:
        session.stop(probe, timeout=120)
    finally:
        if probe.poll() is None:
            session.stop(probe, timeout=0)
    if not result_path.exists():
        return [f"uiprobe wrote no result (exit code {probe.returncode})"]
    fields = read_fields(result_path)
    failures = []
    for kind in ("gdi", "user"):
        before, _, after = fields.get(kind, "0,0").partition(",")
        if int(after) > int(before):
            failures.append(f"{kind.upper()} objects grew from {before} to {after} over {GRID_ROUNDS} rounds")
    return failures
