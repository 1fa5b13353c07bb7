"""Which Windows build this host runs under Wine: the 32-bit program where the host runs 32-bit
code, else the same sources built for 64-bit Windows under 64-bit Wine (scripts/wine-env decides)."""
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def _ask(what):
    result = subprocess.run([str(ROOT / "scripts" / "wine-env"), what], capture_output=True, text=True,
                            timeout=60, check=True)
    return result.stdout.strip()


PRESET = _ask("preset")              # "win32" or "win64"
WINE_BIN_DIR = _ask("bin-dir")       # "" or a folder whose wine tools are 64-bit only
