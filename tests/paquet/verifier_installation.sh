#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the built game into an empty folder as a package would (prefix /usr, under
# DESTDIR) and checks that every file is where a desktop looks for it, and that the
# files name one another rightly: the menu entry starts the installed program and
# shows the installed icon, the metainfo launches the menu entry; and that the licence
# terms, the changelog and the manual pages are there, with the release's version.
# Usage: verifier_installation.sh BUILD_FOLDER ID VERSION
set -euo pipefail

construction=$1
id=$2
version=$3
racine=$(mktemp -d)
trap 'rm -rf "$racine"' EXIT
echec() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$racine" cmake --install "$construction" --prefix /usr >/dev/null
usr="$racine/usr"

# A file installed to an absolute place would land outside the prefix.
ailleurs=$(find "$racine" -mindepth 1 -maxdepth 1 ! -name usr)
[ -z "$ailleurs" ] || echec "installed outside /usr: $ailleurs"

[[ -f $usr/bin/korvelane && -x $usr/bin/korvelane ]] || echec "no program at /usr/bin/korvelane"

bureau="$usr/share/applications/$id.desktop"
[ -f "$bureau" ] || echec "no desktop entry at /usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
[ -f "$metainfo" ] || echec "no metainfo at /usr/share/metainfo/$id.metainfo.xml"

# The value of a key of the [Desktop Entry] group, untranslated.
cle() {
    sed -n '/^\[Desktop Entry\]$/,/^\[/p' "$bureau" | sed -n "s/^$1=//p"
}
[ "$(cle Type)" = Application ] || echec "the desktop entry is not of type Application"
programme=$(cle Exec)
programme=${programme%% *}
[[ -n $programme && -x $usr/bin/$programme ]] ||
    echec "Exec=$(cle Exec) is not the installed program"
[ "$(cle Icon)" = "$id" ] || echec "Icon=$(cle Icon) is not $id"

grep -q "<id>$id</id>" "$metainfo" || echec "the metainfo's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    echec "the metainfo does not launch $id.desktop"
grep -q "<binary>korvelane</binary>" "$metainfo" || echec "the metainfo does not provide korvelane"
derniere=$(grep -m1 -o '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$derniere" = "$version" ] || echec "the metainfo's latest release is '$derniere', not $version"

documents="$usr/share/doc/korvelane"
[ "$(head -n1 "$documents/copyright" 2>/dev/null)" = \
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    echec "no machine-readable copyright file at /usr/share/doc/korvelane/copyright"
entree=$(gzip -dc "$documents/changelog.gz" | head -n1) ||
    echec "no compressed changelog at /usr/share/doc/korvelane/changelog.gz"
[[ $entree == "korvelane ($version) "* ]] || echec "the changelog's latest entry is not $version: $entree"
for page in man6/korvelane.6.gz fr/man6/korvelane.6.gz; do
    gzip -t "$usr/share/man/$page" 2>/dev/null || echec "no compressed manual page at /usr/share/man/$page"
done

# Width and height from a PNG's header, which its signature must open.
dimensions() {
    local octets
    read -ra octets <<<"$(od -An -tu1 -N24 -w24 "$1")"
    [ "${octets[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || return 1
    echo "$(((octets[16] << 24) | (octets[17] << 16) | (octets[18] << 8) | octets[19]))x$(((octets[20] << 24) | (octets[21] << 16) | (octets[22] << 8) | octets[23]))"
}
for cote in 16 32 48 64 128 256; do
    icone="$usr/share/icons/hicolor/${cote}x${cote}/apps/$id.png"
    [ -f "$icone" ] || echec "no icon at ${icone#"$racine"}"
    lu=$(dimensions "$icone") || echec "${icone#"$racine"} is not a PNG"
    [ "$lu" = "${cote}x${cote}" ] || echec "${icone#"$racine"} is $lu"
done
echo "ok: program, desktop entry, metainfo, six icons, copyright, changelog and manual pages in place under /usr"
