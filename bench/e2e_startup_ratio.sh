#!/usr/bin/env bash
# Start-up under Wine to a visible button window, against starting e2etarget in the same script:
# medians of five starts, with the example data and with 1,000 and 10,000 groups of 50 buttons of
# 200-byte texts, and their ratios. Builds the Windows executables first. The figures are for reading:
# nothing fails on them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build "$(scripts/wine-env preset)" >/dev/null
exec tests/e2e/run --startup
