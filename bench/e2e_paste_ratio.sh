#!/usr/bin/env bash
# End-to-end paste speed under Wine: typeprobe pastes 100 KB into e2etarget with {PASTE} through
# the real clipboard, then types the same text key by key through the engine; prints both times
# until the target holds all of it, and their ratio. Builds the Windows executables first. The
# figures are for reading: nothing fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build "$(scripts/wine-env preset)" >/dev/null
exec tests/e2e/run --paste-speed
