// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A canvas of the page's pictures and its repaint.

#pragma once

#include "dessins.h"
#include "disposition.h"
#include "traits.h"

#include <emscripten/val.h>

#include <vector>

// A picture as it shows in its box (shrunk by the window's rule), with the box,
// which its strokes may reach past the picture on the device.
struct Trace {
    jeu::Plan plan;
    int largeur = 0;
    int hauteur = 0;
};

Trace tracer(const jeu::Dessin& dessin, jeu::Taille boite);

// Where the window's pixels fall on the screen: the surface's scale, the screen's
// density, and the device pixel of the page on which the surface's top-left
// corner stands.
struct Grille {
    double echelle = 0;
    double densite = 0;
    int x = 0;
    int y = 0;

    friend bool operator==(const Grille&, const Grille&) = default;
};

// A canvas from the page's left edge over the rows of the window that hold
// pictures, on which they are painted on the device-pixel grid by the pictures'
// rules (traits.h), each edge scaled by the surface's scale and the screen's
// density from the window, not from the picture, so the line, its ticks and point
// A round alike wherever they stand; the browser's own scaling of a picture would
// blur it or round its own way. The canvas stands on a whole CSS pixel that is
// also a whole device pixel: browsers may round a canvas that stands on a fraction
// of a CSS pixel to a whole one, a device pixel away from where its drawing was
// meant. Kept to the pictures' rows, it costs an eighth of one over the whole
// window to clear and to resize.
class Toile {
public:
    // The pictures lie between the rows haut and bas of the window.
    Toile(emscripten::val canvas, int haut, int bas);

    // Gives the canvas a device pixel for each of its own over the pictures' rows of
    // the grid's surface; true when the grid changed, which clears it.
    bool ajuster(const Grille& grille);
    emscripten::val canvas() const { return canvas_; }
    // Clears the device pixels under a rectangle of the window, once sent.
    void effacer(jeu::Rectangle r);
    // The picture with its top-left corner at (gauche, haut) in the window, once sent.
    void peindre(const Trace& trace, int gauche, int haut);
    // Hands what was cleared and painted since the last time to the canvas, in order.
    void envoyer();

private:
    // From the window to this canvas's device pixels.
    jeu::Axe ax() const;
    jeu::Axe ay() const;
    // The rectangle from (gauche, haut) to (droite, bas), in device pixels, at r.
    static void ecrire(int* r, int gauche, int haut, int droite, int bas, int couleur);

    emscripten::val canvas_;
    emscripten::val contexte_;
    int haut_;
    int bas_;
    Grille grille_;
    // The device pixel of the page on which the canvas's top-left corner stands.
    int origineY_ = 0;
    // Rectangles to clear or fill, five numbers each (x, y, width, height, then
    // 0xRRGGBB, or -1 to clear), handed to the canvas in one call: a call out of
    // C++ per rectangle would cost more than the painting.
    std::vector<int> rectangles_;
    // A picture's device rectangles, a buffer kept from one painting to the next.
    std::vector<jeu::Pave> paves_;
};
