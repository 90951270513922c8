// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cadrage.h"
#include "disposition.h"
#include "echelle.h"
#include "element_controle.h"
#include "fenetre.h"
#include "piste_potard.h"
#include "toile.h"
#include "touches_potard.h"

#include <emscripten/val.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The DOM events that the window listens to, as the page's relay hands them over.
enum class EvenementPage {
    clicDepart,
    clicValid,
    clicOk,
    clicQuit,
    potardSaisie,
    potardTouche,
    potardToucheLevee,
    potardAppui,
    pointeurBouge,
    pointeurLache,
    repetitionPiste,
    ecran,
    toucheSurLaPage,
    doigtAppui,
    doigtLache,
    repetitionDoigt,
};

// The game's window in a web page: the 24 controls, each made when first used, as elements at their
// design places on a surface of 985 × 609 CSS pixels, scaled as a whole to fit the visible area,
// and beneath it two canvases on which the pictures are painted at that scale on the device-pixel
// grid: the line and its ticks once, and above them the pictures that the game moves, with the
// tick of 2 that lies over them, repainted alone when one of them moves. The buttons, the slider,
// the gauge and the edit box come after the pictures and labels, so they lie above them, and in tab
// order, so that Tab follows it. Where the screen is touched, two buttons step the slider for a
// finger. Where the area is too small to read, a notice takes the game's place until it grows.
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

    void evenement(EvenementPage e, emscripten::val detail);
    // A key of the slider pressed (potardTouche) or released (potardToucheLevee).
    void touche(EvenementPage e, const ToucheDuPotard& t);

    // The control's element, made the first time it is asked for.
    emscripten::val element(jeu::Controle c) { return controle(c); }
    bool visible(jeu::Controle c) const { return visibles_[jeu::indice(c)]; }
    bool terminee() const { return terminee_; }

private:
    const emscripten::val& controle(jeu::Controle c);
    void creer(const jeu::Disposition& d);
    emscripten::val fabriquer(const ElementDeControle& m) const;
    void ranger(jeu::Controle c);
    void ecouter(jeu::Controle c);
    struct Aire {
        double largeur;
        double hauteur;
        double x;
        double y;
        double plancher;
    };
    Aire aireVisible() const;
    void suivreLEcran();
    void recadrer();
    void montrerLAvis(bool tropPetit);
    void placerLaSurface(double echelle, double gauche, double haut);
    void faireLesBoutonsDuDoigt();
    void appuiDuDoigt(const emscripten::val& evenement);
    void pasDuDoigt();
    void lacherLeDoigt();
    Rectangle rectangle(jeu::Controle c) const;
    Rectangle rectangle(jeu::Controle c, int haut) const;
    void repeindre(jeu::Controle c, Rectangle avant);
    void peindreLesImages();
    void relayer(const emscripten::val& cible, const char* type, EvenementPage e);
    void relayerLesTouches(const emscripten::val& cible, const char* type, EvenementPage e,
                           bool garder);

    void tabulationSansFocus(const emscripten::val& evenement);
    std::optional<jeu::Controle> premierArret(bool dernier) const;
    void montrerLaPosition();
    void signalerPotard();
    void appuiSurPotard(const emscripten::val& evenement);
    PistePotard piste() const;
    bool pasDePisteVers(double x);
    void repeterLaPiste(int delai);
    emscripten::val plusTard(int delai, EvenementPage e);
    void arreterLaPiste();

    emscripten::val document_;
    emscripten::val surface_;
    emscripten::val dessins_;
    emscripten::val avis_;
    Toile fond_;
    Toile dessus_;
    std::string titre_;
    Gestionnaires gestionnaires_;
    std::function<void()> fermerOnglet_;
    std::vector<emscripten::val> ecouteurs_;
    std::vector<emscripten::val> elements_;
    // Each element's style, taken once: the slider's steps set two of them.
    std::vector<emscripten::val> styles_;
    std::array<bool, jeu::tousLesControles.size()> visibles_{};
    std::array<int, jeu::tousLesControles.size()> gauches_{};
    std::array<Trace, jeu::tousLesControles.size()> traces_;
    // The places that a repaint clears and paints again, kept from one to the next.
    std::vector<Rectangle> zones_;
    // The slider's position as the page last reported or was given it.
    int potard_ = jeu::potardMin;
    jeu::Couleur disque_ = jeu::rouge;
    int jarre_ = 0;
    bool glisse_ = false;
    // While the mouse holds the track beside the thumb: where the pointer is, and
    // the timer of the next page step.
    std::optional<double> piste_;
    emscripten::val repetition_ = emscripten::val::undefined();
    bool terminee_ = false;
    // The surface's scale and place as last laid out; at first, the page as built,
    // the game shown and the notice hidden.
    jeu::Cadrage cadrage_{0, 0, 0, false};
    // Where the screen is touched: the step buttons, one per line of the layout's
    // table, the step of the one held, and the timer of its next step.
    std::vector<emscripten::val> doigts_;
    int pasTenu_ = 0;
    emscripten::val repetitionDoigt_ = emscripten::val::undefined();
};
