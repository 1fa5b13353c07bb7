"""Gallery case of the colour dialog: the window "colours" of uiprobe (tools/uiprobe/ColourGallery.cpp),
the real dialog with three favourites, driven by real clicks."""
from dialogs import SCREENS_DIR


def check_colours(gallery, report):
    display = gallery.display
    display.screenshot(SCREENS_DIR / "gallery-colours.png")
    failures = gallery.wait_state({"text": "$00123456", "face": "$00C0FFEE", "exampletext": "$00123456",
                                   "exampleface": "$00C0FFEE", "favorites": "3"})
    report("gallery: the colour dialog shows a pair no line names, in its boxes and on the example", failures)

    x, y = (int(v) for v in gallery.shown["favorite1"].split(","))
    display.move_mouse(x, y)
    display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
    failures = gallery.wait_state({"text": "clWhite", "face": "clNavy", "exampletext": "clWhite",
                                   "exampleface": "clNavy",
                                   "hint": "Double click to apply favorite color combination. Del key to delete."})
    display.screenshot(SCREENS_DIR / "gallery-colours-favorite.png")
    report("gallery: a double-clicked favourite fills both colour boxes and the example; the status bar shows the "
           "list's hint", failures)

    gallery.click("reset")
    failures = gallery.wait_state({"text": "clBlack", "face": "clBtnFace", "exampletext": "clBlack",
                                   "exampleface": "clBtnFace"})
    report("gallery: Reset Colors gives black on the button face", failures)


FAMILIES = [("colours", check_colours)]
