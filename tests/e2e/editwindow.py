"""End-to-end cases of the edit window: quillora.exe under Wine, driven by the real mouse and keyboard.
The button menu opens on a right click on a button; the edit window's controls are found by their
texts (a labelled field lies just below its label). Screenshots go to build/e2e/screens.
"""
import time
from pathlib import Path

from buttonwindow import (CTRL_SHIFT_F9, E2ECOMMAND, QUILLORA, ButtonWindowCase, CaseFailure, Quillora, button_height,
                          click, click_control, close_target, expect, focus_target, key_file, point_at, run_tool,
                          saved_groups, typed, window_controls, window_geometry)
from dialogs import SCREENS_DIR, Display
from target import TargetRun
from winesession import wait_until, windows_path

ARRIVE_TIMEOUT = 20
# The caption goes on with the text's counts: "Edit Button [3 characters, 1 word]".
EDIT_CAPTIONS = ("Edit Button", "Edit button")


def edit_child(session, text):
    """left, top, width, height of the edit window's visible child whose text is `text`."""
    code, out, _ = session.run(E2ECOMMAND, "--edit-child", text, timeout=40)
    if code != 0:
        raise CaseFailure(f"the edit window shows no control with the text {text!r}")
    return tuple(int(part) for part in out.split())


def below(rect, down=12):
    """A point inside the field that lies under a label."""
    left, top, _, height = rect
    return left + 30, top + height + down


def centre(rect):
    left, top, width, height = rect
    return left + width // 2, top + height // 2


def edit_window_open(session):
    display = Display(session)
    for caption in EDIT_CAPTIONS:
        found = display.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}( \\[|$)")
        if found.stdout.split():
            return True
    return False


MENU_ITEM_HEIGHT = 17  # a line of a menu on the test display
MENU_FIRST_ITEM = 12   # the middle of a menu's first line below the point where it opened


def button_menu(session, program, index, item):
    """A right click on button `index` opens the button menu at the pointer; a click chooses its line
    `item` (0: the first)."""
    x, y = program.cell_centre(index, button_height(session))
    click(session, x, y, button="3")
    time.sleep(0.8)
    click(session, x + 40, y + MENU_FIRST_ITEM + item * MENU_ITEM_HEIGHT)
    return Display(session)


def shot(session, name):
    expect(Display(session).screenshot(SCREENS_DIR / name), "no screenshot could be taken")


def tap(display, key):
    """A key pressed and held a moment, as a hand does: the run looks at the keyboard every 10 ms."""
    display.run("xdotool", "keydown", key)
    time.sleep(0.2)
    display.run("xdotool", "keyup", key)


def type_keys(display, *steps):
    """("type", text) types characters, ("key", name) presses one key."""
    for kind, value in steps:
        if kind == "type":
            display.run("xdotool", "type", "--delay", "60", value)
        else:
            display.run("xdotool", "key", value)
        time.sleep(0.1)


def click_second_button(session, program, run, last):
    """The user works in the target and clicks the button window's second button; answers what the
    target received once it ends with `last`."""
    focus_target(session, run)
    click(session, *program.cell_centre(2, button_height(session)))
    wait_until(lambda: typed(run).endswith(last), ARRIVE_TIMEOUT)
    return close_target(run)


def new_button_typed_and_kept(session, work_dir):
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "ew-new") as run:
        display = button_menu(session, program, 1, 1)  # New Button, after Undo Typing
        name = edit_child(session, "New1")
        shot(session, "edit-window-new.png")
        click(session, *centre(name))
        type_keys(display, ("key", "ctrl+a"), ("type", "Greeting"))
        click(session, *below(edit_child(session, "Text to be typed:")))
        type_keys(display, ("type", "Hello"), ("key", "Return"), ("type", "World"), ("key", "Tab"), ("type", "end"))
        time.sleep(0.5)
        shot(session, "edit-window-typed.png")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
        cell = button_height(session)
        grown = wait_until(lambda: run_tool(session, E2ECOMMAND, "--client").split()[3] == str(3 * cell), 10)
        expect(grown, "the button window did not grow by the new button")
        text = click_second_button(session, program, run, b"end")
    expect(text == b"Hello\r\nWorld\tend", f"the new button typed {text!r}")
    with Quillora(session, keep_data=True) as program, TargetRun(session, work_dir, "ew-new-again") as run:
        expect(program.client[3] == 3 * button_height(session), "the new button is gone after a restart")
        text = click_second_button(session, program, run, b"end")
    expect(text == b"Hello\r\nWorld\tend", f"after a restart the new button typed {text!r}")


def untouched_new_button_abandoned(session, work_dir):
    """A new button left without text closes by the close box without a question and is gone; nothing
    of it reaches the data file."""
    data = ["--group", "Work", "--button", "One", "1"]

    def close_box(display):
        left, top, width, _ = window_geometry(display, edit_window_id(display))
        click(session, left + width - 12, top + 12)

    roads = (("the close box", close_box), ("the close box again", close_box))
    with Quillora(session, data) as program:
        cell = button_height(session)
        for road, close in roads:
            display = button_menu(session, program, 1, 1)  # New Button, after Undo Typing
            edit_child(session, "New1")
            time.sleep(0.5)
            close(display)
            if not wait_until(lambda: not edit_window_open(session), 10):
                shot(session, "edit-window-abandon-stuck.png")
                raise CaseFailure(f"{road} did not close the edit window of an untouched new button")
            shrunk = wait_until(lambda: run_tool(session, E2ECOMMAND, "--client").split()[3] == str(2 * cell), 10)
            expect(shrunk, f"after {road} the button window still holds the new button")
        shot(session, "edit-window-abandoned.png")
    groups = saved_groups(session)
    expect(groups.get("Work") == "One=1", f"the data file holds {groups.get('Work')!r} for Work")


def test_run_steps_on_ctrl(session, work_dir):
    data = ["--group", "Work", "--button", "Lines", "one{Enter}two{Enter}three"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "ew-test-run") as run:
        button_menu(session, program, 1, 2)  # Edit Button
        close = edit_child(session, "Close")
        left, top, width, height = close
        click(session, left + width + 8 + height // 2, top + height // 2)  # the action button beside Close
        time.sleep(0.8)
        display = Display(session)
        display.run("xdotool", "key", "Down", "Return")  # Test Button
        time.sleep(0.5)
        shot(session, "edit-window-test-run.png")
        click(session, 60, 400)  # into the target, beside the edit window
        time.sleep(0.5)
        for expected in (b"one", b"one\r", b"one\rtwo"):  # the log has Enter as a carriage return
            tap(display, "ctrl")
            if not wait_until(lambda: typed(run) == expected, 10):
                shot(session, "edit-window-test-run-stuck.png")
                raise CaseFailure(f"after a Ctrl press the target holds {typed(run)!r}, expected {expected!r}")
        tap(display, "Escape")
        time.sleep(2)
        text = close_target(run)
        expect(b"three" not in text, f"the run went on after Escape: {text!r}")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window was not usable after the run")


def cancel_keeps_changes(session, work_dir):
    data = ["--group", "Work", "--button", "One", "first"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 2)  # Edit Button
        click(session, *centre(edit_child(session, "Editor Options")))
        time.sleep(0.8)
        display.run("xdotool", "key", "Down", "Down", "Down", "Down", "Return")  # Always confirm before saving
        time.sleep(0.8)
        display.run("xdotool", "key", "Escape")  # the menu opened again
        click(session, *below(edit_child(session, "Text to be typed:")))
        type_keys(display, ("key", "ctrl+End"), ("type", " draft"))
        click(session, *centre(edit_child(session, "Close")))
        asked = run_tool(session, E2ECOMMAND, "--dialog-text", "Do you want to save the changes", timeout=40)
        expect("One button?" in asked, f"the question said {asked.strip()!r}")
        time.sleep(0.5)
        expect(edit_window_open(session), "Cancel closed the edit window")
        edit_child(session, "first draft")
        shot(session, "edit-window-cancelled.png")


def search_catalogue(session, display, text):
    """In the edit window of a new button, types text into the catalogue's search box; answers the
    place of the catalogue's label, above the tree."""
    edit_child(session, "New1")
    label = edit_child(session, "Special Functions:")
    help_button = edit_child(session, "Help")
    click(session, label[0] + 40, help_button[1] + help_button[3] // 2)  # the search box below the tree
    type_keys(display, ("type", text))
    time.sleep(0.5)
    return label


def catalogue_item_inserted(session, work_dir):
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 1)  # New Button
        label = search_catalogue(session, display, "Delay")
        shot(session, "edit-window-catalogue-search.png")
        first_result = (label[0] + 50, label[1] + label[3] + 18 + 9)  # the line below "Search Results"
        point = Display(session)
        point.run("xdotool", "mousemove", *map(str, first_result))
        time.sleep(0.3)
        point.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        expect(wait_until(lambda: session.run(E2ECOMMAND, "--edit-child", "{Delay 5}", timeout=10)[0] == 0, 10),
               "the double click did not insert {Delay 5}")
        type_keys(display, ("type", "7"))  # overtypes the selected part
        edit_child(session, "{Delay 7}")
        shot(session, "edit-window-catalogue-inserted.png")


def dropped_file_runs_it(session, work_dir):
    """A file dropped on the group-name box becomes a new button in the edit window; Close saves it,
    and a click on it runs the file. The comma in the name makes the path stand in quotes. A drop
    while the edit window is open is refused."""
    marker = Path(work_dir) / "dropped-ran.txt"
    marker.unlink(missing_ok=True)
    script = Path(work_dir) / "drop, test.cmd"
    script.write_text(f"@echo ran> \"{windows_path(marker)}\"\r\n", newline="")
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program:
        run_tool(session, E2ECOMMAND, "--drop-files", "10", "5", windows_path(script), windows_path(marker))
        edit_child(session, "drop, test.cmd")
        shot(session, "edit-window-dropped-file.png")
        # The button window is disabled under the edit window: a second drop now makes nothing.
        run_tool(session, E2ECOMMAND, "--drop-files", "10", "5", windows_path(marker))
        time.sleep(0.5)
        edit_child(session, "drop, test.cmd")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
        expected = f'One=1|drop, test.cmd={{run "{windows_path(script)}"}}'
        expect(wait_until(lambda: saved_groups(session).get("Work") == expected, 10),
               f"Work was saved as {saved_groups(session).get('Work')!r}, expected {expected!r}")
        click(session, *program.cell_centre(2, button_height(session)))
        expect(wait_until(marker.exists, ARRIVE_TIMEOUT), "a click on the dropped file's button did not run it")


DROPPED_LINK = "https://www.example.com/a,b?x={y}"


def dropped_link_becomes_button(session, work_dir):
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program:
        x, y = program.cell_centre(1, button_height(session))
        code, out, err = session.run(E2ECOMMAND, "--drop-link", str(x), str(y), DROPPED_LINK, "Shortcut to Example",
                                     timeout=40)
        expect(code == 0, f"the window did not take the dragged link: {out.strip()!r} {err.strip()!r} (code {code})")
        edit_child(session, "example.com")  # the new button's caption field
        shot(session, "edit-window-dropped-link.png")
        # While the edit window is open the button window takes no drop, which would replace its button.
        code, out, _ = session.run(E2ECOMMAND, "--drop-link", str(x), str(y), "https://other.example.org/", "Other",
                                   timeout=40)
        expect(code == 7 and out.strip() == "none", f"a drop during the edit window gave {out.strip()!r} (code {code})")
        edit_child(session, "example.com")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    saved = saved_groups(session, hints=True).get("Work", "")
    wanted = 'example.com [Go to Example]={run "https://www.example.com/a,b?x=%7By%7D"}'
    expect(saved.split("|")[-1] == wanted, f"the saved group holds {saved!r}, expected a last button {wanted!r}")


def dragged_file_becomes_button(session, work_dir):
    """A file dragged from a file manager comes through the system's drag and drop (no posted message
    then) and, dropped on the group-name box, becomes a new button that Close saves."""
    script = Path(work_dir) / "dragged.cmd"
    script.write_text("@echo off\r\n", newline="")
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program:
        left, top, _, _ = program.client
        x, y = left + 20, top + button_height(session) // 2  # on the group's name, left of its arrow
        code, out, err = session.run(E2ECOMMAND, "--drag-files", str(x), str(y), windows_path(script), timeout=40)
        expect(code == 0, f"the window did not take the dragged file: {out.strip()!r} {err.strip()!r} (code {code})")
        edit_child(session, "dragged.cmd")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    expected = f"One=1|dragged.cmd={{run {windows_path(script)}}}"
    expect(saved_groups(session).get("Work") == expected,
           f"Work was saved as {saved_groups(session).get('Work')!r}, expected {expected!r}")


ICON_BLUE = "3B82F6"  # the Enter key of the program's keyboard icon


def caption_icon_pixels(session, screen, caption):
    """How many pixels of the icon's blue the top-left corner of the window titled caption shows."""
    display = Display(session)
    found = display.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}( \\[|$)").stdout.split()
    if not found:
        return 0
    shape = dict(line.split("=", 1) for line in display.run("xdotool", "getwindowgeometry", "--shell",
                                                            found[0]).stdout.split())
    geometry = f"32x32+{shape['X']}+{shape['Y']}"
    pixels = display.run("convert", str(screen), "-crop", geometry, "+repage", "txt:-", timeout=30).stdout
    return pixels.upper().count("#" + ICON_BLUE)


def program_icon(session, work_dir):
    """quillora.exe carries its own icon, a keyboard, at 16, 32 and 48 pixels, and its windows show it."""
    out = run_tool(session, E2ECOMMAND, "--icons", windows_path(QUILLORA))
    sizes = sorted(tuple(int(part) for part in line.split()) for line in out.splitlines() if line.strip())
    expect(sizes == [(16, 16, 32), (32, 32, 32), (48, 48, 32)], f"quillora.exe's icon has the images {sizes}")
    with Quillora(session, ["--group", "Work", "--button", "One", "1"]) as program:
        button_menu(session, program, 1, 2)  # Edit Button
        expect(wait_until(lambda: edit_window_open(session), 10), "the edit window did not open")
        time.sleep(0.5)
        screen = SCREENS_DIR / "edit-window-icon.png"
        shot(session, screen.name)
        caption = next(c for c in EDIT_CAPTIONS if Display(session).run(
            "xdotool", "search", "--onlyvisible", "--name", f"^{c}( \\[|$)").stdout.split())
        expect(caption_icon_pixels(session, screen, caption) > 0,
               f"the edit window's caption shows no keyboard icon ({screen.name})")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")


def edit_window_id(display):
    for caption in EDIT_CAPTIONS:
        found = display.run("xdotool", "search", "--onlyvisible", "--name", f"^{caption}( \\[|$)").stdout.split()
        if found:
            return found[0]
    raise CaseFailure("the edit window is not open")


def insert_from_catalogue(session, display, name):
    """Finds a catalogue item by the search box and double-clicks the first result."""
    label = edit_child(session, "Special Functions:")
    help_button = edit_child(session, "Help")
    click(session, label[0] + 40, help_button[1] + help_button[3] // 2)
    type_keys(display, ("type", name))
    time.sleep(0.5)
    display.run("xdotool", "mousemove", str(label[0] + 50), str(label[1] + label[3] + 18 + 9))
    time.sleep(0.3)
    display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")


def edit_window_place_kept(session, work_dir):
    """The edit window moved and sized by the user opens there again, also after a restart."""
    data = ["--group", "Work", "--button", "One", "first"]
    place = (140, 90, 660, 430)
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 2)  # Edit Button
        edit_child(session, "Close")
        run_tool(session, E2ECOMMAND, "--place-edit", *map(str, place))
        time.sleep(1)
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    with Quillora(session, keep_data=True) as program:
        display = button_menu(session, program, 1, 2)
        edit_child(session, "Close")
        time.sleep(0.5)
        shot(session, "edit-window-reopened.png")
        geometry = window_geometry(display, edit_window_id(display))
        expect(geometry == place, f"the edit window reopened at {geometry}, it was closed at {place}")


def activate_picker_brings_target_forward(session, work_dir):
    """{Activate} picks the title of the window clicked after the question; the saved button brings
    that window to the front before it types."""
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program, TargetRun(session, work_dir, "ew-activate") as run:
        display = button_menu(session, program, 1, 1)  # New Button
        edit_child(session, "New1")
        insert_from_catalogue(session, display, "Window Activate")
        run_tool(session, E2ECOMMAND, "--window-of", "This Activate feature", timeout=40)
        time.sleep(0.5)
        shot(session, "edit-window-activate-question.png")
        display.run("xdotool", "key", "Return")
        time.sleep(1)
        click(session, 90, 300)  # into the target, beside the edit window
        expected = "{Activate " + run.title + "}"
        found = wait_until(lambda: session.run(E2ECOMMAND, "--edit-child", expected, timeout=10)[0] == 0, 15)
        shot(session, "edit-window-activate-picked.png")
        expect(found, f"the memo does not hold {expected!r}")
        click(session, *centre(edit_child(session, expected)))
        type_keys(display, ("key", "ctrl+End"), ("type", "hello"))
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
        with TargetRun(session, work_dir, "ew-other") as other:
            focus_target(session, other)
            click(session, *program.cell_centre(2, button_height(session)))
            arrived = wait_until(lambda: typed(run).endswith(b"hello"), ARRIVE_TIMEOUT)
            shot(session, "edit-window-activate-ran.png")
            expect(arrived, f"the picked window received {typed(run)!r}")
            expect(b"hello" not in typed(other), f"the other window received {typed(other)!r}")


def magnifier_takes_a_painted_pixel(session, work_dir):
    """{Pixel} opens the magnifier after its how-to message; over e2etarget's pure blue swatch (at the
    screen's top left, 40 pixels square) the left Control key takes the place and the exact colour,
    blue first, into the item."""
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 1)  # New Button
        edit_child(session, "New1")
        with TargetRun(session, work_dir, "ew-magnifier", extra_args=["--swatch-after", "300"]):
            insert_from_catalogue(session, display, "Wait for Pixel")
            run_tool(session, E2ECOMMAND, "--window-of", "Use the magnifying window", timeout=40)
            display.run("xdotool", "key", "Return")
            opened = wait_until(lambda: bool(display.run("xdotool", "search", "--onlyvisible", "--name",
                                                         "^Get pixel color$").stdout.split()), 10)
            expect(opened, "the magnifier did not open")
            display.run("xdotool", "mousemove", "20", "20")
            time.sleep(1.5)
            shot(session, "edit-window-magnifier.png")
            display.run("xdotool", "keydown", "Control_L")
            time.sleep(0.3)
            display.run("xdotool", "keyup", "Control_L")
            closed = wait_until(lambda: not display.run("xdotool", "search", "--onlyvisible", "--name",
                                                        "^Get pixel color$").stdout.split(), 10)
            expect(closed, "the left Control key did not close the magnifier")
            time.sleep(0.5)
            shot(session, "edit-window-magnifier-picked.png")
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    work = saved_groups(session).get("Work", "")
    _, _, item = work.partition("|")
    _, _, text = item.partition("=")
    parts = text.removeprefix("{Pixel ").removesuffix("}").split(",")
    expect(text.startswith("{Pixel ") and len(parts) == 4 and parts[2:] == ["FF0000", "10"],
           f"the new button holds {item!r}")
    x, y = int(parts[0]), int(parts[1])
    # The pointer may land a pixel beside the point it was sent to; the swatch's middle is blue all round.
    expect(abs(x - 20) <= 1 and abs(y - 20) <= 1, f"the item took the place {x},{y}, the pointer was at 20,20")


MIXED_FACE = (32, 144, 208)  # red, green, blue of the colour mixed in the system's colour dialog


def pixel_colour(session, screen, x, y):
    """The colour of one pixel of a screenshot, "RRGGBB"."""
    out = Display(session).run("convert", str(screen), "-crop", f"1x1+{x}+{y}", "+repage", "txt:-", timeout=30).stdout
    # After the header line: "0,0: (32,144,208)  #2090D0  srgb(32,144,208)".
    found = [part for line in out.splitlines()[1:] for part in line.split() if part.startswith("#")]
    return found[0][1:7].upper() if found else ""


def face_pixel(session, program, name):
    """A screenshot; the colour of the first button's face, left of its caption."""
    screen = SCREENS_DIR / name
    shot(session, name)
    left, top, _, _ = program.client
    cell = button_height(session)
    return pixel_colour(session, screen, left + 6, top + cell + cell // 2)


def mix_custom_colour(session, display, rgb):
    """In the system's colour dialog: the red, green and blue fields typed, then OK."""
    controls = window_controls(session, "Red:")
    edits = [c for c in controls if c[0].upper() == "EDIT"]
    for name, value in zip(("Red", "Green", "Blue"), rgb):
        label = next((c for c in controls if c[6].replace("&", "").startswith(name)), None)
        expect(label, f"the colour dialog has no field {name}")
        field = min((e for e in edits if abs(e[2] - label[2]) < 8 and e[1] > label[1]), key=lambda e: e[1] - label[1])
        click(session, field[1] + field[3] // 2, field[2] + field[4] // 2)
        time.sleep(0.2)
        display.run("xdotool", "key", "End", *(["BackSpace"] * 4))
        display.run("xdotool", "type", "--delay", "60", str(value))
        time.sleep(0.2)
    shot(session, "colour-dialog-mixed.png")
    click_control(session, "Red:", "OK")


def custom_button_colour_kept(session, work_dir):
    """The button menu's Button Color, "Custom..." of the background box: the colour mixed in the
    system's colour dialog paints the button's face, and it is still there after a restart."""
    data = ["--group", "Work", "--button", "One", "1", "--button", "Two", "2"]
    wanted = "%02X%02X%02X" % MIXED_FACE
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 7)  # Button Color
        combos = [c for c in window_controls(session, "Background Color") if c[0].upper() == "COMBOBOX"]
        expect(len(combos) == 2, f"the colour dialog shows {len(combos)} colour boxes")
        _, left, top, width, height, _, _ = combos[1]
        point_at(session, left + width // 2, top + height // 2)
        display.run("xdotool", "click", "1")
        time.sleep(0.8)
        display.run("xdotool", "key", "End")
        if not wait_until(lambda: session.run(E2ECOMMAND, "--find-text", "Red:", timeout=10)[0] == 0, 3):
            display.run("xdotool", "key", "Return")
        expect(wait_until(lambda: session.run(E2ECOMMAND, "--find-text", "Red:", timeout=10)[0] == 0, 10),
               "Custom... did not open the system's colour dialog")
        mix_custom_colour(session, display, MIXED_FACE)
        time.sleep(0.8)
        shot(session, "button-colour-custom.png")
        click_control(session, "Background Color", "OK")
        time.sleep(1)
        face = face_pixel(session, program, "button-colour-custom-applied.png")
        expect(face == wanted, f"the button's face shows {face}, the mixed colour is {wanted}")
    with Quillora(session, keep_data=True) as program:
        time.sleep(0.5)
        face = face_pixel(session, program, "button-colour-custom-restarted.png")
        expect(face == wanted, f"after a restart the button's face shows {face}, the mixed colour is {wanted}")


def action_menu_item(session, downs):
    """Opens the action menu beside Close and chooses the line `downs` below its first."""
    left, top, width, height = edit_child(session, "Close")
    click(session, left + width + 8 + height // 2, top + height // 2)
    time.sleep(0.8)
    Display(session).run("xdotool", "key", *(["Down"] * (downs + 1)), "Return")


def group_switch_keeps_the_edit(session, work_dir):
    """The test run of the edited button shows another group ({Group Other}); the edit stays with its
    own group: Close stores the changed text in Work's button and leaves Other's button alone."""
    data = ["--group", "Work", "--button", "One", "{Group Other}", "--group", "Other", "--button", "X", "x"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 2)  # Edit Button
        edit_child(session, "{Group Other}")
        action_menu_item(session, 0)  # Test Button
        time.sleep(0.5)
        tap(display, "ctrl")  # the one step: the button window now shows Other
        time.sleep(1.5)
        shot(session, "edit-window-group-switched.png")
        click(session, *below(edit_child(session, "Text to be typed:")))
        type_keys(display, ("key", "ctrl+End"), ("type", " z"))
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
        groups = {}
        expect(wait_until(lambda: groups.update(saved_groups(session)) or groups.get("Work") == "One={Group Other} z",
                          10), f"the edit was not saved in Work: {groups!r}")
        expect(groups.get("Other") == "X=x", f"the other group's button changed: {groups.get('Other')!r}")


def new_button_key_honours_the_administrator(session, work_dir):
    """With the administrator's "New Button" switched off, the "Create new button" hot key opens no
    edit window and adds no button."""
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data, key_file(("0,5", CTRL_SHIFT_F9)), files={"qlrconfig.ini": b"[ButtonMenu]\r\nNew=0\r\n"}):
        Display(session).run("xdotool", "key", "ctrl+shift+F9")
        time.sleep(2)
        expect(not edit_window_open(session), "the hot key opened the edit window")
    expect(saved_groups(session).get("Work") == "One=1", f"Work holds {saved_groups(session).get('Work')!r}")


def switch_list_and_colour_button(session, work_dir):
    """The arrow beside the name drops the group's buttons down; typing there renames the button. A
    mouse click on the colour button opens the colour dialog."""
    data = ["--group", "Work", "--button", "One", "1", "--button", "A much longer caption", "2"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 2)  # Edit Button on One
        name_label = edit_child(session, "Name:")
        hint_label = edit_child(session, "Hint:")
        name_y = name_label[1] + name_label[3] + 10
        click(session, hint_label[0] - 19, name_y)  # the arrow right of the name field
        time.sleep(0.8)
        shot(session, "edit-window-switch-list.png")
        type_keys(display, ("type", "Renamed"))
        time.sleep(0.5)
        edit_child(session, "Renamed")
        shot(session, "edit-window-renamed.png")
        options = edit_child(session, "Editor Options")
        click(session, options[0] + options[2] - 15, name_y)  # the colour button, at the right end of that row
        opened = wait_until(lambda: bool(display.run("xdotool", "search", "--onlyvisible", "--name",
                                                     "^Button Color$").stdout.split()), 10)
        shot(session, "edit-window-colour-dialog.png")
        expect(opened, "a click on the colour button did not open the colour dialog")
        display.run("xdotool", "key", "Escape")
        time.sleep(0.8)
        click(session, *centre(edit_child(session, "Close")))
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    expect(saved_groups(session).get("Work") == "Renamed=1|A much longer caption=2",
           f"Work holds {saved_groups(session).get('Work')!r}")


def catalogue_row_double_clicked_right_of_its_text(session, work_dir):
    data = ["--group", "Work", "--button", "One", "1"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 1)  # New Button
        label = search_catalogue(session, display, "Delay")
        row = (label[0] + label[2] - 20, label[1] + label[3] + 18 + 9)  # far right on the first result's row
        point = Display(session)
        point.run("xdotool", "mousemove", *map(str, row))
        time.sleep(0.3)
        point.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
        inserted = wait_until(lambda: session.run(E2ECOMMAND, "--edit-child", "{Delay 5}", timeout=10)[0] == 0, 10)
        shot(session, "edit-window-catalogue-row.png")
        expect(inserted, "a double click right of the item's text did not insert {Delay 5}")


def recorded_keys_replayed(session, work_dir):
    """Record in the edit window, keys typed into another program as real key input, Stop: the memo
    holds their items, and the saved button types the same text into a fresh target."""
    data = ["--group", "Work", "--button", "One", "1"]
    recorded = "{Shift H}i there{Enter}ok"
    with Quillora(session, data) as program:
        with TargetRun(session, work_dir, "ew-record") as run:
            display = button_menu(session, program, 1, 1)  # New Button
            edit_child(session, "New1")
            click(session, *centre(edit_child(session, "Record")))
            expect(wait_until(lambda: session.run(E2ECOMMAND, "--edit-child", "Stop", timeout=10)[0] == 0, 10),
                   "the Record button did not turn into Stop")
            click(session, 60, 400)  # into the target, beside the edit window
            time.sleep(0.5)
            type_keys(display, ("type", "Hi there"), ("key", "Return"), ("type", "ok"))
            arrived = wait_until(lambda: typed(run).endswith(b"ok"), ARRIVE_TIMEOUT)
            if not arrived:
                shot(session, "edit-window-recording-lost.png")
            expect(arrived, f"the target got {typed(run)!r} of the keys")
            time.sleep(0.5)
            shot(session, "edit-window-recording.png")
            click(session, *centre(edit_child(session, "Stop")))
            found = wait_until(lambda: session.run(E2ECOMMAND, "--edit-child", recorded, timeout=10)[0] == 0, 10)
            if not found:
                shot(session, "edit-window-recorded-wrong.png")
            expect(found, f"the memo does not hold {recorded!r} after the recording")
            edit_child(session, "Record")
            shot(session, "edit-window-recorded.png")
            click(session, *centre(edit_child(session, "Close")))
            expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
            typed_by_hand = close_target(run)
        with TargetRun(session, work_dir, "ew-record-replay") as run:
            replayed = click_second_button(session, program, run, b"ok")
    expect(typed_by_hand == b"Hi there\r\nok", f"the target got {typed_by_hand!r} from the user")
    expect(replayed == typed_by_hand, f"the recorded button typed {replayed!r}, the user typed {typed_by_hand!r}")


CASES = [
    ButtonWindowCase("edit window: the window moved and sized by the user reopens at that place and size, also "
                     "after a restart", edit_window_place_kept),
    ButtonWindowCase("edit window: the Activate picker takes the title of the window clicked next, and the saved "
                     "button brings that window to the front", activate_picker_brings_target_forward),
    ButtonWindowCase("edit window: the magnifier of {Pixel} takes the exact colour of a pixel that e2etarget "
                     "paints, under the pointer, with the left Control key", magnifier_takes_a_painted_pixel),
    ButtonWindowCase("button colour: a face colour mixed through Custom... shows on the button and after a restart",
                     custom_button_colour_kept),
    ButtonWindowCase("edit window: a new button from the button menu, named and typed with Enter and Tab, types "
                     "its text exactly and is still there after a restart", new_button_typed_and_kept),
    ButtonWindowCase("edit window: a new button left without text closes by the close box without a question "
                     "and is gone", untouched_new_button_abandoned),
    ButtonWindowCase("edit window: the test run types one step per Ctrl press and ends at Escape",
                     test_run_steps_on_ctrl),
    ButtonWindowCase("edit window: a catalogue item found by the search and inserted by a double click gives its "
                     "template with the part to overtype selected", catalogue_item_inserted),
    ButtonWindowCase("edit window: closing with changes asks, and Cancel keeps the window with the changes",
                     cancel_keeps_changes),
    ButtonWindowCase("edit window: a file dropped on the group-name box becomes a button that runs it",
                     dropped_file_runs_it),
    ButtonWindowCase("edit window: a web address dragged onto the button window opens the edit window on a new "
                     "button named after its host, and Close saves it with its title and the address braces escaped",
                     dropped_link_becomes_button),
    ButtonWindowCase("edit window: a file dragged onto the group-name box through the system's drag and drop "
                     "becomes a button", dragged_file_becomes_button),
    ButtonWindowCase("the program's own keyboard icon is in quillora.exe at 16, 32 and 48 pixels and on the edit "
                     "window's caption", program_icon),
    ButtonWindowCase("edit window: a group shown by the test run leaves the edit with its own group, where Close "
                     "saves it", group_switch_keeps_the_edit),
    ButtonWindowCase("edit window: the create-new-button hot key opens nothing where the administrator turned new "
                     "buttons off", new_button_key_honours_the_administrator),
    ButtonWindowCase("edit window: the button list drops down and typing there renames the button; the colour "
                     "button opens its dialog on a mouse click", switch_list_and_colour_button),
    ButtonWindowCase("edit window: a double click right of a catalogue item's text inserts the item",
                     catalogue_row_double_clicked_right_of_its_text),
    ButtonWindowCase("edit window: keys typed into another program while recording become items in the memo, and "
                     "the saved button types the same text", recorded_keys_replayed),
]
