"""End-to-end cases of backups and sharing: the scheduled backup of the first minute brings a
damaged data file back at the next start, and a button changed and saved on one computer is
applied on another that shares the folder, where a click types the new text.

The second computer is a second Wine prefix on the same display, so it runs an instance of its own.
Wine names every prefix after the host, so each of its programs starts in a namespace of its own
whose host name is that computer's: the two tell their share records apart by the computer name,
as two real computers do.
"""
import shutil
import subprocess
import time

from buttonwindow import (E2ECOMMAND, EXIT_COMMAND, QUILLORA, ButtonWindowCase, Quillora, answer_yes, button_height,
                          click, close_target, data_dir, expect, focus_target, run_tool, saved_groups, typed)
from editwindow import below, button_menu, centre, edit_child, edit_window_open, shot, type_keys
from target import TargetRun
from winesession import WineSession, wait_until, windows_path

MINUTE_TICK = 75       # the first tick of the one-minute timer, with room for a slow start
WATCH_TIMEOUT = 20     # the share folder is looked at every second
ARRIVE_TIMEOUT = 20
SECOND_COMPUTER = "DESK2"


def scheduled_backup_restores_damaged_data(session, work_dir):
    """No backup was ever made, so the weekly backup is due at the first minute tick: a dated set
    appears beside the data. The data file is then damaged; the next start offers the backup, takes
    the newest set, and the groups come back."""
    data = ["--group", "Work", "--button", "Greeting", "Hello again{Enter}"]
    with Quillora(session, data):
        folder = data_dir(session)
        dated = wait_until(lambda: [path for path in folder.glob("datafile.enc.*") if path.suffix[1:].isdigit()],
                           MINUTE_TICK, interval=1)
        expect(dated, "no dated backup set after the first minute")
        expect((folder / ("quillora.ini" + dated[0].suffix)).exists(), "the set lacks its quillora.ini")
    before = saved_groups(session)
    (folder / "datafile.enc").write_bytes(b"damaged\r\n")
    process = session.start(QUILLORA)
    try:
        answer_yes(session, "corrupted")
        answer_yes(session, "restore your buttons from the last available backup")
        run_tool(session, E2ECOMMAND, "--client", timeout=40)
    finally:
        session.run(E2ECOMMAND, "--syscommand", EXIT_COMMAND, timeout=30)
        session.stop(process, timeout=15)
    after = saved_groups(session)
    expect(after.get("Work") == before.get("Work") == "Greeting=Hello again{Enter}",
           f"the groups after the restore are {after}, before the damage {before}")


class SecondComputer(WineSession):
    """A prefix of its own on the first session's display; its programs see the host name
    SECOND_COMPUTER."""

    def __init__(self, first):
        super().__init__(first.build_dir)
        self.prefix = first.prefix.parent / (first.prefix.name + "-second")
        self.first = first

    def __enter__(self):
        try:
            self.env = self._environment(self.first.env["DISPLAY"])
            self._ensure_prefix()
            # A server left from the set-up would keep the host's name for the computer.
            self._run(["wineserver", "-k"], timeout=30)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start(self, exe, *args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, environment=None):
        env = self.env if not environment else {**self.env, **environment}
        # The wine server of this prefix starts with its first program and keeps that program's name.
        command = ["unshare", "--user", "--map-root-user", "--uts", "sh", "-c",
                   f'hostname {SECOND_COMPUTER} && exec "$@"', "sh", "wine", str(exe), *map(str, args)]
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=stdout, stderr=stderr,
                                   start_new_session=True)
        self.started.append(process)
        return process


def share_settings(share_folder):
    return ("[Groups]\r\nShareChanges=1\r\nChangeMsg=0\r\nGroupFile=" + windows_path(share_folder) +
            "\\Quillora.qsf\r\n").encode("latin-1")


def shared_change_reaches_second_computer(session, work_dir):
    """Both computers share the group "Team" through one folder. The first changes its button's text
    in the edit window and closes it; the second applies the share record within its look at the
    folder, and a click there types the new text."""
    share, data, settings = shared_team(work_dir, "share")
    with SecondComputer(session) as second:
        with Quillora(second, data, files=settings) as on_second:
            place_second_window(second, on_second)
            with Quillora(session, data, files=settings) as on_first:
                change_on_first(session, on_first, share)
                text = press_on_second(second, on_second, work_dir)
        # The applied change reaches the second computer's data with its exit save.
        kept = saved_groups(second).get("Team")
    expect(kept == "Greeting=Hello one two", f"the second computer saved {kept!r}")
    expect(text == b"Hello one two", f"the second computer's button typed {text!r}")


def share_file_there_at_start_is_applied(session, work_dir):
    """The first computer writes the share file while the second is off; the second applies it at
    its first look after its start, without waiting for another change of the file."""
    share, data, settings = shared_team(work_dir, "share-at-start")
    with Quillora(session, data, files=settings) as on_first:
        change_on_first(session, on_first, share)
    with SecondComputer(session) as second:
        with Quillora(second, data, files=settings) as on_second:
            place_second_window(second, on_second)
            text = press_on_second(second, on_second, work_dir)
    expect(text == b"Hello one two", f"the second computer's button typed {text!r}")


def shared_team(work_dir, name):
    """An empty share folder, the data of both computers and their settings."""
    if not shutil.which("unshare"):
        raise AssertionError("unshare (util-linux) is not installed")
    share = work_dir / name
    shutil.rmtree(share, ignore_errors=True)
    share.mkdir(parents=True)
    data = ["--group", "Team", "--shared", "--button", "Greeting", "Hello one"]
    return share, data, {"qlrconfig.ini": share_settings(share)}


def place_second_window(second, on_second):
    # The two button windows would stand on one spot, and the target covers the left half.
    run_tool(second, E2ECOMMAND, "--move", "860", "300")
    time.sleep(0.5)
    on_second.client = tuple(int(part) for part in run_tool(second, E2ECOMMAND, "--client").split())


def change_on_first(session, on_first, share):
    """The first computer's edit window appends to the button's text, which writes a share record."""
    display = button_menu(session, on_first, 1, 2)  # Edit Button
    click(session, *below(edit_child(session, "Text to be typed:")))
    type_keys(display, ("key", "ctrl+End"), ("type", " two"))
    click(session, *centre(edit_child(session, "Close")))
    expect(wait_until(lambda: not edit_window_open(session), 10), "the edit window stayed open after Close")
    expect(wait_until(lambda: (share / "Quillora.qsf").exists(), 10), "the first computer wrote no share file")


def press_on_second(second, on_second, work_dir):
    """Answers what the second computer's button types once it had time to look at the folder."""
    time.sleep(3)
    with TargetRun(second, work_dir, "share-second") as run:
        focus_target(second, run)
        click(second, *on_second.cell_centre(1, button_height(second)))
        wait_until(lambda: typed(run).endswith(b"two"), ARRIVE_TIMEOUT)
        shot(second, "sharing-second-computer.png")
        return close_target(run)


CASES = [
    ButtonWindowCase("backup: the weekly backup of the first minute restores a damaged data file at the next start",
                     scheduled_backup_restores_damaged_data),
    ButtonWindowCase("sharing: a button saved on one computer is applied on another sharing the folder, and types "
                     "the new text there", shared_change_reaches_second_computer),
    ButtonWindowCase("sharing: a share file written while the other computer was off is applied at its first look",
                     share_file_there_at_start_is_applied),
]
