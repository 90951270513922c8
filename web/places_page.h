// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page puts what the layout table leaves out: the recap, and the notice of a link's
// settings.

#pragma once

#include "disposition.h"

// The recap, at idle after a series: under "Nouvelle série", from the left edge of
// the welcome text, which is gone by then; above "Quitter", and left of the corner
// that the settings' notice may take. Its rows fill less than this height.
inline constexpr jeu::Rectangle placeDuBilan{64, 152, 560, 420};

// The design's bottom-right corner, which no control covers in any phase: right of
// the step buttons and of "Valider", under the slider, above "Quitter".
inline constexpr jeu::Rectangle coinSansControle{640, 432, 345, 140};

// The notice's text is the surface's, 16 pixels on lines of 20, at its scale.
inline constexpr double interligneDeLAvis = 20;

// While the page has a line to show under the surface, the surface is fitted with
// this much room below it, in design pixels: the line and a little air above and
// below it, so that a surface rounded onto a device pixel still leaves the line
// whole. The line then stands under the game at its width on every screen.
inline constexpr int reserveSousLaSurface = 28;

// A box in CSS pixels of the page.
struct Zone {
    double gauche = 0;
    double haut = 0;
    double largeur = 0;
    double hauteur = 0;

    bool operator==(const Zone&) const = default;
};

struct PlaceDeLAvis {
    Zone zone;
    // Under the surface, its text at the top; else over the corner, its text at
    // the bottom, as near the page's bottom edge as the controls allow.
    bool sousLaSurface = false;

    bool operator==(const PlaceDeLAvis&) const = default;
};

// The notice under the surface, as wide as it, where the area leaves its line
// below it; else, in a short window, over the corner, widened into the grey margin
// on its right up to the area's edge. aire is where the surface is fitted; the
// surface stands at (gauche, haut) at the scale echelle.
PlaceDeLAvis placeDeLAvis(const Zone& aire, double echelle, double gauche, double haut);
