#!/usr/bin/env bash
# Makes the README's screenshots of the example's web book with headless Chromium: the
# contents and an area page at desktop width (docs/images/contents.png, area.png) and the
# area page at phone width (area-phone.png). Usage: bash scripts/screenshots.sh (after a
# build; the npm tools of the browser checks go into build/default/web-tools).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/web/install_tools.sh build/default/web-tools
bash tests/web/example_book.sh build/default/zenta shots build/default/web-tools "$PWD/docs/images"
