// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the rule that fits the surface to a screen.

#include "cadrage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using jeu::cadrer;
using jeu::echelleMinimumDeLaPage;

// A screen size followed by the framing expected for it. When tropPetit is true the test compares
// with the floor scale and zero margins directly, so the three numbers before it in such a row are
// there for the reader.
struct Cas {
    const char* ecran;
    double largeur;
    double hauteur;
    double echelle;
    double gauche;
    double haut;
    bool tropPetit;
};

// The page's floor; margins centre the 985 × 609 surface.
constexpr Cas casDeLaPage[] = {
    {"the design's own size", 985, 609, 1, 0, 0, false},
    {"whiteboard 1920 x 1080", 1920, 1080, 1080.0 / 609, (1920 - 985 * 1080.0 / 609) / 2, 0, false},
    {"laptop 1366 x 768", 1366, 768, 768.0 / 609, (1366 - 985 * 768.0 / 609) / 2, 0, false},
    {"laptop 1280 x 800", 1280, 800, 1280.0 / 985, 0, (800 - 609 * 1280.0 / 985) / 2, false},
    {"tablet landscape 1024 x 768", 1024, 768, 1024.0 / 985, 0, (768 - 609 * 1024.0 / 985) / 2,
     false},
    {"tablet portrait 768 x 1024", 768, 1024, 768.0 / 985, 0, (1024 - 609 * 768.0 / 985) / 2,
     false},
    {"tablet under its keyboard 1024 x 418", 1024, 418, echelleMinimumDeLaPage, 0, 0, true},
    {"phone portrait 390 x 844", 390, 844, echelleMinimumDeLaPage, 0, 0, true},
    {"phone landscape 844 x 390", 844, 390, echelleMinimumDeLaPage, 0, 0, true},
    {"just at the floor", 985 * 0.7, 609 * 0.7, 0.7, 0, 0, false},
    {"a pixel below the floor", 985 * 0.7 - 1, 2000, echelleMinimumDeLaPage, 0, 0, true},
    {"very wide 3000 x 609", 3000, 609, 1, (3000 - 985) / 2.0, 0, false},
    {"empty", 0, 0, echelleMinimumDeLaPage, 0, 0, true},
};

TEST(Cadrage, laPlusGrandeEchelleQuiMontreToutCentree) {
    for (const Cas& c : casDeLaPage) {
        const jeu::Cadrage k = cadrer(c.largeur, c.hauteur, echelleMinimumDeLaPage);
        EXPECT_EQ(k.tropPetit, c.tropPetit) << c.ecran;
        // Below the floor the surface is larger than the screen, so it starts at the top left
        // corner and the checks on fitting further down do not apply.
        if (c.tropPetit) {
            EXPECT_DOUBLE_EQ(k.echelle, echelleMinimumDeLaPage) << c.ecran;
            EXPECT_EQ(k.gauche, 0) << c.ecran;
            EXPECT_EQ(k.haut, 0) << c.ecran;
            continue;
        }
        EXPECT_DOUBLE_EQ(k.echelle, c.echelle) << c.ecran;
        // Margins come from a division and a product, so they are compared with a small tolerance
        // instead of exactly.
        EXPECT_NEAR(k.gauche, c.gauche, 1e-9) << c.ecran;
        EXPECT_NEAR(k.haut, c.haut, 1e-9) << c.ecran;
        // The whole surface shows, touching two opposite edges.
        EXPECT_LE(985 * k.echelle, c.largeur + 1e-9) << c.ecran;
        EXPECT_LE(609 * k.echelle, c.hauteur + 1e-9) << c.ecran;
        EXPECT_TRUE(k.gauche < 1e-9 || k.haut < 1e-9) << c.ecran;
    }
}

TEST(Cadrage, unBureauQuiNeReduitPasDefileEnDessousDuDessin) {
    // With a floor of 1 nothing shrinks: 865 / 985 is about 0.88, so the scale stays at 1 and the
    // area is reported too small.
    const jeu::Cadrage restaure = cadrer(865, 705, 1);
    EXPECT_TRUE(restaure.tropPetit);
    EXPECT_EQ(restaure.echelle, 1);
    const jeu::Cadrage tableau = cadrer(1920, 1050, 1);
    EXPECT_FALSE(tableau.tropPetit);
    // 1050 / 609 is about 1.724, and 900 times that covers about 1552 of the 1920 pixels, or 81 %.
    EXPECT_NEAR(tableau.echelle, 1.724, 0.001);
    // On a whiteboard the line, 900 of the 985 pixels, spans more than 80 % of it.
    EXPECT_GT(900 * tableau.echelle / 1920, 0.8);
}

TEST(Cadrage, uneAireSansTailleDonneLePlancher) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The valid side alone would give a scale above the floor, 600 / 609 being about 0.985, so it
    // is the bad side that must decide. Comparisons with NaN are false, so a plain "smaller than
    // the floor" test would not catch it.
    for (const auto& [l, h] : {std::pair{nan, 600.0}, {-10.0, 600.0}, {1000.0, nan}}) {
        const jeu::Cadrage k = cadrer(l, h, echelleMinimumDeLaPage);
        EXPECT_TRUE(k.tropPetit);
        EXPECT_DOUBLE_EQ(k.echelle, echelleMinimumDeLaPage);
    }
}

} // namespace
