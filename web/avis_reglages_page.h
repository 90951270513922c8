// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The line under the game that names what the link's settings said and the game did not understand.

#pragma once

#include "places_page.h"

#include <emscripten/val.h>

#include <optional>
#include <string_view>

// One line of plain text, at the surface's scale, under the surface or over its
// free corner, never over a control; the game plays on with the defaults.
// Nothing is made while there is nothing to say.
class AvisReglagesPage {
public:
    explicit AvisReglagesPage(emscripten::val document);

    // Beside the surface, in its parent.
    void montrer(std::string_view avis, const emscripten::val& surface);
    // Where the surface now stands, or hidden with the game where there is no place.
    void placer(const std::optional<PlaceDeLAvis>& place);
    void retirer();

private:
    emscripten::val document_;
    emscripten::val avis_;
    std::optional<PlaceDeLAvis> place_;
};
