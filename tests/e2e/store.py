"""End-to-end cases of the button store: storeprobe.exe runs the store on the real Win32 platform.
A first start makes the data folder under the user's local application data and saves there; a
second start reads the same groups back; the group-file type is registered with its open command.
"""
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


STORE_CASES = [
    ("store: first start saves in the local data folder, second start reads the same groups",
     first_start_saves_and_second_start_reads),
    ("store: .qgf files open with the program", group_files_open_with_the_program),
]
