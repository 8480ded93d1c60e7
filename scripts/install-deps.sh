#!/usr/bin/env bash
# Installs the Debian packages that building and testing ZENTA need, when they are missing.
# Usage: bash scripts/install-deps.sh [more packages...]
# Idempotent: packages that dpkg already reports as installed are left alone, and nothing is
# fetched when all of them are there. Uses sudo when not run as root.
set -euo pipefail

# unicode-data: the search's word and folding tables, written from it when the program is
# built. libicu-dev: the reference those tables are tested against (the program does not use
# it). chromium, tidy, python3 and a font: the web book's checks (tests/web/, tests/search/),
# which never skip; nodejs and npm run the checks that drive Chromium through puppeteer-core
# and axe-core (installed by the test web/tools).
packages=(cmake make g++ libgtest-dev unicode-data libicu-dev chromium tidy python3
  fonts-dejavu-core nodejs "$@")
# Debian's nodejs comes without npm, another build of it (NodeSource) with its own npm that
# conflicts with Debian's package.
if ! command -v npm >/dev/null 2>&1; then packages+=(npm); fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg -s "$package" 2>/dev/null | grep -q '^Status: install ok installed'; then
    missing+=("$package")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "install-deps: all packages present (${packages[*]})"
  exit 0
fi

# A package of another architecture (libc6:arm64, whose iconv modules the arm64 tests load)
# needs that architecture known to dpkg before the package lists are read.
foreign=()
for package in "${missing[@]}"; do
  case "$package" in
    *:*) foreign+=("${package##*:}") ;;
  esac
done

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: missing ${missing[*]}, and neither root nor sudo is available" >&2
  exit 1
fi

echo "install-deps: installing ${missing[*]}"
for architecture in "${foreign[@]}"; do
  if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
    "${as_root[@]}" dpkg --add-architecture "$architecture"
  fi
done
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends "${missing[@]}"
