// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of a link's settings, and its one-line notice.

#pragma once

#include "reglages.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace jeu {

struct LectureReglages {
    Reglages reglages;
    // One short line of plain text naming what the link said and the game did not
    // understand, and what the game does instead: "Réglage ignoré : nombres=decimaux
    // (le jeu pose tous les nombres)"; empty when all was. Never longer than
    // caracteresDeLAvis characters.
    std::string avis;
};

// What the notice's one line may hold, whatever the link: the page keeps it on one
// line at its narrowest.
inline constexpr std::size_t caracteresDeLAvis = 80;

// The query of the page's address as the browser gives it, "?questions=lire&bilan=oui".
// Names and values are understood as a teacher types them: in any case, with or
// without accents, with blanks around them, and with a "/" or "." pasted after
// the link's last value. A setting named twice, without a value or with one not
// its own keeps its default.
LectureReglages lireReglages(std::string_view recherche);

// A name or a value as the table writes it: ASCII capitals in lower case and the
// accented letters of French on their base letter ("Négatifs" is "negatifs"),
// whether the accent is one character or a mark after the letter. Every other
// byte stays as it is.
std::string replier(std::string_view texte);

} // namespace jeu
