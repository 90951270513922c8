// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The safe, short quotation of any bytes on one line.

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace jeu {

// At most caracteres characters of any bytes, as valid UTF-8 that stays on one
// line and reads in its order: a byte that is no character, a control character
// and a direction mark each become "�"; a longer text is cut and ends with "…".
// caracteres is at least 1.
std::string extrait(std::string_view octets, std::size_t caracteres);

} // namespace jeu
