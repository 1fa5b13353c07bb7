"""Gallery case of the password dialog: the window "password" of uiprobe
(tools/uiprobe/PasswordGallery.cpp), the real dialog on the system's random generator, driven by real
clicks and keys."""
from dialogs import SCREENS_DIR

UPPER_WITHOUT_O = "ABCDEFGHIJKLMNPQRSTUVWXYZ"


def _password_failures(gallery, allowed, length):
    password = gallery.state().get("password", "")
    if len(password) != length:
        return [f"the password {password!r} has {len(password)} characters, expected {length}"]
    stray = sorted(set(password) - set(allowed))
    return [f"the password {password!r} holds {stray}, which its sets do not"] if stray else []


def check_password(gallery, report):
    display = gallery.display
    display.screenshot(SCREENS_DIR / "gallery-password.png")
    failures = gallery.wait_state({"generate": "on", "length": "16", "generated": "0"})
    for box in ("upper", "lower", "numbers", "special1", "exclude"):
        gallery.click(box)
    failures += gallery.wait_state({"generate": "off"})
    display.screenshot(SCREENS_DIR / "gallery-password-none.png")
    report("gallery: the password dialog's Generate & Copy goes off when only the exclusion is ticked", failures)

    gallery.click("numbers")
    failures = gallery.wait_state({"generate": "on"})
    gallery.click("generate")
    failures += gallery.wait_state({"generated": "1"})
    failures += _password_failures(gallery, "0123456789", 16)
    gallery.click("numbers")
    gallery.click("upper")
    gallery.click("generate")
    failures += gallery.wait_state({"generated": "2"})
    failures += _password_failures(gallery, UPPER_WITHOUT_O, 16)
    report("gallery: the system's random generator gives a password of the ticked sets only", failures)

    gallery.click("lengthbox")
    display.send("key", "End")
    for _ in range(3):
        display.send("key", "BackSpace")
    display.send("type", "200")
    gallery.click("generate")
    failures = gallery.wait_state({"generated": "3", "length": "128"})
    failures += _password_failures(gallery, UPPER_WITHOUT_O, 128)
    display.screenshot(SCREENS_DIR / "gallery-password-generated.png")
    report("gallery: a typed length above 128 makes a password of 128", failures)


FAMILIES = [("password", check_password)]
