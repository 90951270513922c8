// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window interface: everything the game asks of a window, by control name.

#pragma once

#include "controle.h"
#include "couleur.h"

#include <string>
#include <string_view>

namespace jeu {

class Bilan;

// Everything the game asks of the window, and nothing more. A window calls the
// game's potardChange from inside placerPotard when, and only when, the position
// really changes, and on every move by the pupil.
class Fenetre {
public:
    virtual ~Fenetre() = default;

    virtual void montrer(Controle c, bool visible) = 0;

    // pt and pt2 only: pixels within the client area, read back unchanged.
    virtual void placerGauche(Controle c, int gauche) = 0;
    virtual int gauche(Controle c) const = 0;

    // consigne, absc (labels) and rep (edit box); UTF-8. Also l01 and l02 on a
    // line other than the one as designed (which only the page shows): such a
    // label stands centred over its tick (milieuDuTraitEtiquete).
    virtual void ecrire(Controle c, std::string_view texte) = 0;
    virtual std::string texteRep() const = 0;

    // Clamped into 0..900.
    virtual void placerPotard(int position) = 0;
    virtual int positionPotard() const = 0;

    virtual void colorerDisque(Couleur couleur) = 0;
    virtual Couleur couleurDisque() const = 0;

    // Clamped into 0..10.
    virtual void placerJarre(int position) = 0;
    virtual int positionJarre() const = 0;

    // Returns once the pupil has dismissed it; no handler runs meanwhile.
    virtual void message(std::string_view texte) = 0;

    virtual void fermer() = 0;

    // The recap of a series whose settings ask for one, once its score message
    // is dismissed and the window is back at idle. Only a window that can be
    // given such settings needs to show it.
    virtual void montrerBilan(const Bilan& /*bilan*/) {}

    // valid as its question is posed, ok as its correction is shown: for
    // attenteAvantPression from now, a press on it by a pointer is no press
    // (attente.h). A window that no pointer drives may ignore it.
    virtual void retenirPressions(Controle /*bouton*/) {}
};

} // namespace jeu
