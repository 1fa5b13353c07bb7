"""End-to-end cases of the widget gallery: uiprobe.exe shows one window per family of controls
(tools/uiprobe/Gallery.cpp), the cases drive it with real keys and clicks, and read back the state
that the probe writes every 100 ms. Screenshots of each window go to build/e2e/screens/."""
import time

from dialogs import SCREENS_DIR, UIPROBE, Display, read_fields
from shellcases import check_shell, run_picker_cases
import gallery_colours
import gallery_edits
import gallery_memo
import gallery_password
from winesession import harness_error, wait_until, windows_path

SHOWN_TIMEOUT = 30
DOUBLE_CLICK_TIME = 0.6
STATE_TIMEOUT = 10

MEMO_START = "Dear {Key}\\r\\nThe & sign, a\ttab and a long line that wraps at the memo's edge."


def _point(shown, name):
    x, y = shown[name].split(",")
    return int(x), int(y)


class Gallery:
    """One gallery window of uiprobe, its state file and the display it is on."""

    def __init__(self, session, work_dir, family):
        self.session = session
        self.display = Display(session)
        self.result = work_dir / f"gallery-{family}.result"
        self.shown_path = work_dir / f"gallery-{family}.result.shown"
        for stale in (self.result, self.shown_path):
            stale.unlink(missing_ok=True)
        self.probe = session.start(UIPROBE, windows_path(self.result), "gallery", family)
        self.shown = None

    def wait_shown(self):
        # The probe writes the file whole (a rename), once the window is up.
        if not wait_until(self.shown_path.exists, SHOWN_TIMEOUT):
            return False
        self.shown = read_fields(self.shown_path)
        return self.display.focus_window(self.shown["caption"])

    def state(self):
        try:
            return read_fields(self.result)
        except OSError:
            return {}

    def wait_state(self, wanted):
        """Waits until the state holds every wanted field; answers the failures (empty: it does)."""
        if wait_until(lambda: all(self.state().get(k) == v for k, v in wanted.items()), STATE_TIMEOUT):
            return []
        state = self.state()
        return [f"{k}={state.get(k)!r}, expected {v!r}" for k, v in wanted.items() if state.get(k) != v]

    def click(self, name, button="1"):
        x, y = _point(self.shown, name)
        # A synchronous move to where the pointer already is waits for a motion that never comes.
        if self.display.run("xdotool", "getmouselocation").stdout.split()[:2] != [f"x:{x}", f"y:{y}"]:
            self.display.move_mouse(x, y)
        self.display.run("xdotool", "click", button)

    def click_right(self, name):
        self.click(name, button="3")

    def drag(self, start, end):
        """Presses at one point, moves in steps past the drag threshold and lets go at the other."""
        (x0, y0), (x1, y1) = _point(self.shown, start), _point(self.shown, end)
        self.display.move_mouse(x0, y0)
        self.display.run("xdotool", "mousedown", "1")
        for step in range(1, 5):
            self.display.move_mouse(x0 + (x1 - x0) * step // 4, y0 + (y1 - y0) * step // 4 + (3 if step < 4 else 0))
        self.display.run("xdotool", "mouseup", "1")

    def close(self):
        self.session.stop(self.probe, timeout=0)


def check_pages(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-pages.png")
    failures = []
    gallery.display.send("key", "ctrl+Tab")
    failures += gallery.wait_state({"page": "1", "changes": "1"})
    gallery.click("tab2")
    failures += gallery.wait_state({"page": "2", "changes": "2"})
    gallery.display.send("key", "ctrl+shift+Tab")
    failures += gallery.wait_state({"page": "1", "changes": "3"})
    gallery.click("tab0")
    failures += gallery.wait_state({"page": "0", "changes": "4"})
    report("gallery: pages turn by Ctrl+Tab, Ctrl+Shift+Tab and by clicks on the tabs", failures)

    gallery.click("memo")
    gallery.display.send("key", "ctrl+End")
    gallery.display.send("type", "aXb")
    gallery.display.send("key", "shift+Left")
    gallery.display.send("key", "shift+Left")
    # Two characters typed, two selected back: the selection starts where the old text ended.
    start = len(MEMO_START.replace("\\r\\n", "\r\n"))
    failures = gallery.wait_state({"text": MEMO_START + "ab", "selstart": str(start), "sellength": "2",
                                   "swallowed": "1"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-pages-typed.png")
    report("gallery: typing into the memo reads back as text and selection; X is swallowed in key-down", failures)


def check_lists(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-lists.png")
    gallery.display.send("key", "Right")
    failures = gallery.wait_state({"expanded": "10", "selected": "Keys"})
    gallery.display.send("key", "Down")
    failures += gallery.wait_state({"selected": "{ENTER}"})
    report("gallery: a tree section opens by the Right key and Down selects its first item", failures)

    # Rows from the top: Keys, {ENTER}, {TAB}, {ESC}, Date & time.
    left, top = _point(gallery.shown, "treetop")
    height = int(gallery.shown["treerow"])
    failures = [] if height == 18 else [f"rows are {height} pixels high, expected 18"]

    def row_point(row):
        return left + 40, top + row * height + height // 2

    gallery.display.move_mouse(*row_point(2))
    gallery.display.run("xdotool", "click", "3")
    failures += gallery.wait_state({"selected": "{TAB}", "rightpressed": "{TAB}"})
    report("gallery: a right press on a tree item selects it before the tree's mouse event runs", failures)

    time.sleep(DOUBLE_CLICK_TIME)
    gallery.display.move_mouse(*row_point(3))
    gallery.display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
    failures = gallery.wait_state({"selected": "{ESC}", "doubleclicks": "1", "expanded": "10"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-lists-double-clicked.png")
    report("gallery: a double click on a tree item whose handler builds the items anew keeps the tree whole", failures)

    gallery.click("combo")
    gallery.display.screenshot(SCREENS_DIR / "gallery-lists-dropped.png")
    gallery.display.send("key", "Down")
    gallery.display.send("key", "Return")
    failures = gallery.wait_state({"combo": "1", "combotext": "Sky blue"})
    report("gallery: an owner-drawn combo item is chosen from the dropped list", failures)


def check_grids(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-grids.png")
    gallery.display.send("key", "Down")
    gallery.display.send("key", "Down")
    failures = gallery.wait_state({"keyrow": "2", "keyselections": "2", "keyid": "1,1"})
    gallery.display.send("key", "End")
    failures += gallery.wait_state({"keyrow": "19", "keyid": "2,16"})
    if int(gallery.state().get("keytop", "0")) <= 0:
        failures.append(f"the key grid did not scroll to its last row: top {gallery.state().get('keytop')}")
    report("gallery: the key grid's row moves by Down and End, scrolls, and reads its hidden id", failures)

    gallery.click("listcaption1")
    failures = gallery.wait_state({"listorder": "1,2 1,1 2,1 3,1", "listsort": "1+"})
    time.sleep(DOUBLE_CLICK_TIME)  # a second click, not a double click
    gallery.click("listcaption1")
    failures += gallery.wait_state({"listorder": "2,1 3,1 1,1 1,2", "listsort": "1-"})
    gallery.click("listcaption0")
    failures += gallery.wait_state({"listorder": "3,1 1,1 1,2 2,1", "listsort": "0+"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-grids-sorted.png")
    report("gallery: clicks on the list view's captions sort it, a second click the other way round", failures)

    gallery.click("listrow3")
    failures = gallery.wait_state({"listindex": "3", "listchanges": "1"})
    gallery.display.send("key", "Up")
    failures += gallery.wait_state({"listindex": "2", "listchanges": "2"})
    gallery.click("resultrow1")
    failures += gallery.wait_state({"resultrow": "2"})
    gallery.display.send("key", "Up")
    failures += gallery.wait_state({"resultrow": "1"})
    gallery.click("resultbelow")
    time.sleep(0.3)
    failures += gallery.wait_state({"resultrow": "1", "resultshown": "0"})
    report("gallery: a row of the list view and of the grid with a header is chosen by click and by keys; "
           "a click below the rows keeps it", failures)


def check_checks(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-checks.png")
    gallery.click("checkbox0")
    failures = gallery.wait_state({"ticks": "xx-x-", "clickchecks": "1", "columnindex": "0"})
    gallery.display.send("key", "space")
    failures += gallery.wait_state({"ticks": "-x-x-", "clickchecks": "2"})
    gallery.click("checkline1")
    failures += gallery.wait_state({"ticks": "-x-x-", "columnindex": "1", "clickchecks": "2"})
    gallery.display.send("key", "Down")
    failures += gallery.wait_state({"columns": "User name|Target window & app|Date|Times used|Last\tused",
                                    "ticks": "--xx-", "columnindex": "2"})
    report("gallery: a check list ticks by a click on the box and by Space; Down carries a line with its tick",
           failures)

    gallery.drag("group0", "group3")
    failures = gallery.wait_state({"groups": "Mail|Clipboard|Home & garden|Work|Games", "lastdrop": "0>3"})
    gallery.drag("group4", "group1")
    failures += gallery.wait_state({"groups": "Mail|Clipboard|Home & garden|Work|Games", "lastdrop": "0>3"})
    gallery.drag("group4", "group0")
    failures += gallery.wait_state({"groups": "Games|Mail|Clipboard|Home & garden|Work", "lastdrop": "4>0"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-checks-dragged.png")
    report("gallery: a dragged group lands on the line under the pointer; the clipboard line takes no drop",
           failures)

    gallery.click("group1")
    gallery.display.run("xdotool", "keydown", "ctrl")
    gallery.click("group3")
    gallery.display.run("xdotool", "keyup", "ctrl")
    failures = gallery.wait_state({"groupselection": "1,3"})
    gallery.click("favourite1")
    failures += gallery.wait_state({"favourite": "1"})
    report("gallery: Ctrl+click selects a second group; a coloured favourite line is chosen", failures)


FAMILIES = ([("pages", check_pages), ("lists", check_lists), ("shell", check_shell), ("grids", check_grids),
             ("checks", check_checks)] + gallery_edits.FAMILIES + gallery_memo.FAMILIES + gallery_colours.FAMILIES
             + gallery_password.FAMILIES)


def run_gallery_cases(session, work_dir, report):
    """Runs the gallery's cases, one window per family; report(name, failures) prints one line each."""
    if not UIPROBE.exists():
        report("gallery", ["uiprobe.exe is not built"])
        return
    for family, check in FAMILIES:
        gallery = Gallery(session, work_dir, family)
        try:
            if not gallery.wait_shown():
                report(f"gallery: {family}", [f"the window did not come up within {SHOWN_TIMEOUT} s"])
                continue
            check(gallery, report)
        except Exception as error:  # a fault of the harness counts against the case, never hangs it
            report(f"gallery: {family}", [harness_error(error)])
        finally:
            gallery.close()
    run_picker_cases(session, work_dir, report)
