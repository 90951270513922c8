// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's title, from the path of its address.

#pragma once

#include <string>
#include <string_view>

// The title under which the page speaks to the pupil, from the path of its
// address (location.pathname, still percent-encoded): the file's name, or the
// folder's when the page is index.html or reached as a folder, under the same
// rule as the desktop program's file name ("/korvelane/" and
// "/korvelane/index.html" give "korvelane", "/NOMBRES.V2.html" gives "Nombres").
std::string titreDeLaPage(std::string_view chemin);
