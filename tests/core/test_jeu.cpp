// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the series controller on the line as designed.

#include "echelle.h"
#include "graine_voulue.h"
#include "jugement.h"
#include "partie.h"
#include "texte_valeur.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using jeu::Controle;

// Expected on screen in questions of both kinds and in their corrections. absc belongs here even
// when the question is to read: its text is then expected empty, but the control stays visible.
const Visibles droite{Controle::dg,     Controle::g01,   Controle::g02,      Controle::g03,
                      Controle::g04,    Controle::g05,   Controle::l01,      Controle::l02,
                      Controle::Label2, Controle::jarre, Controle::consigne, Controle::absc,
                      Controle::quit};
const Visibles curseur{Controle::potard, Controle::pt, Controle::preciz, Controle::Label1,
                       Controle::indic};

// Takes a by value, so the named sets passed in stay unchanged. The removal runs after the
// insertion, so a control given in both b and sans ends up absent.
Visibles unionDe(Visibles a, const Visibles& b, const Visibles& sans = {}) {
    a.insert(b.begin(), b.end());
    for (Controle c : sans) {
        a.erase(c);
    }
    return a;
}

const Visibles accueil{Controle::welcome, Controle::depart, Controle::quit};
const Visibles reposApresSerie{Controle::depart, Controle::quit};
// Constants of one file are initialised in the order of their declarations, so droite and curseur
// have to stay above this line.
const Visibles placer = unionDe(droite, unionDe(curseur, {Controle::valid}));
const Visibles lire = unionDe(droite, {Controle::valid, Controle::rep, Controle::pt});
// A correction swaps valid for ok, so the screen offers no second answer to the same question, and
// pt2 marks the right place beside the pupil's own point.
const Visibles correctionPlacer = unionDe(placer, {Controle::ok, Controle::pt2}, {Controle::valid});
const Visibles correctionLire = unionDe(lire, {Controle::ok}, {Controle::valid});

const std::string faux = "Non, regardez...";
std::string fin(int score) {
    return "C'est terminé, votre score est " + std::to_string(score) + " sur 10";
}

TEST_F(Partie, auDemarrageLAccueilAttendSansQuestion) {
    commencer(1);
    EXPECT_EQ(visibles(), accueil);
    EXPECT_EQ(jeu_.num(), 0);
    EXPECT_EQ(jeu_.score(), 0);
}

class PremiereQuestion : public Partie, public testing::WithParamInterface<bool> {};

TEST_P(PremiereQuestion, nouvelleSeriePoseLaPremiereQuestionDeSonGenre) {
    const bool aPlacer = GetParam();
    // The seed is sought by a condition on the drawn series, so the test does not rest on what one
    // given number draws. The series counts from 1: s[1] is the first question.
    commencer(graineOu([aPlacer](const jeu::Serie& s) { return s[1].aPlacer == aPlacer; }));
    jeu_.departClick();
    const std::int8_t v = question().dixiemes;
    EXPECT_EQ(jeu_.num(), 1);
    EXPECT_EQ(visibles(), aPlacer ? placer : lire);
    EXPECT_EQ(fm_.texte(Controle::consigne),
              aPlacer ? "Placez le point A de façon à ce que son abscisse soit :"
                      : "Quelle est l'abscisse du point A ?");
    // A question to read has to leave absc empty, or it would show its own answer.
    EXPECT_EQ(fm_.texte(Controle::absc), aPlacer ? jeu::texteValeur(v) : "");
    // To place, the point starts at the slider's zero, 0 + 62, whatever the value; to read, it
    // already stands on the value.
    EXPECT_EQ(fm_.gauche(Controle::pt), aPlacer ? 62 : jeu::gaucheSurValeur(v));
    EXPECT_EQ(fm_.texteRep(), "");
    EXPECT_TRUE(fm_.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Genres, PremiereQuestion, testing::Bool());

TEST_F(Partie, premierPlacementAvantToutMouvementLeDisqueRougeNeJugeRien) {
    commencer(graineOu([](const jeu::Serie& s) { return s[1].aPlacer; }));
    jeu_.departClick();
    // No change event has fired yet, so the disc keeps its starting red although the slider is at
    // 0, which the rule colours green.
    EXPECT_EQ(fm_.couleurDisque(), jeu::rouge);
    EXPECT_EQ(fm_.gauche(Controle::pt), 62);
    // Pressing again on a red disc adds one more box each time and changes nothing else: no
    // correction, same question, same score, jar still at 0.
    for (int fois = 1; fois <= 3; ++fois) {
        jeu_.validClick();
        EXPECT_EQ(fm_.messages(),
                  std::vector<std::string>(fois, std::string(jeu::messageImprecis)));
        EXPECT_EQ(visibles(), placer);
        EXPECT_EQ(jeu_.num(), 1);
        EXPECT_EQ(jeu_.score(), 0);
        EXPECT_EQ(fm_.positionJarre(), 0);
    }
}

TEST_F(Partie, lePotardDeplaceLePointEtColoreLeDisque) {
    commencer(graineOu([](const jeu::Serie& s) { return s[1].aPlacer; }));
    jeu_.departClick();
    // Graduations are 20 positions apart and one position either side still counts as green: 439
    // is 1 from 440, 442 is 2 away and so red, 900 is exactly 45 x 20.
    const std::pair<int, jeu::Couleur> cas[] = {
        {1, jeu::vert}, {2, jeu::rouge}, {439, jeu::vert}, {442, jeu::rouge}, {900, jeu::vert}};
    for (auto [position, couleur] : cas) {
        fm_.bougerPotard(position);
        EXPECT_EQ(fm_.gauche(Controle::pt), position + 62);
        EXPECT_EQ(fm_.couleurDisque(), couleur) << position;
        EXPECT_EQ(visibles(), placer);
    }
    EXPECT_TRUE(fm_.messages().empty());
}

TEST_F(Partie, lePotardDejaAZeroApresUnMouvementResteVertEtDonneUneReponseFausse) {
    commencer(graineOu([](const jeu::Serie& s) { return s[1].aPlacer && s[2].aPlacer; }));
    jeu_.departClick();
    fm_.bougerPotard(0); // a move by the pupil at 0 still fires the change event
    // Position 0 puts the point at 62, which reads -2,2, since zero stands at 502 and a tenth
    // takes 20. As the disc is green, the answer is judged, here as wrong, instead of being
    // refused as imprecise.
    EXPECT_EQ(fm_.couleurDisque(), jeu::vert);
    jeu_.validClick();
    EXPECT_EQ(fm_.messages(), std::vector<std::string>{faux});
    EXPECT_EQ(visibles(), correctionPlacer);
    jeu_.okClick();
    EXPECT_EQ(fm_.couleurDisque(), jeu::vert);
    EXPECT_EQ(visibles(), placer);
}

TEST_F(Partie, unPlacementPoseRameneLePotardAZero) {
    commencer(graineOu([](const jeu::Serie& s) { return s[1].aPlacer && s[2].aPlacer; }));
    jeu_.departClick();
    // 333 is red, 7 short of 340, so the right answer that follows has to move the slider itself.
    fm_.bougerPotard(333);
    repondre(true);
    EXPECT_EQ(jeu_.num(), 2);
    EXPECT_EQ(fm_.positionPotard(), 0);
    EXPECT_EQ(fm_.gauche(Controle::pt), 62);
    // Green here, unlike at the first question: the slider has moved since the start, and 0 is a
    // green position.
    EXPECT_EQ(fm_.couleurDisque(), jeu::vert);
}

TEST_F(Partie, unMauvaisPlacementMontreLaBonnePlaceJusquaOk) {
    commencer(graineOu([](const jeu::Serie& s) { return s[1].aPlacer && !s[2].aPlacer; }));
    jeu_.departClick();
    const std::int8_t v = question().dixiemes;
    repondre(false);
    const int gauchePoint = fm_.gauche(Controle::pt);
    EXPECT_EQ(fm_.messages(), std::vector<std::string>{faux});
    EXPECT_EQ(visibles(), correctionPlacer);
    EXPECT_EQ(fm_.gauche(Controle::pt2), jeu::gaucheSurValeur(v));
    EXPECT_NE(gauchePoint, jeu::gaucheSurValeur(v));

    // The slider still works during a correction: 17 + 62 = 79, and 17 is 3 short of 20, so the
    // disc is red. The move must not hide pt2 or change the number or the score.
    fm_.bougerPotard(17);
    EXPECT_EQ(fm_.gauche(Controle::pt), 79);
    EXPECT_EQ(fm_.couleurDisque(), jeu::rouge);
    EXPECT_EQ(visibles(), correctionPlacer);
    EXPECT_EQ(jeu_.num(), 1);
    EXPECT_EQ(jeu_.score(), 0);

    jeu_.okClick();
    EXPECT_EQ(jeu_.num(), 2);
    // A read question after a place question: the slider hides and keeps its place.
    EXPECT_EQ(visibles(), lire);
    EXPECT_EQ(fm_.positionPotard(), 17);
    EXPECT_EQ(fm_.gauche(Controle::pt), jeu::gaucheSurValeur(question().dixiemes));
}

TEST_F(Partie, uneMauvaiseLectureEcritLaBonneValeurDansLaBoite) {
    commencer(graineOu([](const jeu::Serie& s) { return !s[1].aPlacer && !s[2].aPlacer; }));
    jeu_.departClick();
    const std::int8_t v = question().dixiemes;
    repondre(false);
    EXPECT_EQ(visibles(), correctionLire);
    EXPECT_EQ(fm_.texte(Controle::consigne), "L'abscisse de A est :");
    EXPECT_EQ(fm_.texteRep(), jeu::texteValeur(v));
    EXPECT_EQ(fm_.texte(Controle::absc), "");

    // What is typed over the correction counts for nothing: OK moves on without judging it, and
    // the next question opens with an empty box.
    fm_.taper("n'importe quoi");
    jeu_.okClick();
    EXPECT_EQ(jeu_.num(), 2);
    EXPECT_EQ(jeu_.score(), 0);
    EXPECT_EQ(visibles(), lire);
    EXPECT_EQ(fm_.texteRep(), "");
    EXPECT_EQ(fm_.texte(Controle::consigne), "Quelle est l'abscisse du point A ?");
}

TEST_F(Partie, dixBonnesReponsesMontrentLeScoreDansLaJarrePuisLeRepos) {
    commencer(4242);
    std::vector<int> jarrePendantLeMessage;
    // The hook runs while the closing box is open, when the full jar can still be seen; once it is
    // dismissed, jar and score are back to 0. Behind the box the tenth question's screen must
    // still be there, not the resting one.
    fm_.pendantMessage = [&](const std::string&) {
        jarrePendantLeMessage.push_back(fm_.positionJarre());
        EXPECT_EQ(visibles(), jeu_.serie()[10].aPlacer ? placer : lire);
    };
    jeu_.departClick();
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(jeu_.num(), i);
        // The jar is one step behind the number: a right answer raises it by one and poses the
        // next question without a box.
        EXPECT_EQ(fm_.positionJarre(), i - 1);
        repondre(true);
    }
    EXPECT_EQ(fm_.messages(), std::vector<std::string>{fin(10)});
    EXPECT_EQ(jarrePendantLeMessage, std::vector<int>{10});
    EXPECT_EQ(visibles(), reposApresSerie);
    EXPECT_EQ(fm_.positionJarre(), 0);
    EXPECT_EQ(jeu_.score(), 0);
    EXPECT_EQ(jeu_.num(), 10);
}

TEST_F(Partie, uneErreurALaDixiemeMontreLaCorrectionAvantLeScore) {
    commencer(7);
    std::vector<bool> justes(9, true);
    jouerSerie(justes);
    repondre(false);
    EXPECT_EQ(fm_.messages(), std::vector<std::string>{faux});
    EXPECT_EQ(visibles(), question().aPlacer ? correctionPlacer : correctionLire);

    Visibles pendantLeMessage;
    // OK has to take the correction away before the closing box opens, so the screen seen behind
    // it shows valid again and no ok.
    fm_.pendantMessage = [&](const std::string&) { pendantLeMessage = visibles(); };
    jeu_.okClick();
    EXPECT_EQ(fm_.messages(), (std::vector<std::string>{faux, fin(9)}));
    EXPECT_EQ(pendantLeMessage, question().aPlacer ? placer : lire);
    EXPECT_EQ(visibles(), reposApresSerie);
}

TEST_F(Partie, sansBonneReponseLeScoreEstZero) {
    commencer(99);
    jouerSerie(std::vector<bool>(10, false));
    EXPECT_EQ(fm_.messages().back(), fin(0));
    // Ten corrections, then the closing box.
    EXPECT_EQ(fm_.messages().size(), 11U);
    EXPECT_EQ(visibles(), reposApresSerie);
}

TEST_F(Partie, uneDeuxiemeSerieRepartDeZeroAvecUnNouveauTirage) {
    commencer(5);
    jouerSerie({true, false, true, true, false, true, true, true, false, true});
    EXPECT_EQ(fm_.messages().back(), fin(7));
    std::vector<int> premiere;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        premiere.push_back(jeu_.serie()[i].dixiemes);
    }
    jeu_.departClick();
    EXPECT_EQ(jeu_.num(), 1);
    EXPECT_EQ(jeu_.score(), 0);
    EXPECT_EQ(fm_.positionJarre(), 0);
    EXPECT_FALSE(fm_.visible(Controle::welcome));
    EXPECT_EQ(visibles(), question().aPlacer ? placer : lire);
    std::vector<int> deuxieme;
    for (std::uint8_t i = 1; i <= 10; ++i) {
        deuxieme.push_back(jeu_.serie()[i].dixiemes);
    }
    // Compared as whole sequences, since two draws may well share a value at some number.
    EXPECT_NE(premiere, deuxieme);
}

// The window is told to hold back a pointer's presses on "Valider" as each question
// is posed, and on "OK" as each correction is shown, once its box is dismissed;
// never for a question that no one will see.
TEST_F(Partie, chaqueQuestionPoseeEtChaqueCorrectionMontreeRetiennentLeurBouton) {
    using R = FenetreMemoire::Retenue;
    const auto valid = [](std::size_t messages) { return R{Controle::valid, true, messages}; };
    const auto ok = [](std::size_t messages) { return R{Controle::ok, true, messages}; };
    struct Cas {
        std::vector<bool> justes;
        std::vector<R> retenues;
    };
    // The first answer is wrong: valid is held for question 1, then ok once one box has been
    // shown. Questions 2 to 10 each hold valid with the count still at 1, and the wrong tenth
    // holds ok after the second box. No valid follows, as no question comes next.
    std::vector<R> apresUneErreur{valid(0), ok(1)};
    apresUneErreur.insert(apresUneErreur.end(), 9, valid(1));
    apresUneErreur.push_back(ok(2));
    const std::vector<Cas> cas{
        {std::vector<bool>(10, true), std::vector<R>(10, valid(0))},
        {{false, true, true, true, true, true, true, true, true, false}, apresUneErreur},
    };
    commencer(5);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::PrintToString(c.justes));
        // Both series run in one window, so the second starts with 10 holds and 1 box behind it.
        // Those holds are skipped and that box is taken off each count below.
        const std::size_t avant = fm_.retenues().size();
        const std::size_t messages = fm_.messages().size();
        jouerSerie(c.justes);
        std::vector<R> vues(fm_.retenues().begin() + static_cast<std::ptrdiff_t>(avant),
                            fm_.retenues().end());
        for (R& r : vues) {
            r.messagesAvant -= messages;
        }
        EXPECT_EQ(vues, c.retenues);
        EXPECT_EQ(visibles(), reposApresSerie);
    }
}

TEST_F(Partie, unPlacementImprecisNeRetientRien) {
    commencer(graineOu([](const jeu::Serie& s) { return s[1].aPlacer; }));
    jeu_.departClick();
    // This one hold comes from the question being posed. The box about imprecision leaves the same
    // question on screen, so it must not add another.
    ASSERT_EQ(fm_.retenues().size(), 1U);
    jeu_.validClick();
    EXPECT_EQ(fm_.messages().size(), 1U);
    EXPECT_EQ(fm_.retenues().size(), 1U);
}

TEST_F(Partie, quitterFermeLaFenetreAToutMoment) {
    commencer(3);
    jeu_.departClick();
    // A wrong answer comes first so that quit is pressed in the middle of a correction.
    repondre(false);
    jeu_.quitClick();
    EXPECT_TRUE(fm_.fermee());
}

} // namespace
