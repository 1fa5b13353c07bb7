"""End-to-end cases of the gallery's shell window (tools/uiprobe/ShellGallery.cpp): the tray icon
and its balloon as the notification area answered, two files dropped on the window's label as one
drop, the window's own commands in its window menu chosen by keyboard, and a click and a menu choice
on the tray icon; then the file and folder pickers, answered by keyboard."""
import time

from dialogs import SCREENS_DIR, UIPROBE, Display, read_fields
from winesession import harness_error, wait_until, windows_path

DROPPED = "C:\\Notes\\first.txt|C:\\Tools\\run, fast.exe"


# Where Wine's own notification area (a small window at the top left, without a taskbar) shows the
# first icon, from the window's top-left corner.
TRAY_WINDOW = "Wine System Tray"
FIRST_ICON = (12, 32)
COUNT_ITEM = (20, 38)  # from the icon, in the menu that opens at the icon


def _click_tray_icon(gallery, button="1", offset=(0, 0)):
    display = gallery.display
    found = display.run("xdotool", "search", "--name", "^" + TRAY_WINDOW + "$").stdout.split()
    if not found:
        return [f"no window {TRAY_WINDOW!r}"]
    geometry = display.run("xdotool", "getwindowgeometry", "--shell", found[0]).stdout
    place = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
    x, y = int(place["X"]) + FIRST_ICON[0] + offset[0], int(place["Y"]) + FIRST_ICON[1] + offset[1]
    # Not --sync: the pointer may rest there already from the last click, and would never "move".
    display.run("xdotool", "mousemove", str(x), str(y), "sleep", "0.2", "click", button)
    return []


def check_shell(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-shell.png")
    failures = gallery.wait_state({"trayadded": "1", "balloon": "1", "trayshown": "1"})
    report("gallery: the tray icon is added and its balloon shown", failures)

    # The menu opens on its first item, the gallery's own command.
    gallery.display.send("key", "alt+space")
    gallery.display.screenshot(SCREENS_DIR / "gallery-shell-menu.png")
    gallery.display.send("key", "Return")
    failures = gallery.wait_state({"syscommand": "1000", "syscommands": "1"})
    gallery.display.send("key", "alt+space")
    gallery.display.send("key", "Down")
    gallery.display.send("key", "Return")  # greyed: not chosen
    gallery.display.send("key", "Escape")
    gallery.display.send("key", "alt+space")
    gallery.display.send("key", "Return")
    failures += gallery.wait_state({"syscommand": "1000", "syscommands": "2"})
    report("gallery: the window menu's own command is chosen by keyboard; a greyed one is not", failures)

    failures = gallery.wait_state({"drops": "1", "dropped": DROPPED, "droptarget": "CatName"})
    report("gallery: two files posted as one drop reach the form with the label under the point", failures)

    # Last: the clicks on the tray leave the X focus on the program's hidden window.
    failures = _click_tray_icon(gallery)
    failures += gallery.wait_state({"trayclicks": "1"})
    if not failures:
        failures += _click_tray_icon(gallery, button="3")
        gallery.display.screenshot(SCREENS_DIR / "gallery-shell-traymenu.png")
        # The menu's last item, "Count", lies below the checked item and the separator; the hidden
        # item takes no room.
        failures += _click_tray_icon(gallery, offset=COUNT_ITEM)
        failures += gallery.wait_state({"menuchoices": "1", "hiddenchosen": "0"})
    report("gallery: a click on the tray icon reaches the program and a right click opens its menu", failures)


PICKER_TIMEOUT = 30
ANSWER_TIMEOUT = 20


def _pick(session, work_dir, name, caption, args, keys, settle):
    """Opens one picker through uiprobe, sends the keys to it and answers what it wrote (or the failures)."""
    display = Display(session)
    result = work_dir / f"pick-{name}.result"
    result.unlink(missing_ok=True)
    probe = session.start(UIPROBE, windows_path(result), "pick", *args)
    try:
        if not wait_until(lambda: display.focus_window(caption), PICKER_TIMEOUT, interval=0.3):
            return None, [f"no window {caption!r} within {PICKER_TIMEOUT} s"]
        time.sleep(settle)  # the picker fills its lists after it shows
        display.screenshot(SCREENS_DIR / f"pick-{name}.png")
        for key in keys:
            display.send("key", key)
        session.stop(probe, timeout=ANSWER_TIMEOUT)
        if not result.exists():
            return None, ["no answer was written"]
        return read_fields(result), []
    finally:
        if probe.poll() is None:
            session.stop(probe, timeout=0)


def _expect(answer, wanted):
    return [f"{k}={answer.get(k)!r}, expected {v!r}" for k, v in wanted.items() if answer.get(k) != v]


def run_picker_cases(session, work_dir, report):
    """The pickers' cases; report(name, failures) prints one line each."""
    # A short path on the prefix's own drive: the folder tree opens down to it quickly.
    folder = session.prefix / "drive_c" / "pick"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "marker.txt").write_text("marker")
    at = "C:\\pick"
    save, open_, browse = "Export Quillora Group File", "Import Quillora Group File", "Browse for Folder"
    cases = [
        ("picker: the save dialog opens in its folder with the proposed name; Enter takes it",
         "save", save, ["save", at, "Work.qgf"], ["Return"],
         {"result": "1", "file": at + "\\Work.qgf", "filterindex": "1"}),
        ("picker: another file type gives the shown name that type's extension",
         "save-type", save, ["save", at, "Work.qgf"], ["Tab", "Down", "Return"],
         {"result": "1", "file": at + "\\Work.csv", "filterindex": "2"}),
        ("picker: Escape in the open dialog chooses nothing",
         "open-cancel", open_, ["open", at, ""], ["Escape"], {"result": "0", "file": ""}),
        ("picker: the folder picker opens on its start folder with the note for it; Enter takes it",
         "folder", browse, ["folder", at], ["Return"],
         {"result": "1", "folder": at, "note": "This folder holds the marker"}),
    ]
    for title, name, caption, args, keys, wanted in cases:
        try:
            # The folder tree reads the whole way down to the start folder first.
            settle = 3 if caption == browse else 0.5
            answer, failures = _pick(session, work_dir, name, caption, args, keys, settle)
            if answer is not None:
                failures = _expect(answer, wanted)
        except Exception as error:  # a fault of the harness counts against the case, never hangs it
            failures = [harness_error(error)]
        report(title, failures)
