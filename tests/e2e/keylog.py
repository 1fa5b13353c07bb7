"""Reads what e2etarget recorded: its key log and the text its edit control held when it closed."""
import re
from dataclasses import dataclass, field

VK_SHIFT, VK_CONTROL, VK_MENU, VK_CAPITAL, VK_LWIN = 0x10, 0x11, 0x12, 0x14, 0x5B
VK_NUMPAD0 = 0x60
MODIFIERS = {VK_SHIFT: "Shift", VK_CONTROL: "Ctrl", VK_MENU: "Alt", VK_LWIN: "Windows key"}

_KEY_LINE = re.compile(r"^(KEYDOWN|KEYUP|SYSKEYDOWN|SYSKEYUP) vk=0x([0-9a-f]+) scan=0x([0-9a-f]+) ext=([01])$")
_CHAR_LINE = re.compile(r"^CHAR char=0x([0-9a-f]+) scan=0x([0-9a-f]+) ext=([01])$")
_VALUE = re.compile(r"(\w+)=(-?\d+)")


@dataclass
class KeyEvent:
    down: bool
    vk: int
    scan: int
    extended: bool
    system: bool  # WM_SYSKEYDOWN / WM_SYSKEYUP


@dataclass
class TargetLog:
    keys: list = field(default_factory=list)        # KeyEvent, in order
    chars: bytearray = field(default_factory=bytearray)
    state: dict = field(default_factory=dict)       # the STATE line at close
    filled_at: int = None                            # FILLED t=..., microseconds
    ready: bool = False
    closed: bool = False
    errors: list = field(default_factory=list)
    places: dict = field(default_factory=dict)      # CLIENT, SWATCH and WINDOW lines: name -> {key: value}

    def downs(self, vk):
        return [event for event in self.keys if event.vk == vk and event.down]

    def has_key_up(self, vk):
        return any(event.vk == vk and not event.down for event in self.keys)

    def modifiers_left_down(self):
        """Names of the modifier keys whose last event in the log is a key-down."""
        down = set()
        for event in self.keys:
            if event.vk in MODIFIERS:
                (down.add if event.down else down.discard)(event.vk)
        return [MODIFIERS[vk] for vk in sorted(down)]

    def numpad_digit_runs(self):
        """The numpad digits pressed during each press of Alt, as strings ("130")."""
        runs, current = [], None
        for event in self.keys:
            if event.vk == VK_MENU:
                if event.down and current is None:
                    current = ""
                elif not event.down and current is not None:
                    runs.append(current)
                    current = None
            elif current is not None and event.down and VK_NUMPAD0 <= event.vk <= VK_NUMPAD0 + 9:
                current += str(event.vk - VK_NUMPAD0)
        return runs


def parse_log(text):
    log = TargetLog()
    for line in text.splitlines():
        if match := _KEY_LINE.match(line):
            kind, vk, scan, ext = match.groups()
            log.keys.append(KeyEvent(down=kind.endswith("DOWN"), vk=int(vk, 16), scan=int(scan, 16),
                                     extended=ext == "1", system=kind.startswith("SYS")))
        elif match := _CHAR_LINE.match(line):
            log.chars.append(int(match.group(1), 16))
        elif line == "READY":
            log.ready = True
        elif line == "CLOSED":
            log.closed = True
        elif line.startswith("STATE "):
            log.state = {name: int(value) for name, value in _VALUE.findall(line)}
        elif line.startswith("FILLED "):
            log.filled_at = int(_VALUE.search(line).group(2))
        elif line.split(" ", 1)[0] in ("CLIENT", "SWATCH", "WINDOW"):
            log.places[line.split(" ", 1)[0]] = {name: int(value) for name, value in _VALUE.findall(line)}
        elif line.startswith("ERROR "):
            log.errors.append(line)
    return log


def read_log(path):
    try:
        return parse_log(path.read_bytes().decode("latin-1"))
    except FileNotFoundError:
        return TargetLog()
