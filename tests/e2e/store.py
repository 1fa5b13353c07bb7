"""End-to-end cases of the button store: storeprobe.exe runs the store on the real Win32 platform.
A first start makes the data folder under the user's local application data and saves there; a
second start reads the same groups back; the group-file type is registered with its open command.
"""
import datetime
from pathlib import PureWindowsPath

from target import BIN_DIR

STOREPROBE = BIN_DIR / "storeprobe.exe"
GROUP = "E2E Store Group"


def _probe(session, *args):
    code, out, _ = session.run(STOREPROBE, *args, timeout=60)
    lines = out.replace("\r\n", "\n").splitlines()
    return code, lines


def _values(lines, prefix):
    return [line[len(prefix):] for line in lines if line.startswith(prefix)]


def first_start_saves_and_second_start_reads(session):
    failures = []
    code, lines = _probe(session, "reset")
    if code != 0:
        return [f"reset ended with {code}"]
    code, lines = _probe(session, "save", GROUP)
    if code != 0:
        return [f"save ended with {code}: {lines}"]
    folders = _values(lines, "folder: ")
    if not folders or not folders[0].lower().endswith("\\quillora\\") or "local" not in folders[0].lower():
        failures.append(f"data folder {folders} is not Quillora under the local application data")
    if unexpected := _values(lines, "message: ") + _values(lines, "query: "):
        failures.append(f"the first start asked {unexpected}")
    saved = _values(lines, "group: ")
    code, lines = _probe(session, "list")
    if code != 0:
        return failures + [f"second start ended with {code}: {lines}"]
    read = _values(lines, "group: ")
    if read != saved:
        failures.append(f"second start read {read}, the first saved {saved}")
    if not any(group.startswith("Examples ") for group in read) or not any(group.startswith(GROUP) for group in read):
        failures.append(f"groups {read} lack the example group or {GROUP!r}")
    return failures


def group_files_open_with_the_program(session):
    key = r"HKCU\Software\Classes\QuilloraGroup\shell\open\command"
    code, out, _ = session.run("reg", "query", key, "/ve", timeout=60)
    if code != 0:
        return [f"reg query {key} ended with {code}"]
    if "storeprobe.exe\"" not in out or "\"%1\"" not in out:
        return [f"open command not registered as expected: {out.strip()!r}"]
    code, out, _ = session.run("reg", "query", r"HKCU\Software\Classes\.qgf", "/ve", timeout=60)
    if code != 0 or "QuilloraGroup" not in out:
        return [f".qgf is not a Quillora group file: {out.strip()!r}"]
    return []


def _unix_path(session, windows):
    """A path on drive C: of the session's prefix, as this script reaches it."""
    parts = PureWindowsPath(windows).parts
    if not parts or parts[0].upper() != "C:\\":
        raise AssertionError(f"{windows!r} is not on drive C:")
    path = session.prefix / "drive_c"
    for part in parts[1:]:
        # Wine keeps the letter case of folders it made; match each name without regard to case.
        match = next((child for child in path.iterdir() if child.name.lower() == part.lower()), None) if path.is_dir() else None
        path = match if match is not None else path / part
    return path


def damaged_group_loads_the_rest_and_the_original_is_kept(session):
    """A data file whose second group's name line lost a character: every group loads, the user is
    told, and the file as it was lies beside the data file under a dated name."""
    code, lines = _probe(session, "reset")
    if code != 0:
        return [f"reset ended with {code}"]
    for name in ("E2E Damage One", "E2E Damage Two"):
        code, lines = _probe(session, "save", name)
        if code != 0:
            return [f"save {name} ended with {code}: {lines}"]
    folder = _unix_path(session, _values(lines, "folder: ")[0])
    data_path = folder / "datafile.enc"
    for old in folder.glob("damaged.*"):
        old.unlink()
    data = data_path.read_bytes().split(b"\r\n")
    # Header, then the first group: name, button count, four more lines, then four per button.
    second_name = 1 + 7 + 4 * int(data[2])
    data[second_name] = data[second_name][:-1]
    damaged = b"\r\n".join(data)
    data_path.write_bytes(damaged)

    failures = []
    code, lines = _probe(session, "save", "E2E Damage Three")
    if code != 0:
        return [f"the start on the damaged file ended with {code}: {lines}"]
    groups = _values(lines, "group: ")
    if len(groups) != 4 or not groups[0].startswith("Examples ") or groups[2] != "E2E Damage Two (1 buttons)":
        failures.append(f"groups {groups} are not all there with the damaged one renamed")
    copy_name = "damaged.datafile.enc." + datetime.date.today().strftime("%y%m%d")
    messages = _values(lines, "message: ")
    if len(messages) != 1 or "could not be read" not in messages[0]:
        failures.append(f"the user was told {messages}")
    if not any(copy_name in line for line in lines):
        failures.append(f"the message does not say where the copy {copy_name} is: {lines}")
    copy = folder / copy_name
    if not copy.exists() or copy.read_bytes() != damaged:
        failures.append(f"{copy_name} does not hold the damaged file byte for byte")
    code, lines = _probe(session, "list")
    if _values(lines, "message: ") or len(_values(lines, "group: ")) != 4:
        failures.append(f"the start after the save still finds damage: {lines}")
    for old in folder.glob("damaged.*"):
        old.unlink()
    _probe(session, "reset")
    return failures


STORE_CASES = [
    ("store: first start saves in the local data folder, second start reads the same groups",
     first_start_saves_and_second_start_reads),
    ("store: .qgf files open with the program", group_files_open_with_the_program),
    ("store: a data file with one damaged group loads the rest, tells the user and keeps the original",
     damaged_group_loads_the_rest_and_the_original_is_kept),
]
