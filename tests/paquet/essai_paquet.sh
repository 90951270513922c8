#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package, checks it with lintian and appstreamcli as a distribution
# would, installs it with apt as a teacher would, starts the installed game in a
# virtual X server until its window shows, quits it with "Quitter", then removes the
# package and checks that the machine is as before.
# Installs and removes a system package: run it as root (or with sudo at hand), on a
# machine where korvelane is not installed. Usage: tests/paquet/essai_paquet.sh
set -euo pipefail
cd "$(dirname "$0")/../.."

id=org.korvelane.Korvelane
echec() { echo "FAIL: $*" >&2; exit 1; }

# The part that needs a display: run under xvfb-run by the part below.
if [ "${1:-}" = --dans-xvfb ]; then
    pid=
    # Qt's runtime folder, made here so that nothing is left behind in /tmp.
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
    unset QT_QPA_PLATFORM
    /usr/bin/korvelane &
    pid=$!
    fenetre=$(timeout 30 xdotool search --sync --onlyvisible --name '^KORVELANE$' | head -n 1) ||
        echec "the window KORVELANE of the installed program never showed"
    # Desktops match the window to its menu entry by the class named in StartupWMClass.
    classe=$(sed -n 's/^StartupWMClass=//p' "/usr/share/applications/$id.desktop")
    xdotool search --class "^$classe\$" | grep -qx "$fenetre" ||
        echec "the window's class is not $classe, the menu entry's StartupWMClass"

    xdotool mousemove --window "$fenetre" 800 592 click 1 # "Quitter"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && echec "the program still runs after Quitter"
    set +e
    wait "$pid"
    code=$?
    set -e
    pid=
    [ "$code" -eq 0 ] || echec "the installed program ended with code $code"
    exit 0
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
installe() { dpkg-query -W -f='${Status}' korvelane 2>/dev/null | grep -q 'install ok installed'; }
installe && echec "korvelane is already installed here; this test would remove it"

deb=$(scripts/package)
echo "package: $deb"
dependances=$(dpkg-deb -f "$deb" Depends)
for dependance in fonts-comic-neue libqt6widgets6 libc6; do
    grep -Eq "(^|, )$dependance( |,|$)" <<<"$dependances" || echec "Depends lacks $dependance: $dependances"
done

# Debian's own checks: no error, warning nor info from lintian (its pedantic hints
# show), and the metainfo valid together with the desktop entry and icons it names.
lintian --fail-on error,warning,info --display-info --pedantic "$deb" ||
    echec "lintian finds fault with the package"
contenu=$(mktemp -d)
dpkg-deb -x "$deb" "$contenu"
valide=0
appstreamcli validate-tree --no-net --strict --pedantic "$contenu" || valide=$?
rm -rf "$contenu"
[ "$valide" -eq 0 ] || echec "appstreamcli finds fault with the package's metainfo"

avant=$(dpkg-query -W -f='${Package} ${Status}\n' | grep 'install ok installed' | sort)
a_enlever=
enlever() {
    if [ -n "$a_enlever" ]; then
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq korvelane >/dev/null || true
    fi
}
trap enlever EXIT
a_enlever=1
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$deb" >/dev/null
installe || echec "apt-get did not install korvelane"

fichiers=(/usr/bin/korvelane "/usr/share/applications/$id.desktop"
          "/usr/share/metainfo/$id.metainfo.xml" /usr/share/doc/korvelane/copyright
          /usr/share/doc/korvelane/changelog.gz /usr/share/man/man6/korvelane.6.gz
          /usr/share/man/fr/man6/korvelane.6.gz)
for cote in 16 32 48 64 128 256; do
    fichiers+=("/usr/share/icons/hicolor/${cote}x${cote}/apps/$id.png")
done
for fichier in "${fichiers[@]}"; do
    [ -f "$fichier" ] || echec "$fichier is missing after installing the package"
done
[ "$(command -v "$(sed -n 's/^Exec=//p' "/usr/share/applications/$id.desktop")")" = \
    /usr/bin/korvelane ] || echec "the menu entry's Exec does not start /usr/bin/korvelane"
[ "$(LC_ALL=C man -w korvelane)" = /usr/share/man/man6/korvelane.6.gz ] ||
    echec "man korvelane does not find the installed manual page"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --dans-xvfb

DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq korvelane >/dev/null
a_enlever=
installe && echec "korvelane is still installed after apt-get remove"
for fichier in "${fichiers[@]}"; do
    [ ! -e "$fichier" ] || echec "$fichier is left after removing the package"
done
apres=$(dpkg-query -W -f='${Package} ${Status}\n' | grep 'install ok installed' | sort)
[ "$avant" = "$apres" ] ||
    echec "the installed packages differ from before: $(diff <(echo "$avant") <(echo "$apres") | grep '^[<>]' | tr '\n' ' ')"
echo "ok: installed, started, quit with 0 and removed cleanly"
