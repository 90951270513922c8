// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "jugement.h"

#include "echelle.h"
#include "texte_valeur.h"

#include <string>

namespace jeu {

bool placementJuste(Fenetre& fm, std::int8_t v) {
    if (fm.couleurDisque() != vert) {
        fm.message(messageImprecis);
        return false;
    }
    const int attendu = gauchePointA(positionDeValeur(v));
    const int gauche = fm.gauche(Controle::pt);
    return gauche == attendu || gauche == attendu - 1 || gauche == attendu + 1;
}

bool lectureJuste(std::string_view reponse, std::int8_t v) {
    const std::string juste = texteValeur(v);
    return reponse == juste || (v > 0 && reponse == "+" + juste);
}

} // namespace jeu
