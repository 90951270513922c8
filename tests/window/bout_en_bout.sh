#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Plays the built program as a pupil would, in a real X server: start it under
# another file name and with Qt's own options, which it must not heed, start a
# series, validate, dismiss the message box, quit.
# Usage: bout_en_bout.sh PROGRAM
set -euo pipefail

if [ -z "${BOUT_EN_BOUT_XVFB:-}" ]; then
    export BOUT_EN_BOUT_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

dossier=$(mktemp -d)
pid=
nettoyer() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$dossier"
}
trap nettoyer EXIT
echec() { echo "FAIL: $*" >&2; exit 1; }

# The message boxes carry the title made from this file name.
cp "$1" "$dossier/NOMBRES.V2"
unset QT_QPA_PLATFORM
# -qwindowtitle would retitle the window that the search below looks for.
"$dossier/NOMBRES.V2" -qwindowtitle Autre -reverse &
pid=$!

fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^KORVELANE$' | head -n 1) ||
    echec "the window KORVELANE never showed"

# Clicks at a point of the window's client area, as laid out in the design.
cliquer() { xdotool mousemove --window "$fenetre" "$1" "$2" click 1; }

cliquer 484 128 # "Nouvelle série"
# A pupil reads the question first: a press in the second after it was posed is none.
sleep 2
cliquer 496 488 # "Valider"
boite=$(timeout 10 xdotool search --sync --onlyvisible --name '^Nombres$' | head -n 1) ||
    echec "no message box titled Nombres after Valider"
[ "$(xdotool getwindowname "$boite")" = "Nombres" ] || echec "the box is not titled Nombres"

xdotool windowfocus --sync "$boite"
xdotool key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Nombres$' >/dev/null || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Nombres$' >/dev/null && echec "Escape did not dismiss the box"

cliquer 800 592 # "Quitter"
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && echec "the program still runs after Quitter"
set +e
wait "$pid"
code=$?
set -e
pid=
[ "$code" -eq 0 ] || echec "exit code $code"
echo "ok: the box was titled Nombres and Quitter ended the program with 0"
