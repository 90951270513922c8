#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The built program in a real X server with a window manager, openbox, that
# frames and maximises windows as a desktop does: the window opens maximised and,
# once restored as a taskbar asks, stands at left 102, top -10 with an outer size,
# frame included, of 865 x 705.
# Usage: fenetre_restauree.sh PROGRAM
set -euo pipefail

if [ -z "${FENETRE_RESTAUREE_XVFB:-}" ]; then
    export FENETRE_RESTAUREE_XVFB=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

temp=$(mktemp -d)
gestionnaire=
pid=
nettoyer() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ -n "$gestionnaire" ] && kill "$gestionnaire" 2>/dev/null || true
    rm -rf "$temp"
}
trap nettoyer EXIT
echec() { echo "FAIL: $*" >&2; exit 1; }

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="$temp/execution"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
openbox --sm-disable >/dev/null 2>&1 &
gestionnaire=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    echec "the window manager did not start"

unset QT_QPA_PLATFORM
"$1" &
pid=$!
fenetre=$(timeout 20 xdotool search --sync --onlyvisible --name '^KORVELANE$' | head -n 1) ||
    echec "the window KORVELANE never showed"

# The outer rectangle, frame included, as "left top width height": the client
# area's place and size, widened by the frame that the window manager reports.
exterieur() {
    local infos cadre
    infos=$(xwininfo -id "$fenetre")
    cadre=$(xprop -id "$fenetre" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')
    [ -n "$cadre" ] || cadre=0,0,0,0
    awk -v cadre="$cadre" '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { l = $NF } /Height:/ { h = $NF }
        END {
            split(cadre, c, ",")
            print x - c[1], y - c[3], l + c[1] + c[2], h + c[3] + c[4]
        }' <<<"$infos"
}
maximisee() { xprop -id "$fenetre" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

for _ in $(seq 50); do
    maximisee && break
    sleep 0.1
done
maximisee || echec "the window did not open maximised"

# As a taskbar or the title bar's button asks the window manager.
wmctrl -i -r "$fenetre" -b remove,maximized_vert,maximized_horz
attendu="102 -10 865 705"
for _ in $(seq 50); do
    ! maximisee && [ "$(exterieur)" = "$attendu" ] && break
    sleep 0.1
done
maximisee && echec "the window stayed maximised"
[ "$(exterieur)" = "$attendu" ] ||
    echec "restored, the window's outer left, top, width and height are $(exterieur), not $attendu"

# Maximised and restored again, it comes back to the same place and size.
wmctrl -i -r "$fenetre" -b add,maximized_vert,maximized_horz
for _ in $(seq 50); do
    maximisee && break
    sleep 0.1
done
wmctrl -i -r "$fenetre" -b remove,maximized_vert,maximized_horz
for _ in $(seq 50); do
    ! maximisee && [ "$(exterieur)" = "$attendu" ] && break
    sleep 0.1
done
[ "$(exterieur)" = "$attendu" ] ||
    echec "restored a second time, the window's outer rectangle is $(exterieur), not $attendu"
echo "ok: restored, the window stands at $attendu, frame included"
