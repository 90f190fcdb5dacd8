#!/usr/bin/env bash
# Installs what is missing, builds Ixoran and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target ixoran
exec ./build/ixoran
