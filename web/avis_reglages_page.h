// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The line under the game: the link's settings, or what of them the game did not understand.

#pragma once

#include "places_page.h"

#include <emscripten/val.h>

#include <optional>
#include <string_view>

// One line of plain text, at the surface's scale, under the surface or over its
// free corner, never over a control. Where the link said something the game did
// not understand, the line says so, at all times, and the game plays on with the
// defaults: the link is the teacher's to correct first. Else, where it carries
// settings, the line names them at idle, for a teacher to check from a few steps
// away that the pupil opened the right link, and leaves the series to the pupil;
// the surface keeps its scale for it, so that it stands under the surface only
// where the screen leaves room there.
// Nothing is made while there is nothing to say: the game as designed.
class AvisReglagesPage {
public:
    explicit AvisReglagesPage(emscripten::val document);

    // The notice if there is one, else the settings' line; beside the surface, in
    // its parent.
    void montrer(std::string_view avis, std::string_view reglages, const emscripten::val& surface);
    // Where the surface now stands, or hidden with the game where there is no place.
    void placer(const std::optional<PlaceDeLAvis>& place);
    // Whether the game is at idle, where the settings' line shows.
    void auRepos(bool repos);
    void retirer();

private:
    void cacherOuMontrer();

    emscripten::val document_;
    emscripten::val avis_;
    std::optional<PlaceDeLAvis> place_;
    bool auReposSeulement_ = false;
    bool repos_ = true;
};
