// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-memory window.

#include "fenetre_memoire.h"

#include "echelle.h"

#include <algorithm>
#include <utility>

using jeu::Controle;
using jeu::indice;

// Holds the window's state in plain members and in arrays indexed by indice(c), so that what the
// game sets can be read back at once. Calls from the game change that state or append to a log,
// while taper and bougerPotard act as the pupil. Both hooks run inside the call that triggers
// them, after the new state is stored, so a hook already sees it. A new window shows the welcome
// text and two buttons, nothing else.
FenetreMemoire::FenetreMemoire() {
    for (Controle c : {Controle::welcome, Controle::depart, Controle::quit}) {
        visibles_[indice(c)] = true;
    }
    gauches_[indice(Controle::pt)] = 62;
    gauches_[indice(Controle::pt2)] = 30;
}

void FenetreMemoire::montrer(Controle c, bool visible) {
    visibles_[indice(c)] = visible;
}

void FenetreMemoire::placerGauche(Controle c, int gauche) {
    gauches_[indice(c)] = gauche;
}

int FenetreMemoire::gauche(Controle c) const {
    return gauches_[indice(c)];
}

void FenetreMemoire::ecrire(Controle c, std::string_view texte) {
    textes_[indice(c)] = texte;
}

std::string FenetreMemoire::texteRep() const {
    return textes_[indice(Controle::rep)];
}

// Clamps before comparing: with the slider already at potardMax, asking for more changes nothing
// and fires nothing.
void FenetreMemoire::placerPotard(int position) {
    position = std::clamp(position, jeu::potardMin, jeu::potardMax);
    if (position != potard_) {
        potard_ = position;
        if (surChangementPotard) {
            surChangementPotard();
        }
    }
}

int FenetreMemoire::positionPotard() const {
    return potard_;
}

void FenetreMemoire::colorerDisque(jeu::Couleur couleur) {
    disque_ = couleur;
}

jeu::Couleur FenetreMemoire::couleurDisque() const {
    return disque_;
}

void FenetreMemoire::placerJarre(int position) {
    jarre_ = std::clamp(position, 0, 10);
}

int FenetreMemoire::positionJarre() const {
    return jarre_;
}

// The text is logged first, so the hook already finds it in messages().
void FenetreMemoire::message(std::string_view texte) {
    messages_.emplace_back(texte);
    if (pendantMessage) {
        pendantMessage(messages_.back());
    }
}

void FenetreMemoire::fermer() {
    fermee_ = true;
}

// The count and the visibility are copied as they stand now, so later messages or a hidden button
// do not alter the entry.
void FenetreMemoire::montrerBilan(const jeu::Bilan& bilan) {
    bilans_.push_back({bilan, messages_.size(), visible(Controle::depart)});
}

void FenetreMemoire::retenirPressions(Controle bouton) {
    retenues_.push_back({bouton, visible(bouton), messages_.size()});
}

bool FenetreMemoire::visible(Controle c) const {
    return visibles_[indice(c)];
}

std::string FenetreMemoire::texte(Controle c) const {
    return textes_[indice(c)];
}

void FenetreMemoire::taper(std::string texte) {
    textes_[indice(Controle::rep)] = std::move(texte);
}

void FenetreMemoire::bougerPotard(int position) {
    potard_ = std::clamp(position, jeu::potardMin, jeu::potardMax);
    if (surChangementPotard) {
        surChangementPotard();
    }
}
