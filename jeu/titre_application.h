// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The title of the message boxes, from the program's or the folder's name.

#pragma once

#include <string>
#include <string_view>

namespace jeu {

// The title under which the game speaks to the pupil, from the name of its file
// (no folder): cut at the first dot, lower case after the first character
// ("NOMBRES.V2.EXE" gives "Nombres"). UTF-8; ASCII and Latin-1 letters are
// lowered, which is what French file names hold.
std::string titreApplication(std::string_view nomDeFichier);

} // namespace jeu
