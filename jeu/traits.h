// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How a picture lands on device pixels at any scale: the edge rule and the stroke rule.

#pragma once

#include "dessins.h"

#include <cstdint>
#include <span>
#include <vector>

// How the pictures land on a screen's device pixels at any scale. Each edge of a
// picture's pixels goes to the nearer device-pixel edge (the edge rule), but for
// the edges of its straight strokes, which follow the stroke rule: every stroke
// of one design width gets one device width. At a scale that is not whole, the
// edge rule alone made some tenth marks, ticks or stretches of the line a device
// pixel bolder than their neighbours, and a pupil reads a bolder mark as meaning
// something. At a whole factor both rules give the design's pixels, each a
// square block. Both windows paint what these give.
namespace jeu {

// One axis from window pixels to device pixels: window coordinate x falls at
// origine + x × facteur on the device, facteur being the surface's scale times
// the device-pixel ratio.
struct Axe {
    double origine = 0;
    double facteur = 1;
};

// The device-pixel edge nearest to a place on the device, a half going right.
int bordAppareil(double x);

// Where the edge before window pixel x falls on the device.
int bordAppareil(const Axe& axe, int x);

// Pixels from debut to fin, fin excluded, along one axis.
struct Etendue {
    int debut = 0;
    int fin = 0;

    friend constexpr bool operator==(Etendue, Etendue) = default;
};

// A stroke largeur design pixels across is this many device pixels across: its
// scaled width rounded, a half going up, and never less than one.
int epaisseur(int largeur, double facteur);

// The device pixels across a stroke that covers window pixels debut to fin:
// epaisseur of them, centred on the device place of the stroke's design centre.
// That place is counted from the device edge of the window pixel in which the
// centre falls, or on whose edge it falls, so that the strokes centred there keep
// the same offsets wherever they stand: a tick and its tenth mark, both centred
// in the mark's pixel, stand alike on every whole number. A one-pixel stroke
// starts where the edge rule starts its pixel.
Etendue trait(const Axe& axe, int debut, int fin);

// A picture as a window holds it: one colour value a pixel, row by row from the
// top-left pixel; the pixels of value transparente are left unpainted.
struct Pixels {
    int largeur = 0;
    int hauteur = 0;
    std::span<const std::uint32_t> couleurs;
    std::uint32_t transparente = 0;
};

// A picture ready to be painted at any place and scale.
struct Plan {
    // A run of one colour along a row, stretched down over the rows below that
    // repeat it: a tick is one rectangle rather than one a row.
    struct Segment {
        int ligne = 0;
        int debut = 0;
        int fin = 0;
        std::uint32_t couleur = 0;
        int lignes = 1;

        friend constexpr bool operator==(const Segment&, const Segment&) = default;
    };

    int largeur = 0;
    int hauteur = 0;
    // The unpainted colour is left out.
    std::vector<Segment> segments;
    // The straight strokes, each more than twice as long as it is wide: the
    // columns of the upright ones, runs along a row that the rows below repeat
    // unchanged (a tenth mark, the tick's bar), and the rows of the lying ones,
    // runs down a column that the columns to the right repeat (the line); of
    // strokes that touch, the first. A diagonal, a letter or an arrow head has
    // none: its pixels keep the edge rule, so that its steps stay regular.
    std::vector<Etendue> colonnesDesTraits;
    std::vector<Etendue> lignesDesTraits;
};

Plan planDe(const Pixels& image);

// A picture of the game's own as it shows in a box, shrunk to it by
// tailleAffichee, each colour as 0xRRGGBB.
Plan planDe(const Dessin& dessin, Taille boite);

// The device edges of nombre pixels along one axis, the first at window
// coordinate debut: the edge rule's, but for the edges of the strokes, each
// placed by the stroke rule, and the edges between them moved only as far as
// keeps them in order. None leaves the box of taille window pixels from debut.
std::vector<int> bordsDesPixels(const Axe& axe, int debut, int nombre,
                                std::span<const Etendue> traits, int taille);

// A rectangle of device pixels in one colour, its right and bottom edges excluded.
struct Pave {
    int gauche = 0;
    int haut = 0;
    int droite = 0;
    int bas = 0;
    std::uint32_t couleur = 0;

    friend constexpr bool operator==(const Pave&, const Pave&) = default;
};

// Appends to paves the device rectangles of the picture with its top-left pixel
// at window pixel (x, y), in a box of that corner and that size: for each
// segment, in order, the rectangle from the device edges of its first column and
// row to those past its last, empty where a scale below 1 loses its pixels, so
// that a picture is always as many rectangles. The edges are in order, so none is
// turned inside out.
void paver(const Plan& plan, int x, int y, Taille boite, const Axe& ax, const Axe& ay,
           std::vector<Pave>& paves);

} // namespace jeu
