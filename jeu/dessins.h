// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's pictures as data, their shrinking and their enlarging.

#pragma once

#include "couleur.h"

#include <cstdint>
#include <optional>
#include <vector>

// The game's pictures as data, so that every window draws the same pixels from
// one description and no image file travels with the program.
namespace jeu {

struct Taille {
    int largeur = 0;
    int hauteur = 0;

    friend constexpr bool operator==(Taille, Taille) = default;
};

// A palette picture: one index per pixel, row by row from the top-left pixel.
// Its depth (1 or 4 bits per pixel) decides which colour is left undrawn.
class Dessin {
public:
    Dessin(Taille taille, int bitsParPixel, std::vector<Couleur> palette);

    int largeur() const { return taille_.largeur; }
    int hauteur() const { return taille_.hauteur; }
    Taille taille() const { return taille_; }
    int bitsParPixel() const { return bitsParPixel_; }
    const std::vector<Couleur>& palette() const { return palette_; }

    std::uint8_t indice(int colonne, int ligne) const;
    Couleur couleur(int colonne, int ligne) const { return palette_[indice(colonne, ligne)]; }
    void poser(int colonne, int ligne, std::uint8_t indice);

    // White for a one-bit picture; otherwise the colour of the bottom-left pixel.
    Couleur couleurTransparente() const;

private:
    Taille taille_;
    int bitsParPixel_;
    std::vector<Couleur> palette_;
    std::vector<std::uint8_t> indices_;
};

// The size at which a picture shows in a box: its own when it fits; otherwise
// shrunk to the box, keeping its proportions, each side rounded down. Never
// enlarged.
// A tick's ink, in the columns of its picture, both ends included.
inline constexpr int premiereColonneDuTrait = 1;
inline constexpr int derniereColonneDuTrait = 3;

Taille tailleAffichee(Taille image, Taille boite);

// Nearest neighbour, each source row and column rounded down: the 5-column tick
// shrunk to 4 keeps its three dark columns and loses only a white one.
Dessin reduire(const Dessin& source, Taille taille);

// A pixel-art picture enlarged to a square of cote pixels a side: each of its
// pixels repeated the largest whole number of times that fits, so that dithered
// bands and strokes stay even and sharp, and the whole centred. The colour that
// shows at (colonne, ligne), or none in the margin around it (8 pixels a side
// for a 32-pixel picture at 48). A square picture no larger than cote.
std::optional<Couleur> pixelAgrandi(const Dessin& dessin, int cote, int colonne, int ligne);

namespace dessins {

// The number line, 900 × 20, one bit per pixel: the line with a mark every 20
// columns and an arrow head at its right end.
Dessin droite();

// The unit tick, 5 × 50, one bit per pixel: a bar three columns wide.
Dessin trait();

// Point A, 20 × 50, one bit per pixel: a cross over the line and the letter A under it.
Dessin pointA();

// The right position: point A's shape in red on white, in the 16-colour palette.
Dessin pointJuste();

// 32 × 32 in the 16-colour palette: colour bands around the lower-right corner.
Dessin iconeFenetre();

// The window icon with a yellow 5 on a black square at its centre.
Dessin iconeApplication();

} // namespace dessins
} // namespace jeu
