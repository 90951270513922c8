// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reglages.h"

#include <string>
#include <string_view>

namespace jeu {

struct LectureReglages {
    Reglages reglages;
    // One short line of plain text naming what the link said and the game did not
    // understand, "Réglage non compris : nombres=decimaux"; empty when all was.
    std::string avis;
};

// The query of the page's address as the browser gives it, "?questions=lire&bilan=oui".
// Names and values are understood only as written in the table, in lower case;
// a setting named twice, without a value or with one not its own keeps its default.
LectureReglages lireReglages(std::string_view recherche);

} // namespace jeu
