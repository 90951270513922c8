// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "bilan.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The recap's words, for a window to lay out as a table: its title, a heading
// for each column and each row's cells in the same order, and the score beneath.
namespace jeu {

inline constexpr std::string_view titreBilan = "Bilan de la série";

inline constexpr std::array<std::string_view, 5> colonnesBilan{"N°", "Question", "Valeur demandée",
                                                               "Réponse", "Résultat"};

inline constexpr std::string_view texteJuste = "Juste";
inline constexpr std::string_view texteFaux = "Faux";

// One answered question in the columns' order: its number, its kind, the value
// asked, the answer as noted, and whether it was right.
std::array<std::string, colonnesBilan.size()> cellulesBilan(const LigneBilan& ligne);

// "Score : 7 sur 10".
std::string ligneScoreBilan(std::uint8_t score);

} // namespace jeu
