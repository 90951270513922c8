// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The judging of a placed point and of a typed reading.

#pragma once

#include "droite.h"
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

// On the line as designed, as above. On a hundredths or thousandths line the
// value's writing may also take zeros after its last decimal, up to the line's
// decimals ("1,30" or "2,00" on a hundredths line): that is how many pupils are
// taught to read such a mark, and refusing it would teach them the very error
// the line is there to undo.
bool lectureJuste(std::string_view reponse, const Droite& droite, std::int32_t valeur);

} // namespace jeu
