// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The surface fitted to the screen as it changes, or the notice where the screen is too small.

#pragma once

#include "cadrage.h"
#include "places_page.h"
#include "toile.h"

#include <emscripten/val.h>

#include <optional>

// The surface of 985 × 609 CSS pixels on which the controls stand, scaled as a
// whole to fit the visible area, and the canvases beneath it. Where the area is
// too small to read, a notice takes the game's place until it grows.
class SurfacePage {
public:
    // The surface and the notice as the page's HTML holds them, or new ones;
    // dessins holds the canvases.
    SurfacePage(emscripten::val document, emscripten::val dessins);

    const emscripten::val& element() const { return surface_; }
    // In the page's main landmark where it has one; the canvases beneath the surface.
    void installer();
    void retirer();
    // Fitted to the area as it is now, rep the answer box if made; the grid on
    // which the pictures now fall, or nothing where the notice shows.
    std::optional<Grille> recadrer(const emscripten::val& rep);
    // From the next fit on, room under the surface for a line of the page, in
    // design pixels.
    void reserverSous(int hauteur) { reserve_ = hauteur; }
    double echelle() const { return cadrage_.echelle; }
    // As last laid out: the surface's scale and place in the page, and the area it
    // was fitted to.
    const jeu::Cadrage& cadrage() const { return cadrage_; }
    const Zone& aire() const { return aire_; }

private:
    struct Aire {
        double largeur;
        double hauteur;
        double x;
        double y;
        double plancher;
    };
    Aire aireVisible(bool clavier) const;
    void montrerLAvis(bool tropPetit);
    void placerLaSurface(double echelle, double gauche, double haut);

    emscripten::val document_;
    emscripten::val surface_;
    emscripten::val dessins_;
    emscripten::val avis_;
    // The surface's scale and place as last laid out; at first, the page as built,
    // the game shown and the notice hidden.
    jeu::Cadrage cadrage_{0, 0, 0, false};
    Zone aire_;
    // The answer box had the focus, and an on-screen keyboard may still be up.
    bool clavier_ = false;
    // Room kept under the surface for a line of the page, in design pixels.
    int reserve_ = 0;
};
