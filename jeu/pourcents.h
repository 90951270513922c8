// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one decoding of an address's escapes, for the page's link and its folder's name.

#pragma once

#include <string>
#include <string_view>

namespace jeu {

// "%" and two hex digits, in either case, back to the byte they stand for
// ("%C3%A9" is é); any other "%" stands for itself, as browsers read it.
std::string decoderPourcents(std::string_view code);

} // namespace jeu
