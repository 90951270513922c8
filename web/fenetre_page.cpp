// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's window operations on the page, and the page's events handed to the window's parts.

#include "fenetre_page.h"

#include "boite_message.h"
#include "disposition.h"
#include "echelle.h"
#include "element_controle.h"
#include "touches_potard.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <algorithm>
#include <cstdint>
#include <string>

using emscripten::val;
using jeu::Controle;
using jeu::indice;

namespace {

// clang-format off
// JavaScript, which clang-format would break. A slider step by key moves point A
// through this, one trip out of C++: through embind, a property's name is made a
// JavaScript string afresh and its value a handle of its own, four or five trips
// each as long as the browser's own work for the step.

EM_JS(void, poserGauche, (emscripten::EM_VAL style, int gauche), {
    Emval.toValue(style).left = gauche + 'px';
});
// clang-format on

// A label the game writes names its tick whatever its length: its middle stands
// over the tick's ink, which the browser finds from the text's own width.
void centrerSurSonTrait(val& style, double milieu) {
    const std::string gauche = nombre(milieu) + "px";
    if (style["left"].as<std::string>() != gauche) {
        style.set("left", gauche);
        style.set("transform", "translateX(-50%)");
    }
}

constexpr bool estImage(Controle c) {
    return jeu::dispositionDe(c).genre == jeu::Genre::image;
}

} // namespace

// The one entry from the page's relays: the window's address, the event's kind and
// its detail: the DOM event's handle, or, for the slider's keys, which need nothing
// more, the rank of the key's name in touchesDuPotard.
extern "C" EMSCRIPTEN_KEEPALIVE void korvelaneEvenement(FenetrePage* fenetre, int code,
                                                        std::intptr_t detail) {
    const auto e = static_cast<EvenementPage>(code);
    if (e == EvenementPage::potardTouche || e == EvenementPage::potardToucheLevee) {
        fenetre->touche(e, touchesDuPotard[static_cast<std::size_t>(detail)]);
        return;
    }
    fenetre->evenement(e, val::take_ownership(reinterpret_cast<emscripten::EM_VAL>(detail)));
}

FenetrePage::FenetrePage(val document, std::string titre, Gestionnaires gestionnaires,
                         std::function<void()> fermerOnglet)
    : document_(std::move(document)), titre_(std::move(titre)),
      gestionnaires_(std::move(gestionnaires)), fermerOnglet_(std::move(fermerOnglet)),
      relais_(this), images_(document_, visibles_, gauches_),
      surface_(document_, images_.dessins()),
      controles_(document_, surface_.element(), relais_, images_,
                 [this](Controle c) {
                     return EtatDesControles{gauches_[indice(c)], visibles_[indice(c)],
                                             potard_.position(), disque_, jarre_};
                 }),
      potard_(document_, relais_, controles_, surface_, gestionnaires_.potardChange),
      tabulation_(document_, controles_, visibles_), bilan_(document_, surface_.element()),
      avisReglages_(document_) {
    for (const jeu::Disposition& d : jeu::disposition) {
        visibles_[indice(d.controle)] = d.visibleAuDepart;
        gauches_[indice(d.controle)] = d.place.gauche;
    }
    // Only what the first screen shows is made now, or taken from the page's HTML
    // where the build wrote it: the rest waits until the game first uses it,
    // which spares the start-up most of its elements and layout.
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.visibleAuDepart) {
            controles_.controle(d.controle);
        }
    }
    potard_.faireLesBoutonsDuDoigt(visibles_[indice(Controle::potard)]);
    surface_.installer();
    relais_.relayer(document_, "keydown", EvenementPage::toucheSurLaPage);
    relais_.suivreLEcran();
    recadrer();
}

FenetrePage::~FenetrePage() {
    relais_.retirer();
    surface_.retirer();
    avisReglages_.retirer();
}

void FenetrePage::recadrer() {
    const auto grille = surface_.recadrer(controles_.dejaFait(Controle::rep));
    if (!grille) {
        avisReglages_.placer(std::nullopt);
        return;
    }
    images_.ajuster(*grille);
    const jeu::Cadrage& k = surface_.cadrage();
    avisReglages_.placer(placeDeLAvis(surface_.aire(), k.echelle, k.gauche, k.haut));
}

void FenetrePage::signalerReglages(std::string_view avis, std::string_view reglages) {
    avisReglages_.montrer(avis, reglages, surface_.element());
    bilan_.nommerLesReglages(std::string(reglages));
    // Only the notice, which stays in a series, has room made for it: the settings'
    // line shows at idle, under the surface where the screen leaves room, else over
    // the corner that no control covers, and leaves the game at its scale.
    if (!avis.empty()) {
        surface_.reserverSous(reserveSousLaSurface);
    }
    recadrer();
}

void FenetrePage::evenement(EvenementPage e, val detail) {
    if (terminee()) {
        return;
    }
    const auto appeler = [](const std::function<void()>& f) {
        if (f) {
            f();
        }
    };
    switch (e) {
    case EvenementPage::clicDepart:
        appeler(gestionnaires_.departClick);
        break;
    case EvenementPage::clicValid:
        appeler(gestionnaires_.validClick);
        break;
    case EvenementPage::clicOk:
        appeler(gestionnaires_.okClick);
        break;
    case EvenementPage::clicQuit:
        appeler(gestionnaires_.quitClick);
        break;
    case EvenementPage::toucheSurLaPage:
        tabulation_.tabulationSansFocus(detail);
        break;
    case EvenementPage::ecran:
        recadrer();
        break;
    default:
        // The slider's own, and its step buttons'.
        potard_.evenement(e, detail);
        break;
    }
}

void FenetrePage::touche(EvenementPage e, const ToucheDuPotard& t) {
    if (!terminee()) {
        potard_.touche(e, t);
    }
}

void FenetrePage::montrer(Controle c, bool visible) {
    if (visibles_[indice(c)] == visible) {
        return;
    }
    visibles_[indice(c)] = visible;
    // The recap belongs to the idle screen: it goes as the next series starts; the
    // settings' line comes and goes with the idle screen.
    if (c == Controle::depart) {
        avisReglages_.auRepos(visible);
        if (!visible) {
            bilan_.cacher();
        }
    }
    val e = controles_.controle(c);
    // Hidden, the focused control gives the focus up to the page, at once and not
    // at the browser's next rendering; no other control takes it.
    if (!visible && e.strictlyEquals(document_["activeElement"])) {
        e.call<void>("blur");
    }
    controles_.style(c).set("display", visible ? val("") : val("none"));
    if (c == Controle::potard) {
        potard_.montrerLesDoigts(visible);
    }
    if (estImage(c)) {
        images_.repeindre(c, images_.rectangle(c));
    }
}

void FenetrePage::placerGauche(Controle c, int gauche) {
    if (gauches_[indice(c)] == gauche) {
        return;
    }
    const jeu::Rectangle avant = images_.rectangle(c);
    gauches_[indice(c)] = gauche;
    controles_.controle(c);
    poserGauche(controles_.style(c).as_handle(), gauche);
    if (estImage(c) && visibles_[indice(c)]) {
        images_.repeindre(c, avant);
    }
}

int FenetrePage::gauche(Controle c) const {
    return gauches_[indice(c)];
}

void FenetrePage::ecrire(Controle c, std::string_view texte) {
    const char* propriete = c == Controle::rep ? "value" : "textContent";
    const std::string nouveau(texte);
    val e = controles_.controle(c);
    if (e[propriete].as<std::string>() != nouveau) {
        e.set(propriete, nouveau);
    }
    if (c == Controle::l01 || c == Controle::l02) {
        centrerSurSonTrait(controles_.style(c), jeu::milieuDuTraitEtiquete(c));
    }
}

std::string FenetrePage::texteRep() const {
    const val rep = controles_.dejaFait(Controle::rep);
    return rep.isUndefined() ? std::string() : rep["value"].as<std::string>();
}

void FenetrePage::placerPotard(int position) {
    potard_.placer(position);
}

int FenetrePage::positionPotard() const {
    return potard_.position();
}

void FenetrePage::colorerDisque(jeu::Couleur couleur) {
    // Every slider step sets the colour; the page changes only when it does.
    if (couleur == disque_) {
        return;
    }
    disque_ = couleur;
    const val disque = controles_.controle(Controle::preciz);
    controles_.style(Controle::preciz).set("backgroundColor", couleurCss(couleur));
    disque.call<void>("setAttribute", val("aria-label"), std::string(jeu::nomDuDisque(couleur)));
}

jeu::Couleur FenetrePage::couleurDisque() const {
    return disque_;
}

void FenetrePage::placerJarre(int position) {
    jarre_ = std::clamp(position, 0, 10);
    const val jarre = controles_.controle(Controle::jarre);
    jarre.call<void>("setAttribute", val("aria-valuenow"), jarre_);
    jarre["firstChild"]["style"].set("height", std::to_string(jarre_ * 10) + "%");
}

int FenetrePage::positionJarre() const {
    return jarre_;
}

void FenetrePage::message(std::string_view texte) {
    afficherMessage(document_, titre_, texte);
}

// A page may not close a tab that the pupil opened; where the browser refuses,
// the game ends in place: the controls go, and reloading starts afresh. Shown
// without the browser's controls (opened from a tablet's home screen, or full
// screen), the page has nothing to reload with: the farewell line then carries
// its own button.
void FenetrePage::fermer() {
    if (fermerOnglet_) {
        fermerOnglet_();
    }
    val fin = document_.call<val>("createElement", val("p"));
    fin.set("className", val("fin"));
    const bool sansNavigateur = val::global("matchMedia")(val(
        "(display-mode: standalone), (display-mode: fullscreen)"))["matches"]
                                    .as<bool>();
    // A std::string reaches the page as UTF-8; a bare char pointer would be read
    // as Latin-1 and garble the accent.
    val rejouer = val::null();
    if (sansNavigateur) {
        fin.set("textContent", std::string("La partie est terminée. "));
        rejouer = document_.call<val>("createElement", val("button"));
        rejouer.set("type", val("button"));
        rejouer.set("textContent", val("Rejouer"));
        val::module_property("recommencerAuClic")(rejouer);
        fin.call<void>("appendChild", rejouer);
    } else {
        fin.set("textContent",
                std::string("La partie est terminée. Pour rejouer, rechargez la page."));
    }
    // Where the welcome text stood, the first thing the pupil reads.
    const jeu::Rectangle& place = jeu::dispositionDe(Controle::welcome).place;
    val s = fin["style"];
    s.set("left", px(place.gauche));
    s.set("top", px(place.haut));
    s.set("width", px(place.largeur));
    bilan_.cacher();
    controles_.terminer(fin);
    images_.dessins()["style"].set("visibility", val("hidden"));
    if (!rejouer.isNull()) {
        rejouer.call<void>("focus");
    }
}

void FenetrePage::montrerBilan(const jeu::Bilan& bilan) {
    bilan_.montrer(bilan);
}

void FenetrePage::retenirPressions(Controle bouton) {
    relais_.retenirPressions(controles_.controle(bouton));
}
