"""End-to-end cases of the settings window: quillora.exe under Wine, driven as a user drives it.
The window is opened by the button window's own Settings command, its pages are shown and
photographed, values are typed into its fields, and the next start shows that they were kept."""
import time

from buttonwindow import (BUTTON_MENU, E2ECOMMAND, EXIT_COMMAND, QUILLORA, WINDOW_TIMEOUT, ButtonWindowCase, Quillora,
                          answer_yes, button_height, choose_menu_item, click, client_area, data_dir, expect,
                          open_button_menu, open_group_list, open_menus, point_at, run_tool, saved_groups,
                          window_controls)
from dialogs import SCREENS_DIR, Display
from winesession import wait_until

SETTINGS_COMMAND = 1009
# The page that holds the delays.
OPTIONS_PAGE = 1
# No page list is this long: turning to a page that is not there fails.
MOST_PAGES = 10


def rect(text):
    return tuple(int(part) for part in text.split())


def setup_child(session, text):
    """left, top, width, height of the settings window's visible control showing text."""
    return rect(run_tool(session, E2ECOMMAND, "--setup-child", text, timeout=40))


def open_settings(session):
    run_tool(session, E2ECOMMAND, "--post-syscommand", str(SETTINGS_COMMAND))
    setup_child(session, "Show button window on start")


def close_settings(session):
    left, top, width, height = setup_child(session, "Close")
    click(session, left + width // 2, top + height // 2)
    expect(wait_until(lambda: session.run(E2ECOMMAND, "--find-text", "Show button window on start",
                                          timeout=30)[0] != 0, 10), "the settings window stayed open")


def type_into_field_beside(session, label, value):
    """Replaces the number of the field right of a label, as a user does: a double click selects it."""
    left, top, width, height = setup_child(session, label)
    display = point_at(session, left + width + 20, top + height // 2)
    time.sleep(0.3)
    display.run("xdotool", "click", "--repeat", "2", "--delay", "80", "1")
    time.sleep(0.2)
    display.run("xdotool", "key", "ctrl+a")
    display.run("xdotool", "type", "--delay", "60", value)
    display.run("xdotool", "key", "Tab")


def ini_value(session, section, key):
    text = (data_dir(session) / "quillora.ini").read_text(encoding="latin-1")
    current = None
    for line in text.splitlines():
        if line.startswith("["):
            current = line.strip()[1:-1].lower()
        elif current == section.lower() and line.lower().startswith(key.lower() + "="):
            return line.split("=", 1)[1].strip()
    return None


def settings_pages_and_values_survive_restart(session, work_dir):
    """Every page is shown and photographed; the typing delay typed into the Options page and the
    button width set through the button menu are in effect after an exit and a new start."""
    with Quillora(session, ["--group", "Work", "--button", "One", "1", "--button", "Two", "2"]) as program:
        cell = button_height(session)
        open_settings(session)
        display = Display(session)
        for index in range(MOST_PAGES):
            if session.run(E2ECOMMAND, "--setup-page", str(index), timeout=30)[0] != 0:
                break
            time.sleep(0.5)
            screen = SCREENS_DIR / f"settings-page{index}.png"
            expect(display.screenshot(screen), "no screenshot could be taken")
        expect(index >= 3, f"the settings window turned to {index} pages only")
        run_tool(session, E2ECOMMAND, "--setup-page", str(OPTIONS_PAGE))
        type_into_field_beside(session, "Between keys", "25")
        type_into_field_beside(session, "Before start of typing", "400")
        close_settings(session)
        expect(wait_until(lambda: ini_value(session, "Typing", "TypeDelay") == "25", 10),
               f"the settings file holds TypeDelay={ini_value(session, 'Typing', 'TypeDelay')}")
        open_button_menu(session, program, 1, cell)
        choose_menu_item(session, BUTTON_MENU, "Button Width")
        run_tool(session, E2ECOMMAND, "--window-of", "Button width, between 50 and 400", timeout=40)
        display.run("xdotool", "key", "ctrl+a")
        display.run("xdotool", "type", "--delay", "60", "160")
        display.run("xdotool", "key", "Return")
        expect(wait_until(lambda: client_area(session)[2] == 160, 10),
               f"the button window is {client_area(session)[2]} px wide after Button Width 160")
    with Quillora(session, keep_data=True) as program:
        expect(program.client[2] == 160, f"the next start shows the window {program.client[2]} px wide, expected 160")
        open_settings(session)
        run_tool(session, E2ECOMMAND, "--setup-page", str(OPTIONS_PAGE))
        expect(session.run(E2ECOMMAND, "--setup-child", "25", timeout=20)[0] == 0,
               "the next start's settings window does not show the typing delay 25")
        expect(session.run(E2ECOMMAND, "--setup-child", "400", timeout=20)[0] == 0,
               "the next start's settings window does not show the start delay 400")
        close_settings(session)
    expect(ini_value(session, "Typing", "StartDelay") == "400", "the start delay was not kept")


def answer_password_prompt(session, prompt, password):
    run_tool(session, E2ECOMMAND, "--window-of", prompt, timeout=40)
    display = Display(session)
    display.run("xdotool", "type", "--delay", "60", password)
    display.run("xdotool", "key", "Return")
    time.sleep(0.5)


def data_file_password_asked_after_restart(session, work_dir):
    """A data-file password set in the settings window is asked for at the next start, and the
    groups come back with it."""
    with Quillora(session, ["--group", "Work", "--button", "One", "1", "--button", "Two", "2"]) as program:
        height = program.client[3]
        open_settings(session)
        left, top, width, h = setup_child(session, "Set Password")
        click(session, left + width // 2, top + h // 2)
        answer_password_prompt(session, "Please Enter New Password", "pw7Secret")
        answer_password_prompt(session, "Please Re-Enter New Password", "pw7Secret")
        run_tool(session, E2ECOMMAND, "--window-of", "WARNING: Quillora uses", timeout=40)
        screen = SCREENS_DIR / "settings-password-warning.png"
        expect(Display(session).screenshot(screen), "no screenshot could be taken")
        Display(session).run("xdotool", "key", "Return")
        close_settings(session)
        expect(ini_value(session, "Data", "PasswordStartup") == "1", "the settings do not ask for the password")
    process = session.start(QUILLORA)
    try:
        # Asked before the button window exists: the prompt is found by its caption.
        display = Display(session)
        asked = wait_until(lambda: display.focus_window("Quillora Data File Encryption"), 40)
        expect(asked, "the next start asked no password")
        time.sleep(0.5)
        screen = SCREENS_DIR / "settings-password-asked-at-start.png"
        expect(display.screenshot(screen), "no screenshot could be taken")
        display.run("xdotool", "type", "--delay", "60", "pw7Secret")
        display.run("xdotool", "key", "Return")
        reopened = rect(run_tool(session, E2ECOMMAND, "--client", timeout=WINDOW_TIMEOUT + 10))
        expect(reopened[3] == height, f"after the password the window is {reopened[3]} px high, expected {height}")
        expect(session.run(E2ECOMMAND, "--find-text", "Two", timeout=30)[0] == 0, "the group's buttons are gone")
    finally:
        session.run(E2ECOMMAND, "--syscommand", str(EXIT_COMMAND), timeout=30)
        session.stop(process, timeout=15)


GROUPS_PAGE = 2


def line_centre(lists, which, row):
    """The screen point in the middle of a row of the groups page's list (0: groups, 1: buttons)."""
    _, left, top, width, _, line, _ = lists[which]
    return left + width // 2, top + 2 + row * line + line // 2


def groups_page_moves_a_button(session, work_dir):
    """On the groups page a button dragged onto another group and moved there is shown by the button
    window in that group, and the data file holds it there."""
    data = ["--group", "Work", "--button", "One", "1", "--button", "Two", "2", "--group", "Mail", "--button", "Sign", "s"]
    with Quillora(session, data) as program:
        cell = button_height(session)
        open_settings(session)
        run_tool(session, E2ECOMMAND, "--setup-page", str(GROUPS_PAGE))
        time.sleep(0.5)
        # The groups on the left, the buttons on the right.
        lists = sorted((c for c in window_controls(session, "Drag and drop names") if c[0].lower() == "listbox"),
                       key=lambda c: c[1])
        expect(len(lists) == 2, f"the groups page shows {len(lists)} lists")
        display = Display(session)
        # The first button of Work, the group selected, is dragged onto Mail.
        x, y = line_centre(lists, 1, 0)
        to_x, to_y = line_centre(lists, 0, 1)
        display.move_mouse(x, y)
        time.sleep(0.3)
        display.run("xdotool", "mousedown", "1")
        for step in range(1, 5):
            display.move_mouse(x + (to_x - x) * step // 4, y + (to_y - y) * step // 4 + (3 if step < 4 else 0))
        display.run("xdotool", "mouseup", "1")
        expect(session.run(E2ECOMMAND, "--menu", timeout=30)[0] == 0,
               f"no menu opened where the buttons were dropped: {lists} from {x},{y} to {to_x},{to_y}")
        expect(display.screenshot(SCREENS_DIR / "settings-groups-drop-menu.png"), "no screenshot could be taken")
        display.run("xdotool", "key", "m")
        answer_yes(session, "Are you sure you want to move the selected buttons to the Mail group?")
        expect(wait_until(lambda: saved_groups(session).get("Mail") == "Sign=s|One=1", 10),
               f"Mail was saved as {saved_groups(session).get('Mail')!r}")
        time.sleep(0.5)
        expect(display.screenshot(SCREENS_DIR / "settings-groups-page.png"), "no screenshot could be taken")
        close_settings(session)
        left, top, width, height = client_area(session)
        expect(height == 2 * cell, f"Work is {height} pixels high after the move, expected {2 * cell}")
        open_group_list(session, left, top, width, cell)
        for key in ("Down", "Return"):  # Mail, the second group of the list, after the shown Work
            display.run("xdotool", "key", key)
        shown = wait_until(lambda: client_area(session)[3] == 3 * cell, 10)
        expect(shown, "the button window does not show Mail with two buttons")
        expect(session.run(E2ECOMMAND, "--find-text", "One", timeout=30)[0] == 0, "the moved button is not shown")
    groups = saved_groups(session)
    kept = {name: groups.get(name) for name in ("Work", "Mail")}
    expect(kept == {"Work": "Two=2", "Mail": "Sign=s|One=1"}, f"after the exit: {groups}")


CASES = [
    ButtonWindowCase("settings window: its pages show; a typing delay typed on the Options page and the button "
                     "width are in effect after an exit and a new start", settings_pages_and_values_survive_restart),
    ButtonWindowCase("settings window: a data-file password set there is asked at the next start, and the groups "
                     "come back", data_file_password_asked_after_restart),
    ButtonWindowCase("settings window: a button the groups page moves to another group shows there in the button "
                     "window and is saved there", groups_page_moves_a_button),
]
