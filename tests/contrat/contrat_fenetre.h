// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract suite that every window runs.

#pragma once

// What the game relies on of any window, written once and run against each
// implementation. A bench type gives the window and lets the test see what the
// pupil would see:
//   jeu::Fenetre& fenetre();
//   bool visible(jeu::Controle) const;
//   std::string texte(jeu::Controle) const;       // a label's or the edit box's text
//   std::vector<int> changements() const;         // slider position seen by each change event
//   std::vector<std::string> messages() const;    // modal messages, in order, each dismissed
//   bool fermee() const;
//   void taper(const std::string&);               // the pupil types into rep

#include "couleur.h"
#include "fenetre.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

// Each test builds a new fixture, hence a new bench and a new window, so no test sees what another
// one did and the start-up test really reads the initial state. Tests act through fm, the
// interface the game uses, and read results back either through it or through banc, which stands
// for what the pupil sees. The base class depends on the template parameter, which is why the test
// bodies reach both members through this->.
template <typename Banc> class ContratFenetre : public testing::Test {
protected:
    Banc banc;
    // Must stay declared after banc: members are initialised in declaration order, and this
    // reference is taken from the finished bench.
    jeu::Fenetre& fm = banc.fenetre();
};

// Declares the suite without naming a bench type; a source file that includes this header supplies
// one with INSTANTIATE_TYPED_TEST_SUITE_P.
TYPED_TEST_SUITE_P(ContratFenetre);

TYPED_TEST_P(ContratFenetre, auDemarrageSeulsLAccueilEtLesDeuxBoutonsSontVisibles) {
    using jeu::Controle;
    const std::set<Controle> attendus{Controle::welcome, Controle::depart, Controle::quit};
    // Goes through the whole list of controls, so one that is wrongly visible at start fails just
    // as one that is wrongly hidden, and is named in the report.
    for (Controle c : jeu::tousLesControles) {
        EXPECT_EQ(this->banc.visible(c), attendus.contains(c)) << jeu::nomControle(c);
    }
    EXPECT_EQ(this->fm.couleurDisque(), jeu::rouge);
    EXPECT_EQ(this->fm.positionPotard(), 0);
    EXPECT_EQ(this->fm.positionJarre(), 0);
    EXPECT_EQ(this->fm.texteRep(), "");
    EXPECT_EQ(this->banc.texte(Controle::absc), "");
    // 62 is also the edge that gauchePointA gives for slider position 0, so the point and the
    // slider agree before anything has moved.
    EXPECT_EQ(this->fm.gauche(Controle::pt), 62);
    EXPECT_EQ(this->fm.gauche(Controle::pt2), 30);
}

TYPED_TEST_P(ContratFenetre, chaqueControleSeMontreEtSeCacheAussitot) {
    for (jeu::Controle c : jeu::tousLesControles) {
        // Covers the four transitions: shown again while shown, hidden, hidden again while hidden,
        // then shown. Visibility is read right after the call, so a window may not put the change
        // off until later.
        for (bool visible : {true, true, false, false, true}) {
            this->fm.montrer(c, visible);
            EXPECT_EQ(this->banc.visible(c), visible) << jeu::nomControle(c);
        }
    }
}

TYPED_TEST_P(ContratFenetre, lePotardRegleParLeCodeNeSignaleQueSesVraisChangements) {
    struct Cas {
        int depart, demande, attendu;
        bool signale;
    };
    // Requests are first clamped to 0..900 and the result is then compared with the stored
    // position. From 0, asking 950 stores 900 and signals; from 900, the same request stores 900
    // again and stays silent.
    const Cas cas[] = {
        {0, 0, 0, false},       {0, 100, 100, true}, {100, 100, 100, false}, {0, 950, 900, true},
        {900, 950, 900, false}, {100, -5, 0, true},  {0, -5, 0, false},      {899, 900, 900, true},
    };
    for (const Cas& c : cas) {
        this->fm.placerPotard(c.depart);
        // Counted after the first placement, because going to the starting position can itself
        // fire an event that is not under test.
        const auto avant = this->banc.changements().size();
        this->fm.placerPotard(c.demande);
        const std::vector<int> vus = this->banc.changements();
        EXPECT_EQ(this->fm.positionPotard(), c.attendu) << c.depart << " -> " << c.demande;
        // Fired inside the setter, once, with the position already stored.
        const std::vector<int> nouveaux(vus.begin() + static_cast<long>(avant), vus.end());
        EXPECT_EQ(nouveaux, c.signale ? std::vector<int>{c.attendu} : std::vector<int>{})
            << c.depart << " -> " << c.demande;
    }
}

TYPED_TEST_P(ContratFenetre, leDisqueRendExactementLaCouleurDonnee) {
    // A window that kept just a green-or-red flag would pass for the first two colours but could
    // not give {1, 2, 3} back.
    for (jeu::Couleur c : {jeu::vert, jeu::rouge, jeu::Couleur{0, 254, 0}, jeu::Couleur{1, 2, 3}}) {
        this->fm.colorerDisque(c);
        EXPECT_EQ(this->fm.couleurDisque(), c);
    }
}

TYPED_TEST_P(ContratFenetre, laJarreRendSaPositionDansZeroDix) {
    // Out-of-range requests are clamped, not refused: 11 reads back as 10, and -1 moves the jar
    // from 4 down to 0.
    const std::pair<int, int> cas[] = {{1, 1}, {10, 10}, {11, 10}, {4, 4}, {-1, 0}, {0, 0}};
    for (auto [demande, attendu] : cas) {
        this->fm.placerJarre(demande);
        EXPECT_EQ(this->fm.positionJarre(), attendu) << demande;
    }
}

TYPED_TEST_P(ContratFenetre, lesTextesSeRelisentTelsQuels) {
    using jeu::Controle;
    // Accented letters, an empty text written over a longer one, and blanks at both ends must all
    // come back unchanged.
    const std::string textes[] = {"Placez le point A de façon à ce que son abscisse soit :", "",
                                  "-1,8", "  é ç à  ", "L'abscisse de A est :"};
    for (const std::string& t : textes) {
        for (Controle c :
             {Controle::consigne, Controle::absc, Controle::rep, Controle::l01, Controle::l02}) {
            this->fm.ecrire(c, t);
            EXPECT_EQ(this->banc.texte(c), t) << jeu::nomControle(c);
        }
        // Read after l01 and l02 were written, so this also shows that writing a label leaves the
        // edit box alone.
        EXPECT_EQ(this->fm.texteRep(), t);
    }
}

TYPED_TEST_P(ContratFenetre, ceQueLEleveTapeSeRelitSansRienRetoucher) {
    // The explicit length 4 keeps the NUL and what follows it; without it the string would stop at
    // "0". The list also holds a right-to-left override character and a text longer than the 65535
    // that a 16-bit length can count.
    const std::string saisies[] = {
        " 0", "0 ", "+-0,5", std::string("0\0,5", 4), "\u202e5,0", std::string(70000, '9')};
    for (const std::string& s : saisies) {
        this->banc.taper(s);
        EXPECT_EQ(this->fm.texteRep(), s);
    }
}

TYPED_TEST_P(ContratFenetre, lesPointsGardentLeBordGaucheDonne) {
    for (jeu::Controle c : {jeu::Controle::pt, jeu::Controle::pt2}) {
        // 501 is one pixel short of 502, the edge of value 0, so a window that snapped points to
        // the marks would fail here.
        for (int gauche : {142, 942, 62, 501}) {
            this->fm.placerGauche(c, gauche);
            EXPECT_EQ(this->fm.gauche(c), gauche);
        }
    }
}

TYPED_TEST_P(ContratFenetre, lesMessagesPassentUnAUnDansLOrdre) {
    // Nothing here closes the first message before the second is asked for, so the bench has to
    // dismiss them by itself for the test to go on.
    this->fm.message("Non, regardez...");
    this->fm.message("C'est terminé, votre score est 0 sur 10");
    EXPECT_EQ(
        this->banc.messages(),
        (std::vector<std::string>{"Non, regardez...", "C'est terminé, votre score est 0 sur 10"}));
}

TYPED_TEST_P(ContratFenetre, fermerFermeLaFenetre) {
    EXPECT_FALSE(this->banc.fermee());
    this->fm.fermer();
    EXPECT_TRUE(this->banc.fermee());
}

// GoogleTest requires each test of the suite to be listed here, after its definition; a new test
// has to be added to this list as well.
REGISTER_TYPED_TEST_SUITE_P(ContratFenetre, auDemarrageSeulsLAccueilEtLesDeuxBoutonsSontVisibles,
                            chaqueControleSeMontreEtSeCacheAussitot,
                            lePotardRegleParLeCodeNeSignaleQueSesVraisChangements,
                            leDisqueRendExactementLaCouleurDonnee, laJarreRendSaPositionDansZeroDix,
                            lesTextesSeRelisentTelsQuels, ceQueLEleveTapeSeRelitSansRienRetoucher,
                            lesPointsGardentLeBordGaucheDonne, lesMessagesPassentUnAUnDansLOrdre,
                            fermerFermeLaFenetre);
