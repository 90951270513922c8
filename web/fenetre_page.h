// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window in a web page: the game's window operations, and its parts wired together.

#pragma once

#include "avis_reglages_page.h"
#include "bilan_page.h"
#include "controles_page.h"
#include "disposition.h"
#include "fenetre.h"
#include "images_page.h"
#include "potard_page.h"
#include "relais_page.h"
#include "surface_page.h"
#include "tabulation_page.h"
#include "touches_potard.h"

#include <emscripten/val.h>

#include <array>
#include <functional>
#include <string>

// The game's window in a web page, which the game drives through jeu::Fenetre and
// the page's relay through evenement() and touche(): its controls (ControlesPage)
// on a surface fitted to the screen (SurfacePage), the pictures on canvases beneath
// it (ImagesPage), the slider's own input (PotardPage) and Tab with no control
// focused (TabulationPage); at idle, the recap of a series (BilanPage), and under
// the game the line of the link's settings, or of what of them the game did not
// understand (AvisReglagesPage).
// What the game sets, the slider's position aside, is kept here, for the controls
// that it has not used yet and for the pictures.
class FenetrePage : public jeu::Fenetre {
public:
    struct Gestionnaires {
        std::function<void()> departClick;
        std::function<void()> potardChange;
        std::function<void()> validClick;
        std::function<void()> okClick;
        std::function<void()> quitClick;
    };

    // Builds the window at the end of the document's body. titre captions the
    // message boxes; fermerOnglet asks the browser to close the tab, which it may refuse.
    FenetrePage(emscripten::val document, std::string titre, Gestionnaires gestionnaires,
                std::function<void()> fermerOnglet);
    ~FenetrePage() override;
    FenetrePage(const FenetrePage&) = delete;
    FenetrePage& operator=(const FenetrePage&) = delete;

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

    // The line under the game: avis names what the page's link said and the game
    // did not understand, reglages the settings it understood, in words, which
    // also head each recap; nothing when both are empty.
    void signalerReglages(std::string_view avis, std::string_view reglages);

    void evenement(EvenementPage e, emscripten::val detail);
    // A key of the slider pressed (potardTouche) or released (potardToucheLevee).
    void touche(EvenementPage e, const ToucheDuPotard& t);

    // The control's element, made the first time it is asked for.
    emscripten::val element(jeu::Controle c) { return controles_.controle(c); }
    bool visible(jeu::Controle c) const { return visibles_[jeu::indice(c)]; }
    bool terminee() const { return controles_.termines(); }

private:
    void recadrer();

    emscripten::val document_;
    std::string titre_;
    Gestionnaires gestionnaires_;
    std::function<void()> fermerOnglet_;
    std::array<bool, jeu::tousLesControles.size()> visibles_{};
    std::array<int, jeu::tousLesControles.size()> gauches_{};
    jeu::Couleur disque_ = jeu::rouge;
    int jarre_ = 0;
    Relais relais_;
    ImagesPage images_;
    SurfacePage surface_;
    ControlesPage controles_;
    PotardPage potard_;
    TabulationPage tabulation_;
    BilanPage bilan_;
    AvisReglagesPage avisReglages_;
};
