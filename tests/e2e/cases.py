"""The end-to-end cases: a text of the command language, typed by typeprobe.exe into e2etarget.exe,
and the exact text that must arrive in the target's edit control, with checks on its key log.

Checked for every case besides: typeprobe ends with exit code 0, the target's log holds no error,
and after the run no modifier key is left down (every key-down of Shift, Ctrl, Alt and the Windows
key in the log has its key-up, and the target's key state agrees when it closes).
"""
import datetime
from dataclasses import dataclass, field

from keylog import VK_CAPITAL, VK_MENU, VK_SHIFT
from target import BUILD_DIR
from winesession import windows_path

VK_V, VK_X = 0x56, 0x58
VK_TAB, VK_RETURN = 0x09, 0x0D
VK_PRIOR, VK_END, VK_HOME, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_INSERT = 0x21, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x2D


@dataclass
class Case:
    name: str
    text: bytes                # typed with the engine (or with --bare, the plain key-event loop)
    arrives: bytes             # the edit control's text afterwards, exactly
    checks: list = field(default_factory=list)  # functions(TargetLog) -> error text or None
    state: dict = field(default_factory=dict)   # the target's key state when it closes
    restore: bytes = b""       # typed afterwards into a scratch target, to leave the desktop as found
    bare: bool = False
    environment: dict = field(default_factory=dict)  # for typeprobe only: LC_ALL sets its regional settings
    setup: object = None       # called before the text is typed (writes the files the text works on)


# -- checks on the key log ------------------------------------------------------------------

def extended(*vks):
    def check(log):
        for vk in vks:
            downs = log.downs(vk)
            if not downs:
                return f"no key-down of vk 0x{vk:02x}"
            if not all(event.extended for event in downs):
                return f"vk 0x{vk:02x} arrived without the extended bit"
        return None
    return check


def key_downs(vk, count):
    def check(log):
        found = len(log.downs(vk))
        return None if found == count else f"{found} key-downs of vk 0x{vk:02x}, expected {count}"
    return check


def system_key(vk):
    def check(log):
        downs = log.downs(vk)
        return None if downs and all(event.system for event in downs) else f"vk 0x{vk:02x} came as no system key"
    return check


def alt_numpad(*codes):
    def check(log):
        runs = log.numpad_digit_runs()
        expected = list(codes)
        return None if runs == expected else f"Alt+numpad digits {runs}, expected {expected}"
    return check


def file_holds(path, expected):
    def check(log):
        found = path.read_bytes() if path.exists() else None
        return None if found == expected else f"{path.name} holds {found!r}, expected {expected!r}"
    return check


def writes(path, contents):
    def setup():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(contents)
    return setup


# -- the table --------------------------------------------------------------------------------

# Its "{|}" is an unmatched item, typed as it stands. "(" and ")" type as Shift+9 and Shift+0 only
# because the session's display drops the keypad's own parenthesis keys (winesession.py).
PRINTABLE_ASCII = bytes(range(0x20, 0x7F))
CAPS_TEXT = b"Hello World! abc"

# Sets variables, loops, branches, jumps, computes and types today's date: the date pattern has no
# separator or name of the locale in it, so it reads the same in every language Wine may run in.
# (A run that crosses midnight would see two dates; it is read once, when the table is made.)
MACRO_TEXT = (b"{VAR1=0}{VAR2=}{WHILE (VAR1<3) [{VAR1+1}{VAR2+n{VAR1}}]}"
              b"{IF (VAR2=n1n2n3) [ok]ELSE [bad]} {REPEAT 2,ab}{GOTO skip}NOT{LABEL skip} "
              b"{VAR5={VAR1}*7}{VAR5} {VAR3=x,y,z}{VAR3,2,4}{VAR4} {DATE yyyy-mm-dd}")
MACRO_ARRIVES = b"ok abab 21 y " + datetime.date.today().strftime("%Y-%m-%d").encode()

# With German regional settings the engine names the day in German and reads and writes numbers
# with a decimal comma from its first item on (the German day names need no Alt+numpad letters).
GERMAN = {"LC_ALL": "de_DE.UTF-8"}
GERMAN_DAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
GERMAN_TEXT = b"{DAY}|{VAR1=1,5}{VAR1+1}{VAR1}"
GERMAN_ARRIVES = GERMAN_DAYS[datetime.date.today().weekday()].encode() + b"|2,5"
# Files of the file functions, in the work folder, named as a Windows program sees them.
FILES_DIR = BUILD_DIR / "e2e" / "files"
TYPED_FILE = FILES_DIR / "typed.txt"
LINES_FILE = FILES_DIR / "lines.txt"
TYPED_FILE_BYTES = b"one\r\ntwo\rthree\tfour{ENTER}five\r"
LINES_BEFORE = b"first\r\nsecond\r\nthird\r\n"
APPENDED_FILE = FILES_DIR / "appended.txt"
MADE_FILE = FILES_DIR / "made by append.txt"


def appends_setup():
    writes(APPENDED_FILE, b"no line end")()
    MADE_FILE.unlink(missing_ok=True)


# The deepest nesting the interpreter takes: each {REPEAT} runs its text one level deeper.
DEEPEST_NESTING = 199

CASES = [
    Case("plain key events reach the target (harness check)",
         b"Hello, World! (123)", b"Hello, World! (123)", bare=True),
    Case("plain ASCII", b"Hello, World! 123 the quick brown fox", b"Hello, World! 123 the quick brown fox"),
    Case("shifted symbols and every printable ASCII character", PRINTABLE_ASCII, PRINTABLE_ASCII,
         checks=[key_downs(VK_MENU, 0)]),
    Case("{ENTER} and {TAB}, any case", b"one{ENTER}two{TAB}three{enter}four{Tab}",
         b"one\r\ntwo\tthree\r\nfour\t"),
    # Nothing here composes Alt+numpad codes into a character, and the US layout has no key for
    # these letters: their key events are checked (OEM codes: \xe9 130, \xc4 142, \xfc 129).
    Case("code page 1252 letters go through Alt+numpad", b"caf\xe9 \xc4rger \xfcber", b"caf rger ber",
         checks=[alt_numpad("130", "142", "129")]),
    # Caps Lock is switched on by the run itself: Wine shows a thread the key changes made after
    # its message queue exists, not a state that another program left before it started.
    Case("Caps Lock on: letters arrive as written, Caps Lock on again after", b"{CAPSLCK}" + CAPS_TEXT, CAPS_TEXT,
         restore=b"{CAPSLCK}", state={"caps": 1},
         # one press turns it on; then it is switched off and on again around every character
         checks=[key_downs(VK_CAPITAL, 1 + 2 * len(CAPS_TEXT))]),
    Case("extended keys move the caret", b"abc{LEFT}{LEFT}X{END}Y{HOME}Z{RIGHT}{DEL}", b"ZabcY",
         checks=[extended(VK_LEFT, VK_END, VK_HOME, VK_RIGHT)]),
    Case("arrows up and down between lines", b"12{ENTER}34{UP}{END}x{DOWN}{HOME}y{INSERT}{PG UP}",
         b"12x\r\ny34", checks=[extended(VK_UP, VK_DOWN, VK_END, VK_HOME, VK_INSERT, VK_PRIOR)]),
    Case("held Shift covers the whole item", b"{SHIFT abc}d{SHIFT xY1}", b"ABCdXY!",
         checks=[key_downs(VK_SHIFT, 2)]),
    Case("a macro with variables, a loop, a branch, a jump and the date", MACRO_TEXT, MACRO_ARRIVES),
    Case("a variable goes through the real clipboard and back",
         b"{VAR1=via the clipboard}{VAR1 SETCLIP}{VAR1=}{VAR2 GETCLIP}{VAR2}", b"via the clipboard"),
    # A run that stops inside a held key still lets the key go.
    Case("{EXIT} inside a held Shift ends the run and releases Shift", b"{SHIFT ab{EXIT}c}d", b"AB",
         checks=[key_downs(VK_SHIFT, 1)]),
    # Under a held Alt the letter reaches the window as a system key and types nothing.
    Case("held Alt sends system keys", b"a{ALT x}b", b"ab", checks=[system_key(VK_X)]),
    # The pasted text arrives as it stands, and the clipboard is empty afterwards.
    Case("{PASTE} goes through the real clipboard and leaves it empty",
         b"a{PASTE Line 1{enter}Line 2{Tab}end}b[{VAR1 GETCLIP}{VAR1}]", b"aLine 1\r\nLine 2\tendb[]",
         checks=[key_downs(VK_V, 1)]),
    Case("{SHELL} keeps a console command's output, which is then typed",
         b"{SHELL VAR1,cmd /c echo hello world}[{VAR1}]", b"[hello world]"),
    Case("unmatched items are typed as they stand", b"a{xyz}b {ALT} c{ENTER }d{}e{",
         b"a{xyz}b {ALT} c{ENTER }d{}e{"),
    Case("a German regional setting makes {DAY} type the German name", GERMAN_TEXT, GERMAN_ARRIVES,
         environment=GERMAN),
    # CR LF and a lone CR are one Enter each, also as the last character; the item in the file runs.
    Case("{FILE path} types the file: its line ends, tab and items",
         b"{FILE " + windows_path(TYPED_FILE).encode() + b"}", b"one\r\ntwo\r\nthree\tfour\r\nfive\r\n",
         setup=writes(TYPED_FILE, TYPED_FILE_BYTES), checks=[key_downs(VK_RETURN, 4), key_downs(VK_TAB, 1)]),
    Case("{FILE WRITE} replaces a line that {FILE READ} then reads back, the rest untouched",
         b"{VAR2=2nd}{FILE WRITE " + windows_path(LINES_FILE).encode() + b",2,new {VAR2}}"
         b"{FILE READ " + windows_path(LINES_FILE).encode() + b",VAR1,-1}{VAR1}|"
         b"{FILE WRITE " + windows_path(LINES_FILE).encode() + b",appended}{FILE NUM " +
         windows_path(LINES_FILE).encode() + b",VAR3}{VAR3}",
         b"new 2nd|4", setup=writes(LINES_FILE, LINES_BEFORE),
         checks=[file_holds(LINES_FILE, b"first\r\nnew 2nd\r\nthird\r\nappended\r\n")]),
    Case("{FILE WRITE} appends in place: after a last line without its line end, and to a file it makes",
         b"{FILE WRITE " + windows_path(APPENDED_FILE).encode() + b",one}{FILE WRITE " +
         windows_path(APPENDED_FILE).encode() + b",two}{FILE WRITE " + windows_path(MADE_FILE).encode() +
         b",made}ok", b"ok", setup=appends_setup,
         checks=[file_holds(APPENDED_FILE, b"no line end\r\none\r\ntwo\r\n"), file_holds(MADE_FILE, b"made\r\n")]),
    Case("items nested as deep as the interpreter takes them run on the program's own stack",
         b"{REPEAT 1," * (DEEPEST_NESTING - 1) + b"x" + b"}" * (DEEPEST_NESTING - 1), b"x"),
]
