// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The judging of a placed point and of a typed reading.

#include "jugement.h"

#include "echelle.h"
#include "texte_valeur.h"

#include <string>

namespace jeu {

// A placed point is judged by the disc's colour, then by its left coordinate; a typed reading is
// compared as text with the line's own writing of the value.
bool placementJuste(Fenetre& fm, std::int8_t v) {
    if (fm.couleurDisque() != vert) {
        fm.message(messageImprecis);
        return false;
    }
    // A green disc on the wrong tenth fails here, with no message; one unit either side passes.
    const int attendu = gauchePointA(positionDeValeur(v));
    const int gauche = fm.gauche(Controle::pt);
    return gauche == attendu || gauche == attendu - 1 || gauche == attendu + 1;
}

bool lectureJuste(std::string_view reponse, std::int8_t v) {
    return lectureJuste(reponse, Droite{}, v);
}

bool lectureJuste(std::string_view reponse, const Droite& droite, std::int32_t valeur) {
    // One plus sign is dropped, and only above zero: "+0" stays as typed.
    if (valeur > 0 && reponse.starts_with('+')) {
        reponse.remove_prefix(1);
    }
    const std::string juste = droite.ecriture(valeur);
    if (reponse == juste) {
        return true;
    }
    if (droite.graduation == Graduation::dixiemes || !reponse.starts_with(juste)) {
        return false;
    }
    std::string_view zeros = reponse.substr(juste.size());
    const std::size_t virgule = juste.find(',');
    // For "1,30" against "1,3" on a hundredths line: one decimal here, one more from the added
    // zero, two allowed.
    std::size_t decimalesEcrites = virgule == std::string::npos ? 0 : juste.size() - virgule - 1;
    if (virgule == std::string::npos) {
        if (!zeros.starts_with(',')) {
            return false;
        }
        zeros.remove_prefix(1);
    }
    decimalesEcrites += zeros.size();
    // The empty check refuses "2,", a comma with nothing after it.
    return !zeros.empty() && zeros.find_first_not_of('0') == std::string_view::npos &&
           decimalesEcrites <= static_cast<std::size_t>(decimales(droite.graduation));
}

} // namespace jeu
