// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "fenetre.h"

#include <cstdint>
#include <string_view>

namespace jeu {

inline constexpr std::string_view messageImprecis =
    "Le placement n'est pas assez précis. Décalez le point A.";

// Judges point A as the window shows it: the disc's colour is the record of
// whether it stands on a tenth, so it is read back rather than worked out again.
// Shows the imprecision message itself when the disc is not green.
bool placementJuste(Fenetre& fm, std::int8_t v);

// Character for character: nothing trimmed, nothing read as a number.
bool lectureJuste(std::string_view reponse, std::int8_t v);

} // namespace jeu
