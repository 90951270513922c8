// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The recap's place and the settings' notice's against the layout table: clear of
// every control, and the notice under the surface or over its free corner.

#include "cadrage.h"
#include "lecture_reglages.h"
#include "places_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using jeu::Controle;

bool seTouchent(const jeu::Rectangle& a, const jeu::Rectangle& b) {
    return a.gauche < b.gauche + b.largeur && b.gauche < a.gauche + a.largeur &&
           a.haut < b.haut + b.hauteur && b.haut < a.haut + a.hauteur;
}

bool dansLaSurface(const jeu::Rectangle& r) {
    return r.gauche >= 0 && r.haut >= 0 && r.gauche + r.largeur <= jeu::tailleDuDessin.largeur &&
           r.haut + r.hauteur <= jeu::tailleDuDessin.hauteur;
}

// Every control's box and the step buttons', each with its name.
std::vector<std::pair<std::string, jeu::Rectangle>> tousLesControles() {
    std::vector<std::pair<std::string, jeu::Rectangle>> boites;
    for (const jeu::Disposition& d : jeu::disposition) {
        boites.emplace_back(jeu::nomControle(d.controle), d.place);
    }
    for (const jeu::BoutonDuDoigt& b : jeu::boutonsDuDoigt) {
        boites.emplace_back(b.nom, b.place);
    }
    return boites;
}

TEST(PlaceDuBilan, entreNouvelleSerieEtQuitterSansCouvrirLeCoinDeLAvis) {
    ASSERT_TRUE(dansLaSurface(placeDuBilan));
    const jeu::Rectangle& depart = jeu::dispositionDe(Controle::depart).place;
    const jeu::Rectangle& quit = jeu::dispositionDe(Controle::quit).place;
    EXPECT_GT(placeDuBilan.haut, depart.haut + depart.hauteur);
    EXPECT_LT(placeDuBilan.haut + placeDuBilan.hauteur, quit.haut);
    // At idle only these two show, and the notice's corner may.
    EXPECT_FALSE(seTouchent(placeDuBilan, quit));
    EXPECT_FALSE(seTouchent(placeDuBilan, coinSansControle));
}

TEST(CoinSansControle, aucunControleNiBoutonDuDoigtNeLeCouvre) {
    ASSERT_TRUE(dansLaSurface(coinSansControle));
    for (const auto& [nom, boite] : tousLesControles()) {
        EXPECT_FALSE(seTouchent(coinSansControle, boite)) << nom;
    }
}

// The area of a window, the surface fitted to it as the page fits it, and where
// the notice then stands.
PlaceDeLAvis placeDansUneVue(double largeur, double hauteur) {
    const jeu::Cadrage k = jeu::cadrer(largeur, hauteur, jeu::echelleMinimumDeLaPage);
    return placeDeLAvis({0, 0, largeur, hauteur}, k.echelle, k.gauche, k.haut);
}

TEST(PlaceDeLAvis, sousLaSurfaceQuandLaPlaceYEstSinonSurLeCoinJusquAuBordDeLaVue) {
    struct Cas {
        double largeur, hauteur;
        PlaceDeLAvis attendue;
    };
    // 768 × 1024: scale 768 / 985, the surface from 262.58 to 737.42 down.
    const double s = 768.0 / 985;
    const double haut = (1024 - 609 * s) / 2;
    const Cas cas[] = {
        // Exactly the design: no margin at all.
        {985, 609, {{640, 432, 341, 140}, false}},
        // An upright tablet: the notice in the margin below, across the surface.
        {768, 1024, {{0, haut + 613 * s, 768, 1024 - haut - 613 * s}, true}},
        // A short laptop window: the surface fills the height; the corner spreads
        // into the right margin.
        {1366, 609, {{190.5 + 640, 432, 1366 - 4 - 830.5, 140}, false}},
        // A margin below too thin for a line and the air above it.
        {985, 650, {{640, 20.5 + 432, 341, 140}, false}},
        // Just room for a line and that air.
        {985, 609 + 2 * 24, {{0, 24 + 613, 985, 20}, true}},
        // Just room for two lines and the air above them.
        {985, 609 + 2 * 44, {{0, 44 + 613, 985, 40}, true}},
    };
    for (const Cas& c : cas) {
        const PlaceDeLAvis place = placeDansUneVue(c.largeur, c.hauteur);
        SCOPED_TRACE(std::to_string(c.largeur) + " x " + std::to_string(c.hauteur));
        EXPECT_EQ(place.sousLaSurface, c.attendue.sousLaSurface);
        EXPECT_NEAR(place.zone.gauche, c.attendue.zone.gauche, 1e-9);
        EXPECT_NEAR(place.zone.haut, c.attendue.zone.haut, 1e-9);
        EXPECT_NEAR(place.zone.largeur, c.attendue.zone.largeur, 1e-9);
        EXPECT_NEAR(place.zone.hauteur, c.attendue.zone.hauteur, 1e-9);
    }
}

// The page fits the surface with room for the notice's line below it: at every
// screen the game takes, down to its lowest scale, the line stands under the surface
// at its width, and the longest notice a link can make fits on it at a
// conservative three quarters of the text's size for each character, well above
// what a line of French takes in the game's font.
TEST(PlaceDeLAvis, avecSaReserveToujoursSousLaSurfaceEtLaPlusLongueTientSurUneLigne) {
    const jeu::Taille avecLaReserve{jeu::tailleDuDessin.largeur,
                                    jeu::tailleDuDessin.hauteur + reserveSousLaSurface};
    const double plancher = jeu::echelleMinimumDeLaPage;
    const std::pair<double, double> vues[] = {
        {985, 609},
        {1366, 657},
        {1366, 768},
        {1024, 768},
        {768, 1024},
        {1280, 800},
        {1920, 1080},
        {3840, 2160},
        // The smallest area the game takes, wide and tall.
        {985 * plancher, (609 + reserveSousLaSurface) * plancher},
        {2000, (609 + reserveSousLaSurface) * plancher},
        {985 * plancher, 2000},
    };
    for (const auto& [largeur, hauteur] : vues) {
        SCOPED_TRACE(std::to_string(largeur) + " x " + std::to_string(hauteur));
        const jeu::Cadrage k = jeu::cadrer(largeur, hauteur, plancher, avecLaReserve);
        ASSERT_FALSE(k.tropPetit);
        // The page rounds the surface's place onto a device pixel, by half a CSS
        // pixel at most.
        for (const double arrondi : {-0.5, 0.0, 0.5}) {
            const PlaceDeLAvis place =
                placeDeLAvis({0, 0, largeur, hauteur}, k.echelle, k.gauche, k.haut + arrondi);
            EXPECT_TRUE(place.sousLaSurface);
            EXPECT_NEAR(place.zone.largeur, jeu::tailleDuDessin.largeur * k.echelle, 1e-9);
            EXPECT_GE(place.zone.hauteur, interligneDeLAvis * k.echelle);
            EXPECT_LE(place.zone.haut + interligneDeLAvis * k.echelle, hauteur);
            const double taille = 16 * k.echelle;
            EXPECT_LE(static_cast<double>(jeu::caracteresDeLAvis) * 0.75 * taille,
                      place.zone.largeur);
        }
    }
}

} // namespace
