// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Tests of the recap's rows and words.

#include "bilan.h"
#include "echelle.h"
#include "jugement.h"
#include "partie.h"
#include "reglages.h"
#include "texte_valeur.h"
#include "textes_bilan.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using jeu::LigneBilan;

// Spells out the closing message by hand, so the tests compare the game's wording with an
// independent text.
std::string fin(int score) {
    return "C'est terminé, votre score est " + std::to_string(score) + " sur 10";
}

// What the pupil does at one question, given its value, and the answer the
// recap should then show.
struct Geste {
    // Acts on the window alone; jouer does the validating afterwards. The second argument is the
    // question's value in tenths.
    std::function<void(FenetreMemoire&, std::int8_t)> faire;
    std::function<std::string(std::int8_t)> reponse;
    // The verdict expected from the game. It also tells jouer whether an OK click is needed before
    // the next question.
    bool juste;
};

// ecrit turns the correct writing into what the pupil types. The same function gives both the
// typed text and the expected answer, so a row matches only if the recap keeps the text as typed.
// Both lambdas copy ecrit because the gesture outlives this call.
Geste taper(std::function<std::string(const std::string&)> ecrit, bool juste) {
    return {[ecrit](FenetreMemoire& fm, std::int8_t v) { fm.taper(ecrit(jeu::texteValeur(v))); },
            [ecrit](std::int8_t v) { return ecrit(jeu::texteValeur(v)); }, juste};
}

// Point A moved ecart slider steps from the value's place, which stands on the
// value dixiemes tenths away.
Geste placer(int ecart, int dixiemes, bool juste) {
    // With value 5, at position 540, an ecart of 20 leads to 560, which reads "0,6", so dixiemes
    // is 1. Nothing is clamped here: 41 steps from value 22 would ask for 921, beyond the slider's
    // 900, so gestures have to suit the values that the seed draws.
    return {[ecart](FenetreMemoire& fm, std::int8_t v) {
                fm.bougerPotard(jeu::positionDeValeur(v) + ecart);
            },
            [dixiemes](std::int8_t v) {
                return jeu::texteValeur(static_cast<std::int8_t>(v + dixiemes));
            },
            juste};
}

// Inherits the constructor so that each fixture below can hand its own settings to the game.
class PartieReglee : public Partie {
protected:
    using Partie::Partie;

    // Plays a whole series, one gesture per question, and the rows it should leave.
    std::vector<LigneBilan> jouer(const std::vector<Geste>& gestes) {
        std::vector<LigneBilan> attendues;
        jeu_.departClick();
        for (const Geste& geste : gestes) {
            const jeu::Tquestion q = question();
            geste.faire(fm_, q.dixiemes);
            // The expected row is built before validClick, because a right answer moves jeu_.num()
            // on to the next question.
            attendues.push_back({jeu_.num(), q.aPlacer ? "placer" : "lire",
                                 jeu::texteValeur(q.dixiemes), geste.reponse(q.dixiemes),
                                 geste.juste});
            jeu_.validClick();
            // After a wrong answer the game waits for OK; clicking it here keeps the next gesture
            // in step with the next question.
            if (!geste.juste) {
                jeu_.okClick();
            }
        }
        return attendues;
    }
};

// Settings written in full, in the order of their members.
class LecturesAvecBilan : public PartieReglee {
protected:
    // The empty third member sets no seed, so the value given to commencer is used. The last one
    // asks the window to show the recap.
    LecturesAvecBilan() : PartieReglee({jeu::Questions::lire, jeu::Nombres::positifs, {}, true}) {}
};

TEST_F(LecturesAvecBilan, gardeChaqueLectureTelleQueTapee) {
    commencer(11);
    const auto meme = [](const std::string& s) { return s; };
    // A leading plus sign is accepted, but a blank on either side, an added ",0", an empty box and
    // words are wrong. That leaves four right answers, the first, third, seventh and ninth. The
    // text with angle brackets and quotes checks that the recap stores markup characters without
    // escaping them.
    const std::vector<Geste> gestes{
        taper([](const std::string& s) { return "+" + s; }, true),
        taper([](const std::string& s) { return " " + s; }, false),
        taper(meme, true),
        taper([](const std::string&) { return ""; }, false),
        taper([](const std::string& s) { return s + " "; }, false),
        taper([](const std::string&) { return "<b>\"1,2\"</b>"; }, false),
        taper(meme, true),
        taper([](const std::string& s) { return s + ",0"; }, false),
        taper(meme, true),
        taper([](const std::string&) { return "deux virgule deux"; }, false),
    };
    const std::vector<LigneBilan> attendues = jouer(gestes);
    EXPECT_EQ(jeu_.bilan().lignes(), attendues);
    EXPECT_EQ(jeu_.bilan().score(), 4);
    EXPECT_EQ(fm_.messages().back(), fin(4));
    // One recap for one finished series: it must not be shown again after later clicks or once per
    // question.
    ASSERT_EQ(fm_.bilans().size(), 1U);
    EXPECT_EQ(fm_.bilans()[0].bilan.lignes(), attendues);
    // After the score message, back at idle.
    EXPECT_EQ(fm_.bilans()[0].messagesAvant, fm_.messages().size());
    EXPECT_TRUE(fm_.bilans()[0].departVisible);
}

class PlacementsAvecBilan : public PartieReglee {
protected:
    PlacementsAvecBilan() : PartieReglee({jeu::Questions::placer, jeu::Nombres::tous, {}, true}) {}
};

TEST_F(PlacementsAvecBilan, noteLeDixiemeOuSeTrouvaitLePointA) {
    commencer(12);
    // One step either side of the mark is still right. -19 is one step above the neighbouring mark
    // at -20, so it is precise but reads a tenth too low; likewise 41 is one step past two tenths.
    // Five placements are right. The larger moves need room on the slider, so another seed in
    // commencer may call for other gestures.
    const std::vector<Geste> gestes{
        placer(0, 0, true),     placer(1, 0, true),     placer(-1, 0, true),  placer(20, 1, false),
        placer(-20, -1, false), placer(-19, -1, false), placer(41, 2, false), placer(0, 0, true),
        placer(-60, -3, false), placer(0, 0, true),
    };
    const std::vector<LigneBilan> attendues = jouer(gestes);
    EXPECT_EQ(jeu_.bilan().lignes(), attendues);
    EXPECT_EQ(jeu_.bilan().score(), 5);
    ASSERT_EQ(fm_.bilans().size(), 1U);
    EXPECT_EQ(fm_.bilans()[0].bilan.lignes(), attendues);
}

TEST_F(PlacementsAvecBilan, unPlacementImprecisNEstPasUneReponse) {
    commencer(13);
    jeu_.departClick();
    const std::int8_t v = question().dixiemes;
    // None of these offsets is within one step of a mark, so the game shows the imprecision
    // message, notes no row and stays on the same question. That is why v remains valid for the
    // whole loop.
    for (int ecart : {5, -7, 10}) {
        fm_.bougerPotard(jeu::positionDeValeur(v) + ecart);
        jeu_.validClick();
        EXPECT_TRUE(jeu_.bilan().lignes().empty());
    }
    EXPECT_EQ(fm_.messages(), std::vector<std::string>(3, std::string(jeu::messageImprecis)));
    fm_.bougerPotard(jeu::positionDeValeur(v) + 1);
    jeu_.validClick();
    // The row is numbered 1: the three refused attempts used up no question.
    EXPECT_EQ(jeu_.bilan().lignes(), (std::vector<LigneBilan>{{1, "placer", jeu::texteValeur(v),
                                                               jeu::texteValeur(v), true}}));
}

TEST_F(PlacementsAvecBilan, auxBoutsDuPotardLePointANeTombeSurAucuneValeurDemandee) {
    commencer(16);
    jeu_.departClick();
    const std::string v1 = jeu::texteValeur(question().dixiemes);
    // The far right, 900, is the mark of 23 tenths, hence "2,3" in the first row.
    fm_.bougerPotard(jeu::potardMax);
    jeu_.validClick();
    jeu_.okClick();
    const std::string v2 = jeu::texteValeur(question().dixiemes);
    // Position 1 is one step from the mark at 0, so it is precise enough to be judged and reads
    // -22 tenths, "-2,2".
    fm_.bougerPotard(jeu::potardMin + 1);
    jeu_.validClick();
    EXPECT_EQ(jeu_.bilan().lignes(), (std::vector<LigneBilan>{{1, "placer", v1, "2,3", false},
                                                              {2, "placer", v2, "-2,2", false}}));
}

TEST_F(PlacementsAvecBilan, uneNouvelleSerieRepartDUnBilanVide) {
    commencer(14);
    jouerSerie(std::vector<bool>(10, true));
    ASSERT_EQ(jeu_.bilan().lignes().size(), 10U);
    jeu_.departClick();
    // The rows are emptied as soon as the new series starts, not when its first answer is noted.
    EXPECT_TRUE(jeu_.bilan().lignes().empty());
    repondre(false);
    ASSERT_EQ(jeu_.bilan().lignes().size(), 1U);
    EXPECT_FALSE(jeu_.bilan().lignes()[0].juste);
    EXPECT_EQ(jeu_.bilan().score(), 0);
    // Still the recap of the first series: the second has one answer and is not finished.
    EXPECT_EQ(fm_.bilans().size(), 1U);
}

// Runs with the default settings, under which the window is given no recap.
class SansBilan : public PartieReglee {};

TEST_F(SansBilan, laFenetreNeMontreRienMaisLeJeuGardeLesReponses) {
    commencer(15);
    // Seven of the ten answers are right, which is the score expected below.
    jouerSerie({true, false, true, true, false, true, true, true, false, true});
    EXPECT_TRUE(fm_.bilans().empty());
    const std::vector<LigneBilan>& lignes = jeu_.bilan().lignes();
    ASSERT_EQ(lignes.size(), 10U);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        const jeu::Tquestion& q = jeu_.serie()[i];
        // Rows are stored from index 0 while questions are numbered from 1, hence the i - 1.
        EXPECT_EQ(lignes[i - 1].numero, i);
        EXPECT_EQ(lignes[i - 1].genre, q.aPlacer ? "placer" : "lire");
        EXPECT_EQ(lignes[i - 1].valeur, jeu::texteValeur(q.dixiemes));
    }
    EXPECT_EQ(jeu_.bilan().score(), 7);
    EXPECT_EQ(fm_.messages().back(), fin(7));
}

class GraineReglee : public PartieReglee {
protected:
    // Sets the seed to 42 in the settings, with every kind of question and number.
    GraineReglee() : PartieReglee({jeu::Questions::placerEtLire, jeu::Nombres::tous, 42, false}) {}
};

TEST_F(GraineReglee, laGraineDesReglagesPrendLaPlaceDeLHorloge) {
    // 999 is what the clock would give; a game that still listened to it would draw from another
    // seed than the 42 expected below.
    commencer(999);
    jeu_.departClick();
    jeu::Generateur g;
    // The expected series is drawn apart from the game, by a generator of its own that has to be
    // seeded before tirage uses it. The comparison holds as long as the two-argument tirage draws
    // with the same choices as the fixture's settings.
    g.semer(42);
    jeu::Serie attendue;
    jeu::tirage(attendue, g);
    for (std::uint8_t i = 1; i <= 10; ++i) {
        EXPECT_EQ(jeu_.serie()[i].dixiemes, attendue[i].dixiemes);
        EXPECT_EQ(jeu_.serie()[i].aPlacer, attendue[i].aPlacer);
    }
}

// The words a window lays out: one cell under each heading, the answer as noted,
// blanks and all, and the score out of ten.
TEST(TextesBilan, uneCelluleParColonneEtLeScoreSurDix) {
    jeu::Bilan bilan;
    // noter takes the verdict as given and does not judge the answer: the second argument picks
    // "placer" or "lire", the last one "Juste" or "Faux".
    bilan.noter(1, false, "1,5", "+1,5", true);
    bilan.noter(2, true, "-0,7", "-0,6", false);
    // The number jumps from 2 to 10 to show that it is printed as noted, not derived from the
    // row's place. The blank before the 0 must survive into the cell.
    bilan.noter(10, false, "0", " 0", false);
    using Cellules = std::array<std::string, jeu::colonnesBilan.size()>;
    const std::vector<Cellules> attendues{
        {"1", "lire", "1,5", "+1,5", "Juste"},
        {"2", "placer", "-0,7", "-0,6", "Faux"},
        {"10", "lire", "0", " 0", "Faux"},
    };
    std::vector<Cellules> cellules;
    for (const LigneBilan& ligne : bilan.lignes()) {
        cellules.push_back(jeu::cellulesBilan(ligne));
    }
    EXPECT_EQ(cellules, attendues);
    EXPECT_EQ(jeu::colonnesBilan,
              (std::array<std::string_view, 5>{"N°", "Question", "Nombre", "Réponse", "Résultat"}));
    EXPECT_EQ(jeu::titreBilan, "Bilan de la série");
    for (const auto& [score, ligne] :
         {std::pair{0, "Score : 0 sur 10"}, std::pair{7, "Score : 7 sur 10"},
          std::pair{10, "Score : 10 sur 10"}}) {
        EXPECT_EQ(jeu::ligneScoreBilan(static_cast<std::uint8_t>(score)), ligne);
    }
}

// The day above a printed recap, as a French page writes it.
TEST(TextesBilan, laDateEnToutesLettres) {
    EXPECT_EQ(jeu::libellePrenom, "Prénom");
    // Only the first of the month takes "er": 1 gives "1er" but 31 stays "31". The accented month
    // names and a leap day are covered too.
    for (const auto& [annee, mois, jour, texte] :
         {std::tuple{2027, 3, 1, "1er mars 2027"}, std::tuple{2026, 12, 18, "18 décembre 2026"},
          std::tuple{2027, 1, 31, "31 janvier 2027"}, std::tuple{2028, 2, 29, "29 février 2028"},
          std::tuple{2027, 8, 2, "2 août 2027"}}) {
        EXPECT_EQ(jeu::dateDuBilan(annee, mois, jour), texte);
    }
}

} // namespace
