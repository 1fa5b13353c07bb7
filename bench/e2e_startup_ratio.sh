#!/usr/bin/env bash
# Start-up under Wine to a visible button window, against starting e2etarget in the same script:
# medians of five starts, with the example data and with 1,000 and 10,000 groups of 50 buttons of
# 200-byte texts, and their ratios; with them the program's memory after the start and at its peak,
# above the start with the example data, against the data file's size. Builds the Windows
# executables first. The figures are for reading: nothing fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build "$(scripts/wine-env preset)" >/dev/null
exec tests/e2e/run --startup
