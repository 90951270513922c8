#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks manual pages as lintian does: man and groff format each one without a
# warning, and its NAME section gives the one line that whatis and apropos show.
# Usage: verifier_pages_manuel.sh PAGE...
set -euo pipefail
echec() { echo "FAIL: $*" >&2; exit 1; }

for page in "$@"; do
    [ -f "$page" ] || echec "no manual page at $page"
    avertissements=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$avertissements" ] || echec "$page: $avertissements"
    ligne=$(lexgrog "$page") || echec "$page: no NAME line that whatis can read"
    grep -q '"korvelane - .' <<<"$ligne" || echec "$page: the NAME line does not name korvelane: $ligne"
done
echo "ok: $# manual pages without a warning"
