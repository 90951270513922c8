// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A series on a hundredths or thousandths line, played in the in-memory window:
// the labels of each window, the value's writing, the judging and the recap.
#include "lecture_reglages.h"
#include "partie.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using jeu::Controle;

// nom goes into the test's name, which the test library limits to letters, digits and underscores;
// lien, with its ? and =, could not serve there.
struct Ligne {
    const char* nom;
    std::string lien;
};

// The test library finds this when it prints the parameter; without it, the message would show the
// struct's raw bytes.
void PrintTo(const Ligne& l, std::ostream* os) {
    *os << '"' << l.lien << '"';
}

class SerieSurDroite : public Partie, public testing::WithParamInterface<Ligne> {
protected:
    // GetParam is static and its value is set before the fixture is built, so the link can be read
    // even before Partie, the first base, exists.
    SerieSurDroite() : Partie(jeu::lireReglages(GetParam().lien).reglages) {}

    const jeu::Droite& droite() const { return jeu_.serie().droite(jeu_.num()); }
    std::int32_t valeur() const { return jeu_.serie().valeur(jeu_.num()); }
};

// The writing a pupil taught to read every decimal of the line types: "1,30".
std::string avecTousLesZeros(const std::string& ecriture, int decimales) {
    const std::size_t virgule = ecriture.find(',');
    std::string texte = virgule == std::string::npos ? ecriture + "," : ecriture;
    // Counts the decimals already written: "1,3" gives 3 - 1 - 1 = 1, so one zero is added when
    // decimales is 2, while "2" has become "2," and gets two. decimales must not be below this
    // count, or the unsigned subtraction wraps round.
    const std::size_t ecrites = texte.size() - texte.find(',') - 1;
    return texte + std::string(static_cast<std::size_t>(decimales) - ecrites, '0');
}

TEST_P(SerieSurDroite, chaqueQuestionMontreSaFenetreEtSeJugeSurSesEcritures) {
    commencer(2024);
    jeu_.departClick();
    std::vector<jeu::LigneBilan> attendues;
    std::set<std::string> etiquettesVues;
    for (int n = 1; n <= 10; ++n) {
        const jeu::Droite d = droite();
        const std::string ecriture = d.ecriture(valeur());
        EXPECT_EQ(fm_.texte(Controle::l01), d.libelles()[0]) << n;
        EXPECT_EQ(fm_.texte(Controle::l02), d.libelles()[1]) << n;
        etiquettesVues.insert(fm_.texte(Controle::l01));
        // Odd questions right, even ones wrong.
        const bool juste = n % 2 == 1;
        std::string reponse;
        if (question().aPlacer) {
            EXPECT_EQ(fm_.texte(Controle::absc), ecriture) << n;
            // One position off is within the green tolerance and counts as right. 20 off is green
            // again but on another graduation, so it is judged wrong rather than refused as
            // imprecise.
            const int position = d.position(valeur()) + (juste ? 1 : 20);
            fm_.bougerPotard(position);
            reponse = d.ecriture(d.valeurDeGauche(jeu::gauchePointA(position)));
        } else {
            EXPECT_EQ(fm_.gauche(Controle::pt), d.gaucheSur(valeur())) << n;
            // The right reading is typed with all its zeros, the wrong one with a digit too many:
            // "1,3" becomes "1,31".
            reponse =
                juste ? avecTousLesZeros(ecriture, jeu::decimales(d.graduation)) : ecriture + "1";
            fm_.taper(reponse);
        }
        attendues.push_back({static_cast<std::uint8_t>(n), question().aPlacer ? "placer" : "lire",
                             ecriture, reponse, juste});
        const std::uint8_t score = jeu_.score();
        jeu_.validClick();
        if (!juste) {
            // A wrong answer keeps the series on question n until OK. The tenth is one of them, so
            // the last OK also brings the closing box.
            ASSERT_EQ(jeu_.num(), n);
            EXPECT_EQ(fm_.messages().back(), "Non, regardez...");
            if (question().aPlacer) {
                EXPECT_EQ(fm_.gauche(Controle::pt2), d.gaucheSur(valeur())) << n;
            } else {
                // The correction shows the shortest writing.
                EXPECT_EQ(fm_.texteRep(), ecriture) << n;
            }
            jeu_.okClick();
        } else if (n < 10) {
            EXPECT_EQ(jeu_.score(), score + 1) << n;
        }
    }
    EXPECT_EQ(fm_.messages().back(), "C'est terminé, votre score est 5 sur 10");
    // Two of the links do not ask for bilan=oui, yet the same lines are expected: the recap is
    // kept whatever the setting.
    EXPECT_EQ(jeu_.bilan().lignes(), attendues);
    EXPECT_GE(etiquettesVues.size(), 5U) << "the windows move from question to question";
}

INSTANTIATE_TEST_SUITE_P(
    Graduations, SerieSurDroite,
    testing::Values(Ligne{"centiemes", "?graduation=centiemes&bilan=oui"},
                    Ligne{"milliemes", "?graduation=milliemes&bilan=oui"},
                    Ligne{"milliemesPositifs", "?graduation=milliemes&nombres=positifs"},
                    Ligne{"centiemesNegatifs", "?graduation=centiemes&nombres=negatifs"}),
    [](const testing::TestParamInfo<Ligne>& info) { return std::string(info.param.nom); });

// The line as designed keeps the labels its layout gives: the game never writes them.
TEST_F(Partie, laDroiteDuDessinNEcritJamaisSesEtiquettes) {
    commencer(7);
    // Right and wrong answers alternate so that corrections are gone through too.
    jouerSerie({true, false, true, false, true, false, true, false, true, false});
    EXPECT_EQ(fm_.texte(Controle::l01), "");
    EXPECT_EQ(fm_.texte(Controle::l02), "");
}

} // namespace
