"""The system's help viewer under Wine, seen from the X display: the program opens the help file
Quillora.chm through the shell, and the viewer's window carries the file's title."""
from dialogs import Display
from target import BIN_DIR

HELP_FILE = BIN_DIR / "Quillora.chm"
HELP_VIEWER_TITLE = "Quillora Help"  # the title the help file's project gives


def help_viewer_windows(session):
    """The X windows of help viewers showing the help file."""
    found = Display(session).run("xdotool", "search", "--name", "^" + HELP_VIEWER_TITLE + "$")
    return found.stdout.split()


def close_help_viewers(session):
    """Ends every viewer of the help file, so that it takes no focus from the cases after it."""
    display = Display(session)
    for window in help_viewer_windows(session):
        display.run("xdotool", "windowkill", window)
