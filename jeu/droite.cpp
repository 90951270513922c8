// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The writings that a line derives from its graduation and window.
#include "droite.h"

#include "texte_valeur.h"

namespace jeu {

std::string Droite::ecriture(std::int32_t valeur) const {
    return texteValeur(valeur, decimales(graduation));
}

std::array<std::string, 2> Droite::libelles() const {
    return {ecriture(valeur(reperesEtiquetes[0])), ecriture(valeur(reperesEtiquetes[1]))};
}

} // namespace jeu
