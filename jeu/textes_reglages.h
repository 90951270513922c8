// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings a series is played with, in the words of the teacher's form.

#pragma once

#include "reglages.h"

#include <cstddef>
#include <string>

namespace jeu {

// One line that a teacher reads from a few steps away, in the table's order and
// its words: "Réglages : Lire seulement · Positifs seulement · Graine du tirage :
// 42 · Bilan en fin de série". A setting left at its default is not named; the
// game as designed has no line, empty. A setting with choices says its choice's
// label, one that is only switched on its own label, the seed its number.
std::string ligneDesReglages(const Reglages& reglages);

// The longest that line can be, every setting off its default and the largest
// seed: the page keeps it on one line at its narrowest.
inline constexpr std::size_t caracteresDeLaLigneDesReglages = 126;

} // namespace jeu
