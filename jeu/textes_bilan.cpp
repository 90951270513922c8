// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "textes_bilan.h"

#include "question.h"

namespace jeu {

std::array<std::string, colonnesBilan.size()> cellulesBilan(const LigneBilan& ligne) {
    return {std::to_string(ligne.numero), std::string(ligne.genre), ligne.valeur, ligne.reponse,
            std::string(ligne.juste ? texteJuste : texteFaux)};
}

std::string ligneScoreBilan(std::uint8_t score) {
    return "Score : " + std::to_string(score) + " sur " + std::to_string(questionsParSerie);
}

} // namespace jeu
