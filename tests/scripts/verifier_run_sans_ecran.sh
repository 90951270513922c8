#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# On a machine without a display, scripts/run must stop before building and give
# advice that works there: xvfb-run, which it installs, gives the game a display.
# Usage: verifier_run_sans_ecran.sh PROJECT_FOLDER
set -euo pipefail
echec() { echo "FAIL: $*" >&2; exit 1; }

code=0
conseil=$(env -u DISPLAY -u WAYLAND_DISPLAY "$1/scripts/run" 2>&1 >/dev/null) || code=$?
[ "$code" -eq 2 ] || echec "scripts/run without a display ended with $code, not 2: $conseil"
grep -q 'xvfb-run -a scripts/run' <<<"$conseil" || echec "no xvfb-run in the advice: $conseil"
# xvfb-run fails without xauth, which xvfb only recommends.
xvfb-run -a sh -c '[ -n "$DISPLAY" ]' || echec "xvfb-run gives no display here"
echo "ok: scripts/run without a display points to xvfb-run, which works"
