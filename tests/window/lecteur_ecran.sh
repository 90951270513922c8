#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lecteur_ecran.py against the built program in a real X server, with a
# session bus of its own on which the accessibility bus starts when asked for.
# Usage: lecteur_ecran.sh PROGRAM
set -euo pipefail

if [ -z "${LECTEUR_ECRAN_XVFB:-}" ]; then
    export LECTEUR_ECRAN_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$@"
fi
# Debian's Python, where python3-pyatspi lives, whatever else comes first in PATH.
exec /usr/bin/python3 "$(dirname "$0")/lecteur_ecran.py" "$1"
