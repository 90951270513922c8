// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the scale by mark and of the precision rule.

#include "echelle.h"
#include "texte_valeur.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// An independent writing of v/10: printf's one-decimal form, trimmed of ".0",
// with the point turned into a comma.
std::string parPrintf(int v) {
    char tampon[16];
    std::snprintf(tampon, sizeof tampon, "%.1f", v / 10.0);
    std::string texte = tampon;
    // Trimmed before the point becomes a comma, since the search is for ".0": 20 goes from "2.0"
    // to "2", while -18 goes from "-1.8" to "-1,8".
    if (texte.ends_with(".0")) {
        texte.resize(texte.size() - 2);
    }
    if (const auto point = texte.find('.'); point != std::string::npos) {
        texte[point] = ',';
    }
    return texte == "-0" ? "0" : texte;
}

TEST(TexteValeur, suitLaRegleDeLaVirguleDecimalePourToutEntierSigneSurHuitBits) {
    // The counter is an int: a std::int8_t could not exceed 127, so the loop would not end.
    for (int v = -128; v <= 127; ++v) {
        EXPECT_EQ(jeu::texteValeur(static_cast<std::int8_t>(v)), parPrintf(v)) << v;
    }
}

TEST(TexteValeur, donneLesEcrituresDuTableau) {
    // Written by hand, so these values do not depend on parPrintf, and they include both ends of
    // the 8-bit range.
    const std::pair<int, const char*> cas[] = {
        {-18, "-1,8"}, {-10, "-1"}, {-5, "-0,5"}, {-1, "-0,1"}, {0, "0"},        {3, "0,3"},
        {10, "1"},     {15, "1,5"}, {20, "2"},    {22, "2,2"},  {-128, "-12,8"}, {127, "12,7"},
    };
    for (auto [v, texte] : cas) {
        EXPECT_EQ(jeu::texteValeur(static_cast<std::int8_t>(v)), texte) << v;
    }
}

TEST(Precision, estVerteAUnPasDeChaqueDixiemeEtNullePartAilleurs) {
    int verts = 0;
    for (int p = jeu::potardMin; p <= jeu::potardMax; ++p) {
        const int reste = p % 20;
        // Remainder 19 is one step before the next mark, so 439, 440 and 441 are all green around
        // 440.
        const bool attendu = reste == 0 || reste == 1 || reste == 19;
        EXPECT_EQ(jeu::estPrecis(p), attendu) << p;
        EXPECT_EQ(jeu::couleurPrecision(p), attendu ? jeu::vert : jeu::rouge) << p;
        verts += jeu::estPrecis(p) ? 1 : 0;
    }
    // The range 0 to 900 holds 46 marks with three green positions each, 138 in all, less the two
    // that would fall outside, -1 and 901.
    EXPECT_EQ(verts, 136);
    for (int p : {0, 1, 19, 20, 21, 439, 440, 441, 899, 900}) {
        EXPECT_TRUE(jeu::estPrecis(p)) << p;
    }
    for (int p : {2, 18, 438, 442, 882, 898}) {
        EXPECT_FALSE(jeu::estPrecis(p)) << p;
    }
}

TEST(Echelle, placeLesValeursRemarquablesDeLaDroite) {
    struct Ligne {
        int v, position, gauche;
    };
    // A tenth is 20 slider steps and value 0 sits at 440, so 10 is at 640; the point's left edge
    // lies 62 pixels further, at 702. The last row, 23, is the slider's right end.
    const Ligne lignes[] = {
        {-22, 0, 62},  {-21, 20, 82},  {-20, 40, 102}, {-18, 80, 142}, {-10, 240, 302},
        {0, 440, 502}, {10, 640, 702}, {20, 840, 902}, {22, 880, 942}, {23, 900, 962},
    };
    for (const Ligne& l : lignes) {
        const auto v = static_cast<std::int8_t>(l.v);
        EXPECT_EQ(jeu::positionDeValeur(v), l.position) << l.v;
        EXPECT_EQ(jeu::gauchePointA(l.position), l.gauche) << l.v;
        // The direct route from value to edge must agree with going through the slider position.
        EXPECT_EQ(jeu::gaucheSurValeur(v), l.gauche) << l.v;
    }
}

TEST(Echelle, rendLeDixiemeLePlusProcheDuBordGaucheDuPointA) {
    // Each value's three green positions, then the halfway edges either side of 0.
    for (int v = -22; v <= 23; ++v) {
        const int gauche = jeu::gaucheSurValeur(static_cast<std::int8_t>(v));
        for (int ecart : {-1, 0, 1}) {
            // For -22 the first offset gives edge 61, just left of the slider's lowest edge, and
            // it must still read as -22.
            EXPECT_EQ(jeu::valeurDeGauche(gauche + ecart), v) << gauche + ecart;
        }
    }
    // Value 0 has its edge at 502 and owns 492 to 511: a point exactly halfway, at 512, goes to
    // the higher value, and 491 goes to -1. The last two pairs are the ends of the slider.
    const std::pair<int, int> cas[] = {{491, -1}, {492, 0},  {511, 0},
                                       {512, 1},  {62, -22}, {962, 23}};
    for (auto [gauche, v] : cas) {
        EXPECT_EQ(jeu::valeurDeGauche(gauche), v) << gauche;
    }
}

} // namespace
