// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The in-memory window.

#pragma once

#include "bilan.h"
#include "fenetre.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The window as the game expects it to behave, in memory: the reference that the
// Qt window must match, and the stage for the controller's tests.
class FenetreMemoire : public jeu::Fenetre {
public:
    FenetreMemoire();

    // The slider's change event, run from inside placerPotard and on every move by the pupil.
    std::function<void()> surChangementPotard;
    // Runs while a modal message is up, before the pupil dismisses it.
    std::function<void(const std::string&)> pendantMessage;

    void montrer(jeu::Controle c, bool visible) override;
    void placerGauche(jeu::Controle c, int gauche) override;
    int gauche(jeu::Controle c) const override;
    void ecrire(jeu::Controle c, std::string_view texte) override;
    std::string texteRep() const override;
    void placerPotard(int position) override;
    int positionPotard() const override;
    void colorerDisque(jeu::Couleur couleur) override;
    jeu::Couleur couleurDisque() const override;
    void placerJarre(int position) override;
    int positionJarre() const override;
    void message(std::string_view texte) override;
    void fermer() override;
    void montrerBilan(const jeu::Bilan& bilan) override;
    void retenirPressions(jeu::Controle bouton) override;

    // What the pupil sees and does.
    bool visible(jeu::Controle c) const;
    std::string texte(jeu::Controle c) const;
    const std::vector<std::string>& messages() const { return messages_; }
    bool fermee() const { return fermee_; }
    // Each recap shown, with how many messages came before it and whether the
    // window was back at idle.
    struct BilanMontre {
        jeu::Bilan bilan;
        std::size_t messagesAvant;
        bool departVisible;
    };
    const std::vector<BilanMontre>& bilans() const { return bilans_; }
    // Each button whose presses the game held back, with what the pupil saw then:
    // the button shown, and how many messages had come before.
    struct Retenue {
        jeu::Controle bouton;
        bool boutonVisible;
        std::size_t messagesAvant;
        bool operator==(const Retenue&) const = default;
    };
    const std::vector<Retenue>& retenues() const { return retenues_; }
    void taper(std::string texte);
    // A move by the pupil fires the change event even where the position stays.
    void bougerPotard(int position);

private:
    std::array<bool, jeu::tousLesControles.size()> visibles_{};
    std::array<int, jeu::tousLesControles.size()> gauches_{};
    std::array<std::string, jeu::tousLesControles.size()> textes_{};
    int potard_ = 0;
    jeu::Couleur disque_ = jeu::rouge;
    int jarre_ = 0;
    std::vector<std::string> messages_;
    bool fermee_ = false;
    std::vector<BilanMontre> bilans_;
    std::vector<Retenue> retenues_;
};
