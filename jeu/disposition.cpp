// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout table: every control's kind, place, texts and order.

#include "disposition.h"

namespace jeu {
namespace {

// Checks the layout table while compiling and, at run time, builds the picture that a motif names.
// The two constexpr checks feed static_assert, so a control listed twice or left out, or a step
// button laid over a control, stops the build.
constexpr bool chaqueControleUneFois() {
    for (Controle c : tousLesControles) {
        int fois = 0;
        for (const Disposition& d : disposition) {
            fois += d.controle == c ? 1 : 0;
        }
        if (fois != 1) {
            return false;
        }
    }
    return true;
}
static_assert(chaqueControleUneFois(), "every control has exactly one line in the layout");

// Edges that merely meet do not count: "recul" ends at 372 + 64 = 436 and "Précision " starts at
// 440, so even 440 would pass.
constexpr bool seCouvrent(const Rectangle& a, const Rectangle& b) {
    return a.gauche < b.gauche + b.largeur && b.gauche < a.gauche + a.largeur &&
           a.haut < b.haut + b.hauteur && b.haut < a.haut + a.hauteur;
}

constexpr bool boutonsDuDoigtAuLarge() {
    for (const BoutonDuDoigt& b : boutonsDuDoigt) {
        for (const Disposition& d : disposition) {
            if (seCouvrent(b.place, d.place)) {
                return false;
            }
        }
    }
    // The loops compare buttons with controls only, so the pair is compared here.
    return !seCouvrent(boutonsDuDoigt[0].place, boutonsDuDoigt[1].place);
}
static_assert(boutonsDuDoigtAuLarge(), "the step buttons cover no control");

} // namespace

Dessin dessinDe(Motif motif) {
    switch (motif) {
    case Motif::droite:
        return dessins::droite();
    case Motif::trait:
        return dessins::trait();
    case Motif::pointA:
        return dessins::pointA();
    case Motif::pointJuste:
        return dessins::pointJuste();
    case Motif::aucun:
        break;
    }
    // Motif::aucun ends here with a picture of no pixels and no palette, so couleur must not be
    // called on it.
    return Dessin({0, 0}, 1, {});
}

} // namespace jeu
