#!/usr/bin/env bash
# Builds the game alone, not the test suite (installing what is missing), and
# starts it with the arguments given: scripts/play.sh --scene WARHAMMERTWO.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh" "$here/build" veldra
exec "$here/build/veldra" "$@"
