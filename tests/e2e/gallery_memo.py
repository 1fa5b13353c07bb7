"""Gallery case of the edit window's memo: the window "memo" of uiprobe (tools/uiprobe/MemoGallery.cpp),
its key translation in the single-line editor with special keys, driven by real keys and the mouse."""
from dialogs import SCREENS_DIR


def check_memo(gallery, report):
    display = gallery.display
    display.screenshot(SCREENS_DIR / "gallery-memo.png")
    for key in ("Prior", "shift+Prior", "KP_Enter", "Return", "ctrl+c", "alt+a"):
        display.send("key", key)
    display.send("type", "x{")
    typed = "{Pg Up}{Shift {Pg Up}}{NumEnter}{Enter}{Ctrl c}{Alt a}x{Shift [}"
    failures = gallery.wait_state({"text": typed, "focus": "QlrText"})
    display.screenshot(SCREENS_DIR / "gallery-memo-typed.png")
    report("gallery: keys in the memo become items: Shift held over Page Up, the keypad's extended Enter, "
           "Ctrl and Alt with a letter, a typed brace", failures)

    display.send("key", "BackSpace")
    failures = gallery.wait_state({"text": typed[: -len("{Shift [}")]})
    display.send("key", "ctrl+v")
    failures += gallery.wait_state({"text": typed[: -len("{Shift [}")] + "{Ctrl v}", "pastes": "0"})
    report("gallery: Backspace takes a whole item; Ctrl+V with special keys pastes nothing", failures)

    # The memo's own menu, not the edit control's: Select All is its last item, Paste the third last.
    gallery.click_right("memo")
    display.screenshot(SCREENS_DIR / "gallery-memo-menu.png")
    display.send("key", "Up")
    display.send("key", "Return")
    failures = gallery.wait_state({"menuchoices": "1", "sellength": str(len(typed) - len("{Shift [}") + len("{Ctrl v}"))})
    gallery.click_right("memo")
    for key in ("Up", "Up", "Up", "Return"):
        display.send("key", key)
    failures += gallery.wait_state({"menuchoices": "2", "pastes": "1", "text": "one{Enter}two"})
    report("gallery: the memo's context menu selects all and pastes the clipboard's lines joined by {Enter}",
           failures)


FAMILIES = [("memo", check_memo)]
