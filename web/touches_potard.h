// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// Where a key sends the slider, by the name the browser gives the key
// (KeyboardEvent.key): Left and Up one step towards 0, Right and Down one step
// towards 900, Page Up and Page Down two steps, Home and End to either end.
// Nothing for any other key, which the slider leaves to the browser.
std::optional<int> positionApresTouche(std::string_view touche, int position);
