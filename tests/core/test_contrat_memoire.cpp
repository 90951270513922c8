// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The contract suite run against the in-memory window.

#include "contrat_fenetre.h"
#include "fenetre_memoire.h"

namespace {

// Mostly passes calls on to FenetreMemoire; the record of slider changes is the one thing it keeps
// itself.
class BancMemoire {
public:
    BancMemoire() {
        // The position is read inside the event, so the record shows what the window had stored at
        // that moment. The callback holds this, so the bench must not be moved.
        fm_.surChangementPotard = [this] { changements_.push_back(fm_.positionPotard()); };
    }
    jeu::Fenetre& fenetre() { return fm_; }
    bool visible(jeu::Controle c) const { return fm_.visible(c); }
    std::string texte(jeu::Controle c) const { return fm_.texte(c); }
    std::vector<int> changements() const { return changements_; }
    std::vector<std::string> messages() const { return fm_.messages(); }
    bool fermee() const { return fm_.fermee(); }
    void taper(const std::string& s) { fm_.taper(s); }

private:
    FenetreMemoire fm_;
    std::vector<int> changements_;
};

} // namespace

// Runs the whole suite with this bench; Memoire becomes the prefix of the test names.
INSTANTIATE_TYPED_TEST_SUITE_P(Memoire, ContratFenetre, BancMemoire);
