// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's pictures as data, their shrinking and their enlarging.

#include "dessins.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <span>
#include <utility>

namespace jeu {
namespace {

// A run of pixels on one row, both ends included.
struct Segment {
    int ligne;
    int de;
    int a;
};

void tracer(Dessin& image, const Segment& segment, std::uint8_t encre) {
    for (int colonne = segment.de; colonne <= segment.a; ++colonne) {
        image.poser(colonne, segment.ligne, encre);
    }
}

void tracer(Dessin& image, std::span<const Segment> segments, std::uint8_t encre) {
    for (const Segment& segment : segments) {
        tracer(image, segment, encre);
    }
}

// A one-bit picture has white at index 0, so that a fresh picture is blank, and black at 1.
constexpr std::uint8_t noirMono = 1;

Dessin monochrome(int largeur, int hauteur) {
    return Dessin({largeur, hauteur}, 1, {{255, 255, 255}, {0, 0, 0}});
}

// The standard 16 colours, in their usual order. A palette picture of 4 bits per
// pixel is kept in 8 bits, with only these 16 entries in its colour table.
namespace teinte {
enum : std::uint8_t {
    noir,
    bordeaux,
    vert,
    olive,
    marine,
    violet,
    sarcelle,
    argent,
    gris,
    rouge,
    citron,
    jaune,
    bleu,
    magenta,
    cyan,
    blanc,
};
} // namespace teinte

Dessin image16(int largeur, int hauteur) {
    Dessin image({largeur, hauteur}, 4,
                 {
                     {0, 0, 0},
                     {128, 0, 0},
                     {0, 128, 0},
                     {128, 128, 0},
                     {0, 0, 128},
                     {128, 0, 128},
                     {0, 128, 128},
                     {192, 192, 192},
                     {128, 128, 128},
                     {255, 0, 0},
                     {0, 255, 0},
                     {255, 255, 0},
                     {0, 0, 255},
                     {255, 0, 255},
                     {0, 255, 255},
                     {255, 255, 255},
                 });
    for (int ligne = 0; ligne < hauteur; ++ligne) {
        tracer(image, {ligne, 0, largeur - 1}, teinte::blanc);
    }
    return image;
}

// --- The number line ---

constexpr int largeurDroite = 900;
constexpr int hauteurDroite = 20;
constexpr int ecartDesReperes = 20;
constexpr int dernierRepere = 880;

// Two strokes that meet the line's end; rows 8 and 9 are the line itself.
constexpr Segment pointeDeFleche[] = {
    {4, 885, 888},  {5, 885, 891},  {6, 888, 894},  {7, 891, 897},
    {10, 892, 899}, {11, 889, 896}, {12, 885, 892}, {13, 885, 889},
};

// --- Point A ---

constexpr int largeurPoint = 20;
constexpr int hauteurPoint = 50;
constexpr int basDeLaCroix = 20;

// Two strokes three pixels wide whose centre falls between rows 9 and 10 and
// between columns 9 and 10, so that it can sit on the line's two rows.
bool dansLaCroix(int colonne, int ligne) {
    const int somme = colonne + ligne;
    return std::abs(colonne - ligne) <= 1 || (somme >= 18 && somme <= 20);
}

// Drawn by hand, under the line; one row to a line, as it looks.
// clang-format off
constexpr Segment lettreA[] = {
    {31, 11, 12},
    {32, 10, 12},
    {33, 10, 12},
    {34, 9, 12},
    {35, 8, 13},
    {36, 8, 13},
    {37, 7, 13},
    {38, 7, 9},   {38, 11, 13},
    {39, 6, 8},   {39, 11, 13},
    {40, 6, 8},   {40, 11, 14},
    {41, 5, 14},
    {42, 4, 14},
    {43, 4, 14},
    {44, 3, 6},   {44, 12, 15},
    {45, 3, 5},   {45, 12, 15},
    {46, 3, 5},   {46, 13, 15},
    {47, 2, 5},   {47, 13, 16},
    {48, 2, 4},   {48, 13, 16},
    {49, 2, 4},   {49, 14, 15},
};
// clang-format on

Dessin formeDuPoint(Dessin image, std::uint8_t encre) {
    for (int ligne = 0; ligne <= basDeLaCroix; ++ligne) {
        for (int colonne = 0; colonne < largeurPoint; ++colonne) {
            if (dansLaCroix(colonne, ligne)) {
                image.poser(colonne, ligne, encre);
            }
        }
    }
    tracer(image, lettreA, encre);
    return image;
}

// --- The icons ---

constexpr int coteIcone = 32;

// A colour and the distances from the lower-right corner over which it is pure;
// between two neighbouring bands the two colours are dithered. Rows weigh more
// than columns, so the bands are flattened and purple reaches across the top.
struct Bande {
    std::uint8_t teinte;
    double de;
    double a;
};

constexpr double poidsDesLignes = 1.3;

constexpr Bande spectre[] = {
    {teinte::marine, 0, 2},
    {teinte::sarcelle, 3.5, 5},
    {teinte::vert, 6.5, 8},
    {teinte::citron, 9.5, 11},
    {teinte::jaune, 12.5, 14},
    {teinte::cyan, 15.5, 17},
    {teinte::blanc, 18, 19},
    // The long fade from white to blue is what mixes the two over a wide band.
    {teinte::bleu, 29, 31.5},
    {teinte::violet, 33, 44},
    {teinte::magenta, 45.5, 47},
    {teinte::rouge, 48.5, std::numeric_limits<double>::infinity()},
};

// Ordered dither: a 4 × 4 Bayer matrix spreads each band's share evenly.
double seuilDeTramage(int colonne, int ligne) {
    static constexpr int bayer[4][4] = {
        {0, 8, 2, 10},
        {12, 4, 14, 6},
        {3, 11, 1, 9},
        {15, 7, 13, 5},
    };
    return (bayer[ligne % 4][colonne % 4] + 0.5) / 16.0;
}

double distanceAuCoin(int colonne, int ligne) {
    const int coin = coteIcone - 1;
    return std::hypot(coin - colonne, poidsDesLignes * (coin - ligne));
}

std::uint8_t teinteDuSpectre(int colonne, int ligne) {
    const double distance = distanceAuCoin(colonne, ligne);
    const Bande* precedente = nullptr;
    for (const Bande& bande : spectre) {
        if (distance <= bande.a) {
            if (distance >= bande.de || precedente == nullptr) {
                return bande.teinte;
            }
            const double part = (distance - precedente->a) / (bande.de - precedente->a);
            return part > seuilDeTramage(colonne, ligne) ? bande.teinte : precedente->teinte;
        }
        precedente = &bande;
    }
    return spectre[std::size(spectre) - 1].teinte;
}

// The square that carries the digit: columns and rows 8 to 23.
constexpr int debutDuCarre = 8;
constexpr int finDuCarre = 23;

// A 5 drawn by hand in columns 12 to 20, rows 9 to 22: a flat top, a stem down
// the left, then a bowl that opens to the left.
// clang-format off
constexpr Segment chiffre5[] = {
    {9, 12, 20},
    {10, 12, 20},
    {11, 12, 13},
    {12, 12, 13},
    {13, 12, 13},
    {14, 12, 18},
    {15, 12, 19},
    {16, 18, 20},
    {17, 19, 20},
    {18, 19, 20},
    {19, 19, 20},
    {20, 12, 13}, {20, 18, 20},
    {21, 12, 19},
    {22, 13, 18},
};
// clang-format on

} // namespace

Dessin::Dessin(Taille taille, int bitsParPixel, std::vector<Couleur> palette)
    : taille_(taille), bitsParPixel_(bitsParPixel), palette_(std::move(palette)),
      indices_(static_cast<std::size_t>(taille.largeur * taille.hauteur), 0) {
    assert(bitsParPixel == 1 || bitsParPixel == 4);
    assert(palette_.size() <= (std::size_t{1} << bitsParPixel));
}

std::uint8_t Dessin::indice(int colonne, int ligne) const {
    assert(colonne >= 0 && colonne < largeur() && ligne >= 0 && ligne < hauteur());
    return indices_[static_cast<std::size_t>(ligne * largeur() + colonne)];
}

void Dessin::poser(int colonne, int ligne, std::uint8_t indice) {
    assert(colonne >= 0 && colonne < largeur() && ligne >= 0 && ligne < hauteur());
    assert(indice < palette_.size());
    indices_[static_cast<std::size_t>(ligne * largeur() + colonne)] = indice;
}

Couleur Dessin::couleurTransparente() const {
    constexpr Couleur blanc{255, 255, 255};
    return bitsParPixel_ == 1 ? blanc : couleur(0, hauteur() - 1);
}

Taille tailleAffichee(Taille image, Taille boite) {
    const int w = image.largeur;
    const int h = image.hauteur;
    const int cw = std::max(boite.largeur, 0);
    const int ch = std::max(boite.hauteur, 0);
    if (w <= cw && h <= ch) {
        return image;
    }
    // Whole-number arithmetic: ch × (w / h) rounded down, with no floating-point
    // residue to turn 4.0 into 3.
    if (h >= w) {
        int largeur = ch * w / h;
        int hauteur = ch;
        if (largeur > cw) {
            largeur = cw;
            hauteur = cw * h / w;
        }
        return {largeur, hauteur};
    }
    int largeur = cw;
    int hauteur = cw * h / w;
    if (hauteur > ch) {
        hauteur = ch;
        largeur = ch * w / h;
    }
    return {largeur, hauteur};
}

Dessin reduire(const Dessin& source, Taille taille) {
    Dessin resultat(taille, source.bitsParPixel(), source.palette());
    for (int ligne = 0; ligne < taille.hauteur; ++ligne) {
        const int ligneSource = ligne * source.hauteur() / taille.hauteur;
        for (int colonne = 0; colonne < taille.largeur; ++colonne) {
            resultat.poser(colonne, ligne,
                           source.indice(colonne * source.largeur() / taille.largeur, ligneSource));
        }
    }
    return resultat;
}

std::optional<Couleur> pixelAgrandi(const Dessin& dessin, int cote, int colonne, int ligne) {
    const int facteur = cote / dessin.largeur();
    const int marge = (cote - dessin.largeur() * facteur) / 2;
    const int x = colonne - marge;
    const int y = ligne - marge;
    if (x < 0 || y < 0 || x >= dessin.largeur() * facteur || y >= dessin.hauteur() * facteur) {
        return std::nullopt;
    }
    return dessin.couleur(x / facteur, y / facteur);
}

namespace dessins {

Dessin droite() {
    Dessin image = monochrome(largeurDroite, hauteurDroite);
    for (int ligne : {8, 9}) {
        tracer(image, {ligne, 1, largeurDroite - 1}, noirMono);
    }
    for (int colonne = ecartDesReperes; colonne <= dernierRepere; colonne += ecartDesReperes) {
        for (int ligne = 0; ligne < hauteurDroite; ++ligne) {
            image.poser(colonne, ligne, noirMono);
        }
    }
    tracer(image, pointeDeFleche, noirMono);
    return image;
}

Dessin trait() {
    Dessin image = monochrome(5, 50);
    for (int ligne = 0; ligne < image.hauteur(); ++ligne) {
        tracer(image, {ligne, premiereColonneDuTrait, derniereColonneDuTrait}, noirMono);
    }
    return image;
}

Dessin pointA() {
    return formeDuPoint(monochrome(largeurPoint, hauteurPoint), noirMono);
}

Dessin pointJuste() {
    return formeDuPoint(image16(largeurPoint, hauteurPoint), teinte::rouge);
}

Dessin iconeFenetre() {
    Dessin image = image16(coteIcone, coteIcone);
    for (int ligne = 0; ligne < coteIcone; ++ligne) {
        for (int colonne = 0; colonne < coteIcone; ++colonne) {
            image.poser(colonne, ligne, teinteDuSpectre(colonne, ligne));
        }
    }
    return image;
}

Dessin iconeApplication() {
    Dessin image = iconeFenetre();
    for (int ligne = debutDuCarre; ligne <= finDuCarre; ++ligne) {
        tracer(image, {ligne, debutDuCarre, finDuCarre}, teinte::noir);
    }
    tracer(image, chiffre5, teinte::jaune);
    return image;
}

} // namespace dessins
} // namespace jeu
