#!/usr/bin/env bash
# Builds ZENTA with its tests and runs them: bash scripts/test.sh [ctest options...]
set -euo pipefail
cd "$(dirname "$0")/.."

# groff lets the manual-page check run instead of being skipped.
bash scripts/install-deps.sh groff-base
cmake --preset default
cmake --build --preset default -j "$(nproc)"
ctest --preset default -j "$(nproc)" "$@"
