// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap of a series, a table on the surface until the next series starts.

#pragma once

#include "bilan.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <utility>

// The recap as a table that screen readers read as one: its title as the caption,
// a heading over each column, a row of cells for each question, the score beneath.
// Above it, for a pile of printed recaps to be told apart: the day, the settings of
// the series in words, and a field where the pupil may write a first name. It
// stands on the surface, at its scale, and is all that the page prints while it
// shows. It lives in the page's DOM alone, the first name too: nothing is stored
// or sent, and a reload forgets it.
class BilanPage {
public:
    BilanPage(emscripten::val document, emscripten::val surface);

    // The settings' line that heads every recap from now on; none if empty.
    void nommerLesReglages(std::string ligne) { reglages_ = std::move(ligne); }
    // In place of the one shown, if any.
    void montrer(const jeu::Bilan& bilan);
    void cacher();

private:
    emscripten::val element(const char* balise, std::string_view texte = {}) const;
    emscripten::val entete() const;
    emscripten::val table(const jeu::Bilan& bilan) const;

    emscripten::val document_;
    emscripten::val surface_;
    emscripten::val bilan_;
    std::string reglages_;
};
