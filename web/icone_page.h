// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's icon, the window's own picture.

#pragma once

#include <emscripten/val.h>

// Gives the page the window's icon as its own (the tab's and the bookmarks'),
// once the first screen has been painted, so that it costs the start-up nothing.
void poserIcone(emscripten::val document);
