// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's words.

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

// "Nombre": the one to place or the one to read, the pupil's to find either way.
inline constexpr std::array<std::string_view, 5> colonnesBilan{"N°", "Question", "Nombre",
                                                               "Réponse", "Résultat"};

inline constexpr std::string_view texteJuste = "Juste";
inline constexpr std::string_view texteFaux = "Faux";

// One answered question in the columns' order: its number, its kind, the value
// asked, the answer as noted, and whether it was right.
std::array<std::string, colonnesBilan.size()> cellulesBilan(const LigneBilan& ligne);

// "Score : 7 sur 10".
std::string ligneScoreBilan(std::uint8_t score);

// The field above the recap where the pupil may write a first name, for a printed
// recap to be handed in.
inline constexpr std::string_view libellePrenom = "Prénom";

// The day a series was played, as a French page writes it: "1er mars 2027",
// "18 décembre 2026". mois from 1 to 12, jour from 1 to 31.
std::string dateDuBilan(int annee, int mois, int jour);

} // namespace jeu
