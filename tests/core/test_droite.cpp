// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The line's model: each value's mark, slider position and left edge, the labels
// and the writing, on every graduation and a few windows.
#include "droite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using jeu::Droite;
using jeu::Graduation;

// valeur counts units of the line's own graduation, so 127 in hundredths is 1,27. The other
// columns follow from it: repere is valeur less the origin, position is 440 + 20 * repere, and
// gauche is position + 62. For 127 on origin 120 that gives 7, 580 and 642.
struct Point {
    Droite droite;
    std::int32_t valeur;
    std::string ecriture;
    int repere;
    int position;
    int gauche;
};

TEST(Droite, chaqueValeurASonRepereSaPositionSonBordEtSonEcriture) {
    // Writings drop trailing zeros, so 130 hundredths is "1,3" and 2000 thousandths is "2", while
    // a negative value under one keeps its sign and leading zero, as in "-0,01". Marks run here
    // from -20 to 22, on lines that lie on both sides of zero.
    const Point cas[] = {
        // The line as designed.
        {{}, 0, "0", 0, 440, 502},
        {{}, -18, "-1,8", -18, 80, 142},
        {{}, 22, "2,2", 22, 880, 942},
        {{}, 10, "1", 10, 640, 702},
        // Hundredths, the window's "0" at 1,2.
        {{Graduation::centiemes, 120}, 127, "1,27", 7, 580, 642},
        {{Graduation::centiemes, 120}, 130, "1,3", 10, 640, 702},
        {{Graduation::centiemes, 120}, 102, "1,02", -18, 80, 142},
        {{Graduation::centiemes, 120}, 142, "1,42", 22, 880, 942},
        {{Graduation::centiemes, 120}, 100, "1", -20, 40, 102},
        // Across 0, and values under one.
        {{Graduation::centiemes, -10}, -25, "-0,25", -15, 140, 202},
        {{Graduation::centiemes, -10}, 5, "0,05", 15, 740, 802},
        {{Graduation::centiemes, -10}, 0, "0", 10, 640, 702},
        {{Graduation::centiemes, -10}, -1, "-0,01", 9, 620, 682},
        // Thousandths.
        {{Graduation::milliemes, 350}, 352, "0,352", 2, 480, 542},
        {{Graduation::milliemes, 350}, 360, "0,36", 10, 640, 702},
        {{Graduation::milliemes, 350}, 370, "0,37", 20, 840, 902},
        {{Graduation::milliemes, 9970}, 9992, "9,992", 22, 880, 942},
        {{Graduation::milliemes, 9970}, 9990, "9,99", 20, 840, 902},
        {{Graduation::milliemes, 1980}, 2000, "2", 20, 840, 902},
        {{Graduation::milliemes, -1970}, -1988, "-1,988", -18, 80, 142},
        {{Graduation::milliemes, -30}, -8, "-0,008", 22, 880, 942},
    };
    for (const Point& c : cas) {
        const std::string nom = c.ecriture + " on origin " + std::to_string(c.droite.origine);
        EXPECT_EQ(c.droite.ecriture(c.valeur), c.ecriture) << nom;
        EXPECT_EQ(c.droite.repere(c.valeur), c.repere) << nom;
        // The inverse of the check before it: going from value to mark and back must lose nothing.
        EXPECT_EQ(c.droite.valeur(c.repere), c.valeur) << nom;
        EXPECT_EQ(c.droite.position(c.valeur), c.position) << nom;
        EXPECT_EQ(c.droite.gaucheSur(c.valeur), c.gauche) << nom;
        // Point A within half a mark either side still reads as the value.
        for (int ecart : {-10, -1, 0, 1, 9}) {
            // The interval is half open: 10 pixels to the left still belong to this value, while
            // 10 to the right would already be the next one, which is why the list ends at 9.
            EXPECT_EQ(c.droite.valeurDeGauche(c.gauche + ecart), c.valeur) << nom << ' ' << ecart;
        }
    }
}

// A line and the texts of its two labelled marks, the origin and the mark ten further on.
struct Libelles {
    Droite droite;
    std::string gauche;
    std::string droiteTexte;
};

TEST(Droite, sesEtiquettesSontLesEcrituresLesPlusCourtesDesTraitsEtiquetes) {
    // On origin 120 the labels are the writings of 120 and 130 hundredths, "1,2" and "1,3". With a
    // negative origin the right label is the one nearer zero: -1000 thousandths gives "-1" and
    // then "-0,99".
    const Libelles cas[] = {
        {{}, "0", "1"},
        {{Graduation::centiemes, 120}, "1,2", "1,3"},
        {{Graduation::centiemes, 90}, "0,9", "1"},
        {{Graduation::centiemes, 0}, "0", "0,1"},
        {{Graduation::centiemes, -10}, "-0,1", "0"},
        {{Graduation::centiemes, -170}, "-1,7", "-1,6"},
        {{Graduation::milliemes, 350}, "0,35", "0,36"},
        {{Graduation::milliemes, 990}, "0,99", "1"},
        {{Graduation::milliemes, -1000}, "-1", "-0,99"},
        {{Graduation::milliemes, 9970}, "9,97", "9,98"},
    };
    for (const Libelles& c : cas) {
        EXPECT_EQ(c.droite.libelles(), (std::array<std::string, 2>{c.gauche, c.droiteTexte}))
            << c.droite.origine;
    }
}

TEST(Droite, seuleLaDroiteDuDessinGardeSesEtiquettes) {
    // Both conditions count: tenths starting from 10 are refused, and so are hundredths or
    // thousandths starting from 0.
    EXPECT_TRUE(Droite{}.estCelleDuDessin());
    EXPECT_FALSE((Droite{Graduation::dixiemes, 10}).estCelleDuDessin());
    EXPECT_FALSE((Droite{Graduation::centiemes, 0}).estCelleDuDessin());
    EXPECT_FALSE((Droite{Graduation::milliemes, 0}).estCelleDuDessin());
}

} // namespace
