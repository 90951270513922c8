// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the judging of placed points and typed readings.

#include "echelle.h"
#include "fenetre_memoire.h"
#include "jugement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// v counts tenths: 22 is written "2,2". As an int it prints as a number in a failure message,
// where std::int8_t would print as a character.
struct Lecture {
    int v;
    std::vector<std::string> acceptees;
    std::vector<std::string> refusees;
};

TEST(LectureJuste, nAccepteQueLEcritureDeLaValeurEtSonPlusAuDessusDeZero) {
    // The comparison is of text, not of numbers: spaces, a point for the comma, a needless zero
    // and the typographic minus are all refused, even where the number would be equal.
    const Lecture cas[] = {
        {0, {"0"}, {"+0", "-0", "0,0", " 0", "0 ", ""}},
        {5, {"0,5", "+0,5"}, {",5", "0.5", " 0,5", "0,50", "+ 0,5", "+,5", ""}},
        {-5, {"-0,5"}, {"+0,5", "0,5", "-,5", "-0.5", "- 0,5", "+-0,5", "+-0,5", ""}},
        {10, {"1", "+1"}, {"1,0", "01", "+1,0", "1.", "++1", ""}},
        {22, {"2,2", "+2,2"}, {"2.2", "2,20", "+2.2", "22", "2,2 ", ""}},
        {-18, {"-1,8"}, {"+-1,8", "-1,80", "−1,8", ""}},
    };
    for (const Lecture& c : cas) {
        const auto v = static_cast<std::int8_t>(c.v);
        for (const std::string& r : c.acceptees) {
            EXPECT_TRUE(jeu::lectureJuste(r, v)) << c.v << " \"" << r << '"';
        }
        for (const std::string& r : c.refusees) {
            EXPECT_FALSE(jeu::lectureJuste(r, v)) << c.v << " \"" << r << '"';
        }
    }
}

// valeur counts graduations of its own line: 127 is 1,27 in hundredths, 352 is 0,352 in
// thousandths.
struct LectureFine {
    jeu::Droite droite;
    std::int32_t valeur;
    std::vector<std::string> acceptees;
    std::vector<std::string> refusees;
};

TEST(LectureJuste, surUneDroiteFineAccepteAussiDesZerosJusquAuxDecimalesDeLaDroite) {
    using jeu::Graduation;
    const jeu::Droite centiemes{Graduation::centiemes, 120};
    const jeu::Droite milliemes{Graduation::milliemes, 350};
    // Zeros may fill the line's decimals and go no further: 130 hundredths takes "1,3" and "1,30"
    // but not "1,300", and 1000 thousandths takes up to three zeros after its comma. A comma with
    // nothing after it is refused, and zero still takes no sign.
    const LectureFine cas[] = {
        {centiemes,
         127,
         {"1,27", "+1,27"},
         {"1,270", "1.27", "1,27 ", " 1,27", "1,2", "-1,27", ""}},
        {centiemes, 130, {"1,3", "1,30", "+1,30"}, {"1,300", "1,03", "1.3", "1,3 0", "1,", ""}},
        {centiemes, 200, {"2", "2,0", "2,00", "+2,00"}, {"2,000", "2,", "20", "02", "2.00"}},
        {centiemes, 0, {"0", "0,0", "0,00"}, {"+0", "-0", "+0,00", "0,000", ","}},
        {centiemes, -5, {"-0,05"}, {"-0,050", "-0,5", "+0,05", "0,05"}},
        {centiemes, -50, {"-0,5", "-0,50"}, {"+0,5", "0,50", "-0,500", "-,5"}},
        {milliemes, 352, {"0,352", "+0,352"}, {"0,3520", "0,35", ",352", "0,352."}},
        {milliemes, 360, {"0,36", "0,360"}, {"0,3600", "0,306", "0,036"}},
        {milliemes, 1000, {"1", "1,0", "1,00", "1,000"}, {"1,0000", "1000", "1,"}},
    };
    for (const LectureFine& c : cas) {
        for (const std::string& r : c.acceptees) {
            EXPECT_TRUE(jeu::lectureJuste(r, c.droite, c.valeur)) << c.valeur << " \"" << r << '"';
        }
        for (const std::string& r : c.refusees) {
            EXPECT_FALSE(jeu::lectureJuste(r, c.droite, c.valeur)) << c.valeur << " \"" << r << '"';
        }
    }
}

TEST(LectureJuste, surLaDroiteDesDixiemesNAjouteAucunZero) {
    const jeu::Droite dixiemes{jeu::Graduation::dixiemes, 0};
    EXPECT_TRUE(jeu::lectureJuste("1,3", dixiemes, 13));
    EXPECT_FALSE(jeu::lectureJuste("1,30", dixiemes, 13));
    // "1,0" has no more decimals than this line, yet it is refused: the freedom to add zeros
    // belongs to the finer lines.
    EXPECT_FALSE(jeu::lectureJuste("1,0", dixiemes, 10));
}

TEST(LectureJuste, comparePremierCaractereCompris) {
    // The length is given so that the zero byte stays in the string; built from the literal alone
    // it would be "0", the right answer.
    EXPECT_FALSE(jeu::lectureJuste(std::string("0\0", 2), 0));
    EXPECT_FALSE(jeu::lectureJuste(std::string(1 << 20, '9'), 22));
}

// Point A follows the slider as potardChange makes it do.
class Placement : public testing::Test {
protected:
    // placementJuste takes the point and the disc from the window, so both have to be set along
    // with the slider.
    void placer(int position) {
        fm.placerPotard(position);
        fm.placerGauche(jeu::Controle::pt, jeu::gauchePointA(position));
        fm.colorerDisque(jeu::couleurPrecision(position));
    }
    FenetreMemoire fm;
};

TEST_F(Placement, autourDeLaPositionDeLaValeurSeulLeDisqueVertCompte) {
    struct Cas {
        int position;
        bool juste;
        bool message;
    };
    // The value 0 stands at 502, so position 440. 438 and 442 are red and are refused with a box;
    // 460 is green but one graduation further, at 0,1, and is refused without one.
    const Cas cas[] = {
        {438, false, true}, {439, true, false}, {440, true, false},
        {441, true, false}, {442, false, true}, {460, false, false},
    };
    for (const Cas& c : cas) {
        placer(c.position);
        const auto avant = fm.messages().size();
        EXPECT_EQ(jeu::placementJuste(fm, 0), c.juste) << c.position;
        EXPECT_EQ(fm.messages().size() - avant, c.message ? 1U : 0U) << c.position;
    }
    EXPECT_EQ(fm.messages().back(), jeu::messageImprecis);
}

TEST_F(Placement, litLeDisqueEtLePointSansRefaireLaRegle) {
    // A disc left red at a green position still refuses, and a green disc is
    // trusted even where the rule would say red.
    fm.placerGauche(jeu::Controle::pt, 502);
    // The point is on 0, but nothing has coloured the disc yet and it starts red.
    EXPECT_FALSE(jeu::placementJuste(fm, 0));
    EXPECT_EQ(fm.messages().size(), 1U);
    fm.colorerDisque(jeu::vert);
    EXPECT_TRUE(jeu::placementJuste(fm, 0));
    // 942 is 502 + 22 x 20, the place of 2,2, so 21 must fail. With a green disc that refusal adds
    // no box.
    fm.placerGauche(jeu::Controle::pt, 942);
    EXPECT_TRUE(jeu::placementJuste(fm, 22));
    EXPECT_FALSE(jeu::placementJuste(fm, 21));
    EXPECT_EQ(fm.messages().size(), 1U);
}

} // namespace
