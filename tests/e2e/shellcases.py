"""End-to-end cases of the gallery's shell window (tools/uiprobe/ShellGallery.cpp): the tray icon
and its balloon as the notification area answered, two files dropped on the window's label as one
drop, and the window's own commands in its window menu chosen by keyboard."""
from dialogs import SCREENS_DIR

DROPPED = "C:\\Notes\\first.txt|C:\\Tools\\run, fast.exe"


def check_shell(gallery, report):
    gallery.display.screenshot(SCREENS_DIR / "gallery-shell.png")
    failures = gallery.wait_state({"trayadded": "1", "balloon": "1", "trayshown": "1"})
    report("gallery: the tray icon is added and its balloon shown", failures)

    failures = gallery.wait_state({"drops": "1", "dropped": DROPPED, "droptarget": "CatName"})
    report("gallery: two files posted as one drop reach the form with the label under the point", failures)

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
