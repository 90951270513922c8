// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the pictures as data and of the layout's pictures.

#include "dessins.h"
#include "disposition.h"

#include <gtest/gtest.h>

namespace {

using jeu::Dessin;

TEST(Dessin, leTraitReduitAQuatreColonnesGardeSesTroisColonnesNoires) {
    const Dessin trait = jeu::dessins::trait();
    // The 5 x 50 picture is limited by the box's height: 5 * 41 / 50 is 4.1, rounded down to 4
    // columns.
    const jeu::Taille taille = jeu::tailleAffichee(trait.taille(), {9, 41});
    ASSERT_EQ(taille, (jeu::Taille{4, 41}));
    const Dessin reduit = jeu::reduire(trait, taille);
    // Checked with ASSERT because the loops below read pixels at these coordinates.
    ASSERT_EQ(reduit.taille(), taille);
    constexpr jeu::Couleur noir{0, 0, 0};
    constexpr jeu::Couleur blanc{255, 255, 255};
    for (int ligne = 0; ligne < reduit.hauteur(); ++ligne) {
        // One white column is kept and the three black ones survive in full, so the shrunken line
        // neither thins nor turns grey.
        EXPECT_EQ(reduit.couleur(0, ligne), blanc) << ligne;
        for (int colonne = 1; colonne <= 3; ++colonne) {
            EXPECT_EQ(reduit.couleur(colonne, ligne), noir) << colonne << ", " << ligne;
        }
    }
}

// The size at which a picture shows in a box: its own when it fits, otherwise
// shrunk keeping its proportions, each side rounded down; never enlarged.
TEST(Dessin, tailleAfficheeDansUneBoite) {
    struct Cas {
        const char* nom;
        jeu::Taille image;
        jeu::Taille boite;
        jeu::Taille attendue;
    };
    // Either side may decide. 20 x 50 in 10 x 40 would be 16 x 40 by height, too wide, so the
    // width decides and gives 10 x 25. Rounding goes down: 7 x 3 in 6 x 5 gives a height of 18 /
    // 7, hence 2. An empty box gives an empty size.
    const Cas cas[] = {
        {"la droite tient", {900, 20}, {905, 25}, {900, 20}},
        {"le trait réduit", {5, 50}, {9, 41}, {4, 41}},
        {"le point tient", {20, 50}, {25, 57}, {20, 50}},
        {"tout juste", {30, 30}, {30, 30}, {30, 30}},
        {"jamais agrandie", {10, 10}, {100, 100}, {10, 10}},
        {"haute, la hauteur décide", {20, 50}, {25, 40}, {16, 40}},
        {"haute, arrondie vers le bas", {3, 7}, {5, 6}, {2, 6}},
        {"haute, puis la largeur décide", {20, 50}, {10, 40}, {10, 25}},
        {"carrée, la hauteur décide", {50, 50}, {40, 30}, {30, 30}},
        {"large, la largeur décide", {900, 20}, {450, 30}, {450, 10}},
        {"large, arrondie vers le bas", {7, 3}, {6, 5}, {6, 2}},
        {"large, puis la hauteur décide", {900, 20}, {905, 10}, {450, 10}},
        {"boîte vide", {5, 50}, {0, 0}, {0, 0}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(jeu::tailleAffichee(c.image, c.boite), c.attendue) << c.nom;
    }
}

// An icon's enlarging: whole factors only, the picture centred, a margin around it.
TEST(Dessin, pixelAgrandiRepeteChaquePixelUnNombreEntierDeFoisAuCentre) {
    const Dessin icone = jeu::dessins::iconeApplication();
    struct Cas {
        // The side of the square to fill, with the factor and margin expected for the 32-pixel
        // icon. For 180, five times 32 is 160, which leaves 20, so 10 on each side.
        int cote;
        int facteur;
        int marge;
    };
    for (const Cas c :
         {Cas{32, 1, 0}, Cas{48, 1, 8}, Cas{64, 2, 0}, Cas{180, 5, 10}, Cas{192, 6, 0}}) {
        for (int ligne = 0; ligne < c.cote; ++ligne) {
            for (int colonne = 0; colonne < c.cote; ++colonne) {
                const int x = colonne - c.marge;
                const int y = ligne - c.marge;
                // Outside this square lies the margin, where pixelAgrandi has to return no colour
                // at all instead of a background colour.
                const bool dedans = x >= 0 && y >= 0 && x < 32 * c.facteur && y < 32 * c.facteur;
                const auto vu = jeu::pixelAgrandi(icone, c.cote, colonne, ligne);
                ASSERT_EQ(vu.has_value(), dedans) << c.cote << ": " << colonne << ", " << ligne;
                if (dedans) {
                    // Integer division maps a block of screen pixels to one icon pixel: at 180,
                    // columns 10 to 14 give x from 0 to 4 and so all show icon column 0. ASSERT
                    // stops at the first bad pixel instead of reporting thousands.
                    ASSERT_EQ(*vu, icone.couleur(x / c.facteur, y / c.facteur))
                        << c.cote << ": " << colonne << ", " << ligne;
                }
            }
        }
    }
}

TEST(Dessin, laCouleurLaisseeDeCoteDependDeLaProfondeur) {
    constexpr jeu::Couleur noir{0, 0, 0};
    constexpr jeu::Couleur bleu{0, 0, 255};
    // With one bit per pixel the colour left out is white, even though no pixel has been set to it
    // here.
    Dessin unBit({2, 2}, 1, {noir, {255, 255, 255}});
    EXPECT_EQ(unBit.couleurTransparente(), (jeu::Couleur{255, 255, 255}));

    Dessin seize({2, 2}, 4, {noir, bleu});
    // With four bits the colour left out follows pixel (0, 1): setting it to palette entry 1 gives
    // blue, and putting it back to entry 0 gives black.
    seize.poser(0, 1, 1);
    EXPECT_EQ(seize.couleurTransparente(), bleu);
    seize.poser(0, 1, 0);
    EXPECT_EQ(seize.couleurTransparente(), noir);
}

TEST(Disposition, chaqueImageMontreUnDessinQuiTientOuSeReduit) {
    for (const jeu::Disposition& d : jeu::disposition) {
        const bool estImage = d.genre == jeu::Genre::image;
        // Checked both ways: an image without a motif fails, and so does a motif on a control that
        // is not an image.
        EXPECT_EQ(estImage, d.motif != jeu::Motif::aucun) << jeu::nomControle(d.controle);
        if (estImage) {
            const Dessin dessin = jeu::dessinDe(d.motif);
            EXPECT_GT(dessin.largeur(), 0) << jeu::nomControle(d.controle);
        }
    }
}

TEST(Disposition, chaqueControleTrouveSaLigne) {
    // Catches a control added to the list without a layout row, or a lookup that returns another
    // control's row.
    for (jeu::Controle c : jeu::tousLesControles) {
        EXPECT_EQ(jeu::dispositionDe(c).controle, c) << jeu::nomControle(c);
    }
}

} // namespace
