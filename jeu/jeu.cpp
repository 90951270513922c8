// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The series controller: the six handlers and the procedures they call.

#include "jeu.h"

#include "echelle.h"
#include "jugement.h"

#include <string>
#include <utility>

namespace jeu {

namespace {

// Runs a series of questions by giving orders to a Fenetre and reading the pupil's answer back
// from it. FormCreate must run first, as it seeds the generator and fills grads_; departClick then
// draws a series and poses its first question. validClick judges and repondre records: a right
// answer goes straight on to continuerSerie, a wrong one shows its correction and waits for
// okClick. The handlers share num_, the question's number from 1, and score_, until finSerie
// returns the window to idle.
constexpr std::string_view consignePlacer =
    "Placez le point A de façon à ce que son abscisse soit :";
constexpr std::string_view consigneLire = "Quelle est l'abscisse du point A ?";
constexpr std::string_view consigneCorrection = "L'abscisse de A est :";
constexpr std::string_view messageFaux = "Non, regardez...";

} // namespace

// Fenetre is abstract, so fm_ refers to the caller's window, which must outlive this object.
Jeu::Jeu(Fenetre& fm, Horloge horloge, const Reglages& reglages)
    : fm_(fm), horloge_(std::move(horloge)), reglages_(reglages) {}

void Jeu::FormCreate() {
    // The presence of a seed is tested, not its value: a seed of 0 counts, and the clock is read
    // only when none is set.
    generateur_.semer(reglages_.graine ? *reglages_.graine : horloge_());
    // The value text is built from whole numbers, so no locale setting is needed
    // for its decimal comma.
    grads_ = {Controle::g01, Controle::g02, Controle::g03, Controle::g04, Controle::g05};
}

// i counts from 1: 1 is g01 and 5 is g05, while 0 would read outside grads_.
void Jeu::montreGrad(std::uint8_t i, bool visible) {
    fm_.montrer(grads_[i - 1], visible);
}

void Jeu::montreDroite(bool visible) {
    for (Controle c : {Controle::Label2, Controle::jarre, Controle::consigne, Controle::absc,
                       Controle::indic, Controle::valid}) {
        fm_.montrer(c, visible);
    }
    // Hidden whatever visible says: only a reading question shows the edit box, in poseQuestion.
    fm_.montrer(Controle::rep, false);
    for (std::uint8_t i = 1; i <= grads_.size(); ++i) {
        montreGrad(i, visible);
    }
    for (Controle c : {Controle::l01, Controle::l02, Controle::dg}) {
        fm_.montrer(c, visible);
    }
}

void Jeu::montreCurseur(bool visible) {
    for (Controle c : {Controle::potard, Controle::pt, Controle::preciz, Controle::Label1}) {
        fm_.montrer(c, visible);
    }
}

void Jeu::departClick() {
    fm_.montrer(Controle::welcome, false);
    // Everything is shown before the question is posed; the other way round, these calls would
    // undo what poseQuestion hides or shows for a reading question.
    montreDroite(true);
    montreCurseur(true);
    tirage(serie_, generateur_, reglages_);
    // Emptied here and not in finSerie, because montrerBilan still needs the answers after
    // finSerie.
    bilan_.vider();
    premiereQuestion();
}

void Jeu::premiereQuestion() {
    num_ = 1;
    poseQuestion();
    fm_.montrer(Controle::depart, false);
}

void Jeu::poseQuestion() {
    const std::int8_t v = question().dixiemes;
    const Droite& ligne = droite();
    if (!ligne.estCelleDuDessin()) {
        const auto libelles = ligne.libelles();
        fm_.ecrire(Controle::l01, libelles[0]);
        fm_.ecrire(Controle::l02, libelles[1]);
    }
    if (question().aPlacer) {
        for (Controle c : {Controle::potard, Controle::indic, Controle::preciz, Controle::Label1}) {
            fm_.montrer(c, true);
        }
        // Set directly, because a slider already at 0 causes no potardChange and point A would
        // stay where a reading question had put it.
        fm_.placerGauche(Controle::pt, gauchePointA(potardMin));
        // When the slider stands elsewhere this runs potardChange, which turns the
        // disc green; at 0 already, the disc keeps whatever colour it has.
        fm_.placerPotard(potardMin);
        fm_.ecrire(Controle::consigne, consignePlacer);
        fm_.ecrire(Controle::absc, ligne.ecriture(valeur()));
        fm_.montrer(Controle::rep, false);
    } else {
        // The slider does not follow: a mark of 5 gives position 540 and a left edge of 602.
        fm_.placerGauche(Controle::pt, gaucheSurValeur(v));
        fm_.ecrire(Controle::consigne, consigneLire);
        fm_.ecrire(Controle::absc, "");
        fm_.montrer(Controle::rep, true);
        fm_.ecrire(Controle::rep, "");
        for (Controle c : {Controle::potard, Controle::indic, Controle::preciz, Controle::Label1}) {
            fm_.montrer(c, false);
        }
    }
    fm_.retenirPressions(Controle::valid);
}

// Position 541 puts point A at 603 and leaves the disc green, being one step from 540; 542 turns
// it red.
void Jeu::potardChange() {
    const int position = fm_.positionPotard();
    fm_.placerGauche(Controle::pt, gauchePointA(position));
    fm_.colorerDisque(couleurPrecision(position));
}

void Jeu::validClick() {
    if (question().aPlacer) {
        const bool juste = placementJuste(fm_, question().dixiemes);
        // With the disc red nothing was answered: the pupil moves point A again.
        if (juste || fm_.couleurDisque() == vert) {
            // The recorded answer is the mark nearest to point A: a left edge of 603 gives (603 -
            // 502 + 10) / 20, rounded down to 5.
            repondre(droite().ecriture(droite().valeurDeGauche(fm_.gauche(Controle::pt))), juste);
        }
    } else {
        std::string reponse = fm_.texteRep();
        // Judged before the string is moved into repondre.
        const bool juste = lectureJuste(reponse, droite(), valeur());
        repondre(std::move(reponse), juste);
    }
}

void Jeu::repondre(std::string reponse, bool juste) {
    // Recorded first, since continuerSerie raises num_ or, after the last question, may show the
    // recap.
    bilan_.noter(num_, question().aPlacer, droite().ecriture(valeur()), std::move(reponse), juste);
    if (juste) {
        bonneReponse();
    } else {
        mauvaiseReponse();
    }
}

void Jeu::bonneReponse() {
    ++score_;
    fm_.placerJarre(fm_.positionJarre() + 1);
    continuerSerie();
}

void Jeu::mauvaiseReponse() {
    fm_.message(messageFaux);
    // ok and valid share one rectangle in the layout, so each replaces the other.
    fm_.montrer(Controle::ok, true);
    fm_.montrer(Controle::valid, false);
    if (question().aPlacer) {
        fm_.montrer(Controle::pt2, true);
        fm_.placerGauche(Controle::pt2, gaucheSurValeur(question().dixiemes));
    } else {
        fm_.ecrire(Controle::consigne, consigneCorrection);
        fm_.ecrire(Controle::rep, droite().ecriture(valeur()));
    }
    fm_.retenirPressions(Controle::ok);
}

// Only the correction's controls are undone here; poseQuestion rewrites the texts, and after the
// last question finSerie hides valid again.
void Jeu::okClick() {
    fm_.montrer(Controle::pt2, false);
    fm_.montrer(Controle::ok, false);
    fm_.montrer(Controle::valid, true);
    continuerSerie();
}

void Jeu::continuerSerie() {
    if (num_ < questionsParSerie) {
        ++num_;
        poseQuestion();
        return;
    }
    // The score is told before finSerie sets it back to 0.
    fm_.message("C'est terminé, votre score est " + std::to_string(score_) + " sur " +
                std::to_string(questionsParSerie));
    finSerie();
    if (reglages_.bilan) {
        fm_.montrerBilan(bilan_);
    }
}

void Jeu::finSerie() {
    montreDroite(false);
    montreCurseur(false);
    score_ = 0;
    fm_.placerJarre(0);
    fm_.montrer(Controle::depart, true);
}

void Jeu::quitClick() {
    fm_.fermer();
}

} // namespace jeu
