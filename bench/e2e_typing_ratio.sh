#!/usr/bin/env bash
# End-to-end typing speed under Wine: typeprobe types 2,000 characters into e2etarget through the
# typing engine (TypeDelay 0), then with a plain key-event loop; prints both times until the
# target holds every character, and their ratio. Builds the Windows executables first. The
# figures are for reading: nothing fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build "$(scripts/wine-env preset)" >/dev/null
exec tests/e2e/run --speed
