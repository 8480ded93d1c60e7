#!/usr/bin/env bash
# Installs the npm tools of the browser checks (tests/web/tools/package.json, exact versions
# from its lockfile) into a folder of the build, never into the source tree, and never a
# browser: the checks drive Debian's /usr/bin/chromium. Usage: install_tools.sh FOLDER
# Nothing is fetched when the folder holds the same lockfile's install already.
set -euo pipefail
folder=$1
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$folder"
if [ -d "$folder/node_modules" ] && cmp -s "$here/tools/package-lock.json" "$folder/package-lock.json"; then
  exit 0
fi
cp "$here/tools/package.json" "$here/tools/package-lock.json" "$folder/"
cd "$folder"
PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 \
  npm ci --no-audit --no-fund --loglevel=error
