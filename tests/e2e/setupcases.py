"""Cases of the Wine set-up that scripts/run, these tests and the benchmarks share: the 64-bit Wine
wrappers of scripts/wine-env and the prefix of scripts/wine-prefix. Each runs the script in a
scratch copy of the tree, so the set-up the running session uses is never touched."""
import os
import shutil
import subprocess
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WRAPPERS = ("wine", "wineboot", "wineserver")


def _scratch_tree(scratch):
    """A tree with the scripts alone: the scripts find their folders from where they lie."""
    (scratch / "scripts").mkdir()
    for name in ("wine-env", "wine-prefix"):
        shutil.copy2(ROOT / "scripts" / name, scratch / "scripts" / name)
    return scratch


def _script(tree, *args):
    env = {**os.environ, "QLR_WINDOWS_PRESET": "win64"}
    return subprocess.run([str(tree / "scripts" / args[0]), *args[1:]], env=env, capture_output=True, text=True,
                          timeout=120)


def _stamps(folder):
    """Each entry of the folder with its inode and change time: a rewrite shows in both."""
    return {entry.name: (entry.lstat().st_ino, entry.lstat().st_mtime_ns) for entry in folder.iterdir()}


def wrappers_are_written_only_when_they_differ(session):
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        tree = _scratch_tree(Path(scratch))
        first = _script(tree, "wine-env", "bin-dir")
        folder = Path(first.stdout.strip())
        if first.returncode != 0 or folder != tree / "build" / "wine64-bin":
            return [f"bin-dir answered {first.stdout!r} (exit {first.returncode}): {first.stderr.strip()}"]
        if sorted(p.name for p in folder.iterdir()) != sorted(WRAPPERS):
            failures.append(f"the folder holds {sorted(p.name for p in folder.iterdir())}")
        for name in ("wine", "wineboot"):
            if not os.access(folder / name, os.X_OK) or "/usr/lib/wine/wine64" not in (folder / name).read_text():
                failures.append(f"{name} is no wrapper of 64-bit Wine: {(folder / name).read_text()!r}")
        if os.readlink(folder / "wineserver") != "/usr/lib/wine/wineserver":
            failures.append(f"wineserver links to {os.readlink(folder / 'wineserver')}")

        before = _stamps(folder)
        _script(tree, "wine-env", "bin-dir")
        if _stamps(folder) != before:
            failures.append("a second call rewrote wrappers that were right already")

        wine = folder / "wine"
        wine.write_text("#!/bin/sh\nexit 1\n")
        (folder / "wineserver").unlink()
        os.symlink("/bin/false", folder / "wineserver")
        _script(tree, "wine-env", "bin-dir")
        if "/usr/lib/wine/wine64" not in wine.read_text():
            failures.append(f"a damaged wrapper stayed: {wine.read_text()!r}")
        if os.readlink(folder / "wineserver") != "/usr/lib/wine/wineserver":
            failures.append("a wrong wineserver link stayed")
        if sorted(p.name for p in folder.iterdir()) != sorted(WRAPPERS):
            failures.append(f"the mending left {sorted(p.name for p in folder.iterdir())}")
    return failures


def a_prefix_gets_wines_fonts(session):
    """A prefix made before (as scripts/run made them) has no fonts of Wine's own: the set-up adds
    them, and the fonts a prefix holds already stay as they are."""
    fonts_source = Path("/usr/share/wine/fonts")
    with tempfile.TemporaryDirectory() as scratch:
        tree = _scratch_tree(Path(scratch))
        prefix = tree / "build" / "wineprefix-old"
        prefix.mkdir(parents=True)
        (prefix / "system.reg").write_text("")
        (prefix / ".quillora-prefix-ready").write_text("unmanaged windows\nwine fonts\n")
        fonts = prefix / "drive_c" / "windows" / "Fonts"
        fonts.mkdir(parents=True)
        (fonts / "tahoma.ttf").write_bytes(b"the user's own")
        result = _script(tree, "wine-prefix", str(prefix))
        if result.returncode != 0:
            return [f"wine-prefix ended with {result.returncode}: {result.stderr.strip()}"]
        failures = []
        wanted = {p.name for p in fonts_source.iterdir() if p.is_file()}
        present = {p.name for p in fonts.iterdir()}
        if missing := sorted(wanted - present):
            failures.append(f"the prefix lacks {missing[:5]}")
        if "marlett.ttf" not in present:
            failures.append("no Marlett: the close box would read \"r\" and the drop-down arrow \"6\"")
        if (fonts / "tahoma.ttf").read_bytes() != b"the user's own":
            failures.append("a font the prefix had was overwritten")
        if extra := sorted(present - wanted - {"tahoma.ttf"}):
            failures.append(f"left behind in the font folder: {extra}")
    return failures


SETUP_CASES = [
    ("scripts/wine-env bin-dir writes its wrappers only when they differ, and mends them",
     wrappers_are_written_only_when_they_differ),
    ("scripts/wine-prefix gives a prefix made without them Wine's own fonts", a_prefix_gets_wines_fonts),
]
