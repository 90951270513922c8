// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's words.

#include "textes_bilan.h"

#include "question.h"

namespace jeu {

std::array<std::string, colonnesBilan.size()> cellulesBilan(const LigneBilan& ligne) {
    // The array's size follows colonnesBilan: a column added there without a cell here compiles
    // and leaves its last cell empty.
    return {std::to_string(ligne.numero), std::string(ligne.genre), ligne.valeur, ligne.reponse,
            std::string(ligne.juste ? texteJuste : texteFaux)};
}

std::string dateDuBilan(int annee, int mois, int jour) {
    static constexpr std::array<std::string_view, 12> moisDeLAnnee{
        "janvier", "février", "mars",      "avril",   "mai",      "juin",
        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    // Only the first of the month takes an ordinal. Month 3 reads index 2, "mars"; nothing checks
    // the range, and month 0 would wrap to a huge index.
    return (jour == 1 ? std::string("1er") : std::to_string(jour)) + " " +
           std::string(moisDeLAnnee[static_cast<std::size_t>(mois - 1)]) + " " +
           std::to_string(annee);
}

std::string ligneScoreBilan(std::uint8_t score) {
    // std::to_string promotes the 8-bit score to int, so 7 gives "7", not a control character.
    return "Score : " + std::to_string(score) + " sur " + std::to_string(questionsParSerie);
}

} // namespace jeu
