#!/usr/bin/env bash
# Makes the README's screenshots of the example's web book (docs/images/contents.png and
# area.png) with headless Chromium: bash scripts/screenshots.sh (after a build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/web/example_book.sh build/default/zenta browse --screenshots "$PWD/docs/images"
