"""Gallery cases of the edits, the choice controls and the splitter with the status bar: the
windows "edits", "choices" and "panels" of uiprobe (tools/uiprobe/GalleryEdits.cpp), driven by keys
and the mouse."""
from dialogs import SCREENS_DIR


def _xy(gallery, name, dx=0, dy=0):
    x, y = gallery.shown[name].split(",")
    return str(int(x) + dx), str(int(y) + dy)


def check_edits(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-edits.png")
    gallery.display.send("type", "Hello & bye")
    failures = gallery.wait_state({"name": "Hello & bye"})
    report("gallery: typing replaces the labelled edit's selected text, \"&\" included", failures)

    # The label's letter focuses the spin edit with its text selected; 99 is above the range.
    gallery.display.send("key", "alt+t")
    gallery.display.send("type", "9x9")
    failures = gallery.wait_state({"focus": "FadeTime", "fadetext": "99", "fade": "60"})
    gallery.display.send("key", "Tab")
    failures += gallery.wait_state({"focus": "PasswordBox", "fadetext": "60", "fade": "60"})
    gallery.display.send("key", "shift+Tab")
    gallery.display.send("key", "Down")
    gallery.display.send("key", "Down")
    failures += gallery.wait_state({"fade": "58", "fadetext": "58"})
    gallery.click("fadeup")
    failures += gallery.wait_state({"fade": "59", "fadechanges": "5"})
    report("gallery: a spin edit takes digits only, clamps to its range and steps by keys and arrows", failures)

    gallery.display.send("key", "Tab")
    gallery.display.send("type", "pa&ss")
    failures = gallery.wait_state({"password": "pa&ss"})
    gallery.click("shortkey")
    gallery.display.send("type", "zz")
    failures += gallery.wait_state({"focus": "ShortKey", "shortkey": "Ctrl+Alt+K"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-edits-typed.png")
    report("gallery: a masked edit keeps what is typed, a read-only one takes nothing", failures)

    gallery.click("timehours")
    gallery.display.send("key", "Up")
    failures = gallery.wait_state({"timechanges": "1", "time": "13:00", "date": "2026-12-17"})
    report("gallery: the time picker's hour goes up by the Up key and reports the change", failures)


def check_choices(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-choices.png")
    gallery.click("radio2")
    failures = gallery.wait_state({"radio": "2", "radiochanges": "1"})
    gallery.display.send("key", "Up")
    failures += gallery.wait_state({"radio": "1", "radiochanges": "2", "focus": "ActivationKeyItem1"})
    gallery.display.send("key", "alt+c")
    failures += gallery.wait_state({"radio": "0", "radiochanges": "3"})
    gallery.display.send("key", "alt+m")
    failures += gallery.wait_state({"monitor": "1"})
    report("gallery: a radio item is checked by a click, the arrow keys and its letter", failures)

    # Never the same point twice in a row: a move to where the pointer is would wait for ever.
    for name in ("centre", "bold", "arrow", "bold", "right", "bold"):
        gallery.click(name)
    failures = gallery.wait_state({"down": "RB", "arrowclicks": "1", "focus": "Monitor"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-choices-down.png")
    report("gallery: speed buttons go down in their group, toggle, and never take the focus", failures)

    gallery.click("showall")
    failures = gallery.wait_state({"sharelinks": "1"})
    gallery.display.send("key", "Return")
    failures += gallery.wait_state({"sharelinks": "2"})
    gallery.click("options")
    failures += gallery.wait_state({"optionlinks": "1"})
    report("gallery: links follow a click and Enter, inside a group box and on the form", failures)


def check_panels(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-panels.png")
    failures = []
    for point, hint in (("list", "Special functions: double click to insert"), ("text", "Text to be typed")):
        gallery.display.move_mouse(*_xy(gallery, point))
        failures += gallery.wait_state({"hint": hint})
    report("gallery: the status bar shows the hint of the control under the pointer", failures)

    start = gallery.state()
    left, right = int(start["left"]), int(start["right"])
    minimum = int(gallery.shown["scale"])
    x, y = _xy(gallery, "splitter")
    gallery.display.run("xdotool", "mousemove", "--sync", x, y, "mousedown", "1",
                        "mousemove", "--sync", *_xy(gallery, "splitter", 30), "mousemove", "--sync",
                        *_xy(gallery, "splitter", 60), "mouseup", "1")
    failures = gallery.wait_state({"left": str(left + 60), "right": str(right - 60), "moves": "1"})
    gallery.display.screenshot(SCREENS_DIR / "gallery-panels-dragged.png")
    # The pointer rests where the last drag ended: the next one starts just below it.
    x, y = _xy(gallery, "splitter", 60, 2)
    gallery.display.run("xdotool", "mousemove", "--sync", x, y, "mousedown", "1",
                        "mousemove", "--sync", *_xy(gallery, "splitter", -200, 2), "mouseup", "1")
    failures += gallery.wait_state({"left": str(minimum), "right": str(right + left - minimum), "moves": "2"})
    report("gallery: a splitter dragged by the mouse resizes its neighbours down to their minimum", failures)


FAMILIES = [("edits", check_edits), ("choices", check_choices), ("panels", check_panels)]
