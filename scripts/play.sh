#!/usr/bin/env bash
# Builds the game (installing what is missing) and starts it.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build"
exec "$here/build/veldra" "$@"
