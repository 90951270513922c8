// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A game played in the in-memory window, for the core's tests.

#pragma once

#include "echelle.h"
#include "fenetre_memoire.h"
#include "jeu.h"
#include "texte_valeur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using Visibles = std::set<jeu::Controle>;

// A game in the in-memory window, played as a pupil would, with a fixed seed.
class Partie : public testing::Test {
protected:
    // The lambda reads graine_ when the game calls it, not now, so the seed given later to
    // commencer is the one used.
    explicit Partie(const jeu::Reglages& reglages = {})
        : jeu_{fm_, [this] { return graine_; }, reglages} {}

    void commencer(std::uint32_t graine) {
        graine_ = graine;
        jeu_.FormCreate();
        // From here on a slider move made by bougerPotard reaches the game, as it would in a real
        // window.
        fm_.surChangementPotard = [this] { jeu_.potardChange(); };
    }

    Visibles visibles() const {
        Visibles v;
        for (jeu::Controle c : jeu::tousLesControles) {
            if (fm_.visible(c)) {
                v.insert(c);
            }
        }
        return v;
    }

    // Needs a started series. Ask again after an answer, since num() moves on to the next
    // question.
    const jeu::Tquestion& question() const { return jeu_.serie()[jeu_.num()]; }

    void repondre(bool juste) {
        const std::int8_t v = question().dixiemes;
        if (question().aPlacer) {
            const int position = jeu::positionDeValeur(v);
            // A wrong placement is a whole tenth off, so it still passes the precision rule and is
            // judged wrong instead of imprecise: 5 goes from 540 to 560, and 22 goes down from 880
            // to 860.
            fm_.bougerPotard(juste ? position : position + (v < 22 ? 20 : -20));
        } else {
            fm_.taper(juste ? jeu::texteValeur(v) : "?");
        }
        jeu_.validClick();
    }

    void jouerSerie(const std::vector<bool>& justes) {
        jeu_.departClick();
        for (bool juste : justes) {
            repondre(juste);
            // A right answer leads on by itself, while a wrong one waits for this click.
            if (!juste) {
                jeu_.okClick();
            }
        }
    }

    std::uint32_t graine_ = 0;
    FenetreMemoire fm_;
    // Declared after fm_, from which it is built.
    jeu::Jeu jeu_;
};
