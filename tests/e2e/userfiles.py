"""End-to-end cases of the files the program keeps beside its data: a user variable made on the edit
window's "Edit Variable" page and typed by {Var name} after a restart, and the usage counters that
the exit save writes into StatFile.dat."""
import time

from buttonwindow import (E2ECOMMAND, ButtonWindowCase, Quillora, answer_yes, button_height, click, close_target,
                          data_dir, expect, focus_target, run_tool, typed)
from editwindow import button_menu, centre, edit_child, edit_window_open, shot, type_keys
from target import TargetRun
from winesession import wait_until

ARRIVE_TIMEOUT = 20
STORE_QUESTION = "Do you want to save the changes you have made to the selected variable?"


def press_first_button(session, program, run, last):
    """The user works in the target and clicks the first button; waits until the target's text ends
    with `last`."""
    focus_target(session, run)
    click(session, *program.cell_centre(1, button_height(session)))
    expect(wait_until(lambda: typed(run).endswith(last), ARRIVE_TIMEOUT), f"the target got {typed(run)!r}")


def variable_survives_restart(session, work_dir):
    """The label at the end of the tab row shows the variable panel; New there opens the "Edit Variable" page on a new variable; named and given a
    text, it is stored by the question at Close, written by the exit save, and after a restart the
    button's {Var Sign} types its text."""
    data = ["--group", "Work", "--button", "Letter", "{Var Sign}"]
    with Quillora(session, data) as program:
        display = button_menu(session, program, 1, 2)  # Edit Button
        # The panel starts hidden; its label at the end of the tab row shows it.
        click(session, *centre(edit_child(session, "User variable list >>")))
        time.sleep(0.5)
        shot(session, "edit-window-variable-panel.png")
        click(session, *centre(edit_child(session, "New")))
        name = edit_child(session, "New1")
        click(session, *centre(name))
        type_keys(display, ("key", "ctrl+a"), ("type", "Sign"))
        text_label = edit_child(session, "Text to be typed:")
        click(session, text_label[0] + 30, text_label[1] + text_label[3] + 20)
        type_keys(display, ("type", "Best wishes"))
        time.sleep(0.5)
        shot(session, "edit-window-variable.png")
        click(session, *centre(edit_child(session, "Close")))
        answer_yes(session, STORE_QUESTION)
        expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    stored = (data_dir(session) / "quillora.var").read_bytes()
    expect(stored.startswith(b"Quillora User Variable File\r\n"), "the exit save wrote no quillora.var")
    expect(b"Best wishes" not in stored, "quillora.var holds the variable's text in the clear")
    with Quillora(session, keep_data=True) as program, TargetRun(session, work_dir, "uf-variable") as run:
        press_first_button(session, program, run, b"wishes")
        text = close_target(run)
    expect(text == b"Best wishes", f"{{Var Sign}} typed {text!r} after the restart")


def statistics_after_three_presses(session, work_dir):
    """Three presses of a button with the usage statistics on, then the exit: StatFile.dat holds the
    button's line with three uses, three uses today and today's keys three times the last use's."""
    data = ["--group", "Work", "--button", "Hi", "hi"]
    admin = b"[Statistics]\r\nSaveStats=1\r\n"
    with Quillora(session, data, files={"qlrconfig.ini": admin}) as program, \
            TargetRun(session, work_dir, "uf-stats") as run:
        for presses in range(1, 4):
            press_first_button(session, program, run, b"hi" * presses)
        close_target(run)
    lines = (data_dir(session) / "StatFile.dat").read_bytes().decode("latin-1").split("\r\n")
    expect(lines[0] == "Quillora Statistics File 2", f"StatFile.dat begins {lines[0]!r}")
    expect(lines[1] == "1", f"the group's button count is {lines[1]!r}")
    fields = lines[2].split(",")
    expect(len(fields) == 6, f"the button's line is {lines[2]!r}")
    times_used, last_used, _, keys, keys_today, times_today = fields
    expect(times_used == "3" and times_today == "3", f"uses {times_used}, today {times_today}: {lines[2]!r}")
    expect(int(keys) > 0 and int(keys_today) == 3 * int(keys), f"keys {keys}, today {keys_today}")
    expect(float(last_used) > 40000, f"last used {last_used}")


CASES = [
    ButtonWindowCase("user variables: a variable made on the Edit Variable page survives the exit and a restart, "
                     "and {Var name} in a button types its text", variable_survives_restart),
    ButtonWindowCase("usage statistics: after three presses and the exit StatFile.dat holds the counts",
                     statistics_after_three_presses),
]
