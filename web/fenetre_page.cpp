// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fenetre_page.h"

#include "boite_message.h"
#include "disposition.h"
#include "echelle.h"
#include "element_controle.h"
#include "piste_potard.h"
#include "touches_potard.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

using emscripten::val;
using jeu::Controle;
using jeu::indice;

namespace {

// clang-format off
// JavaScript, which clang-format would break. A slider step by key goes through
// these, one trip out of C++ each: through embind, a property's name is made a
// JavaScript string afresh and its value a handle of its own, four or five trips
// each as long as the browser's own work for the step.

EM_JS(void, poserValeur, (emscripten::EM_VAL element, int valeur), {
    Emval.toValue(element).value = valeur;
});

EM_JS(void, poserGauche, (emscripten::EM_VAL style, int gauche), {
    Emval.toValue(style).left = gauche + 'px';
});
// clang-format on

// As many digits as the number needs to be read back the same: to_string's six
// decimals would shift a scale of 1.3908629 by a device pixel across the surface.
std::string nombre(double x) {
    std::array<char, 32> texte{};
    std::snprintf(texte.data(), texte.size(), "%.17g", x);
    return texte.data();
}

constexpr bool estImage(Controle c) {
    return jeu::dispositionDe(c).genre == jeu::Genre::image;
}

// The pictures of the upper canvas: the two that the game moves, and the tick of
// 2, which the window draws over them.
constexpr bool auDessus(Controle c) {
    return c == Controle::pt || c == Controle::pt2 || c == Controle::g05;
}

// A picture, and the row of the window where its top stands.
struct Image {
    Controle controle;
    int haut;
};

constexpr std::size_t nombreDImages(bool dessus) {
    return static_cast<std::size_t>(std::count_if(
        jeu::disposition.begin(), jeu::disposition.end(), [dessus](const jeu::Disposition& d) {
            return d.genre == jeu::Genre::image && auDessus(d.controle) == dessus;
        }));
}

// Each canvas's pictures in drawing order. A repaint runs at every key step, while
// the browser still runs the game's WebAssembly as first compiled, unoptimised:
// there, searching the layout's table control by control took as long as the
// browser's painting.
template <bool dessus>
constexpr std::array<Image, nombreDImages(dessus)> imagesDeLaToile = [] {
    std::array<Image, nombreDImages(dessus)> images{};
    std::size_t n = 0;
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre == jeu::Genre::image && auDessus(d.controle) == dessus) {
            images[n++] = {d.controle, d.place.haut};
        }
    }
    return images;
}();

std::span<const Image> imagesDe(bool dessus) {
    if (dessus) {
        return imagesDeLaToile<true>;
    }
    return imagesDeLaToile<false>;
}

// The rows of the window that the pictures may cover.
struct Lignes {
    int haut;
    int bas;
};

constexpr Lignes lignesDesImages() {
    Lignes l{jeu::tailleDuDessin.hauteur, 0};
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre == jeu::Genre::image) {
            l.haut = std::min(l.haut, d.place.haut);
            l.bas = std::max(l.bas, d.place.haut + d.place.hauteur);
        }
    }
    return l;
}

// The element that the page's HTML already holds under that id, or a new one.
val trouverOuCreer(const val& document, const char* id, const char* balise) {
    val e = document.call<val>("getElementById", val(id));
    if (e.isNull()) {
        e = document.call<val>("createElement", val(balise));
        e.set("id", val(id));
    }
    return e;
}

// The page's keys that the window handles, for the relay to pass on no other:
// Tab alone, and only to the page's own listener.
val touchesRelayees(EvenementPage e) {
    if (e != EvenementPage::toucheSurLaPage) {
        return val::undefined();
    }
    val noms = val::array();
    noms.call<void>("push", val("Tab"));
    return noms;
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
    : document_(std::move(document)), surface_(trouverOuCreer(document_, "surface", "div")),
      dessins_(document_.call<val>("createElement", val("div"))),
      avis_(trouverOuCreer(document_, "avis", "p")),
      fond_(document_.call<val>("createElement", val("canvas")), lignesDesImages().haut,
            lignesDesImages().bas),
      dessus_(document_.call<val>("createElement", val("canvas")), lignesDesImages().haut,
              lignesDesImages().bas),
      titre_(std::move(titre)), gestionnaires_(std::move(gestionnaires)),
      fermerOnglet_(std::move(fermerOnglet)),
      elements_(jeu::tousLesControles.size(), val::undefined()),
      styles_(jeu::tousLesControles.size(), val::undefined()) {
    for (const jeu::Disposition& d : jeu::disposition) {
        visibles_[indice(d.controle)] = d.visibleAuDepart;
        gauches_[indice(d.controle)] = d.place.gauche;
    }
    // The canvases beneath everything, outside the scaled surface: the browser
    // would resample them with it, where they are painted on the device's pixels.
    dessins_.set("className", val("dessins"));
    dessins_.call<void>("setAttribute", val("aria-hidden"), val("true"));
    for (const Toile* toile : {&fond_, &dessus_}) {
        dessins_.call<void>("appendChild", toile->canvas());
    }
    // Shown again by the first fit where the screen is too small.
    avis_.set("className", val("avis"));
    avis_.set("textContent", std::string(avisTropPetit));
    avis_.set("hidden", true);
    surface_["style"].set("visibility", val(""));
    // Only what the first screen shows is made now, or taken from the page's HTML
    // where the build wrote it: the rest waits until the game first uses it,
    // which spares the start-up most of its elements and layout.
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.visibleAuDepart) {
            controle(d.controle);
        }
    }
    faireLesBoutonsDuDoigt();
    // In the page's main landmark where it has one; the canvases beneath the
    // surface.
    const val principal = document_.call<val>("querySelector", val("main"));
    const val parent = principal.isNull() ? document_["body"] : principal;
    for (const val* e : {&surface_, &avis_}) {
        if (!(*e)["isConnected"].as<bool>()) {
            parent.call<void>("appendChild", *e);
        }
    }
    surface_["parentNode"].call<void>("insertBefore", dessins_, surface_);
    relayer(document_, "keydown", EvenementPage::toucheSurLaPage);
    suivreLEcran();
    recadrer();
}

FenetrePage::~FenetrePage() {
    for (val& retirer : ecouteurs_) {
        retirer();
    }
    for (val* e : {&dessins_, &surface_, &avis_}) {
        e->call<void>("remove");
    }
}

const val& FenetrePage::controle(Controle c) {
    if (elements_[indice(c)].isUndefined()) {
        creer(jeu::dispositionDe(c));
    }
    return elements_[indice(c)];
}

// Made as it would have been at start-up: the game's state so far, its place in
// the drawing and tab orders, its listeners. A control of the first screen is
// taken as the page's HTML holds it, already in its place.
void FenetrePage::creer(const jeu::Disposition& d) {
    const std::string id(jeu::nomControle(d.controle));
    val e = surface_.call<val>("querySelector", val("#" + id));
    const bool deLaPage = !e.isNull();
    if (!deLaPage) {
        e = fabriquer(elementDe(d, {gauches_[indice(d.controle)], visibles_[indice(d.controle)],
                                    potard_, disque_, jarre_}));
    }
    if (d.genre == jeu::Genre::image) {
        traces_[indice(d.controle)] =
            tracer(jeu::dessinDe(d.motif), jeu::Taille{d.place.largeur, d.place.hauteur});
    }
    elements_[indice(d.controle)] = e;
    styles_[indice(d.controle)] = e["style"];
    // After fermer() the surface holds only its last words.
    if (!terminee_ && !deLaPage) {
        ranger(d.controle);
    }
    ecouter(d.controle);
}

val FenetrePage::fabriquer(const ElementDeControle& m) const {
    val e = document_.call<val>("createElement", val(m.balise));
    for (const auto& [nom, valeur] : m.attributs) {
        e.call<void>("setAttribute", nom, valeur);
    }
    val style = e["style"];
    for (const auto& [nom, valeur] : m.styles) {
        style.call<void>("setProperty", nom, valeur);
    }
    if (!m.texte.empty()) {
        e.set("textContent", m.texte);
    }
    if (m.remplissage >= 0) {
        val remplissage = document_.call<val>("createElement", val("div"));
        remplissage["style"].set("height", std::to_string(m.remplissage) + "%");
        e.call<void>("appendChild", remplissage);
    }
    return e;
}

// Before the next control of the surface's order already made, as if every
// control had been there from the start.
void FenetrePage::ranger(Controle c) {
    static const auto ordre = ordreDansLaSurface();
    const auto suivants = std::find(ordre.begin(), ordre.end(), c) + 1;
    const auto suivant = std::find_if(suivants, ordre.end(), [this](Controle autre) {
        return !elements_[indice(autre)].isUndefined();
    });
    if (suivant == ordre.end()) {
        surface_.call<void>("appendChild", elements_[indice(c)]);
    } else {
        surface_.call<void>("insertBefore", elements_[indice(c)], elements_[indice(*suivant)]);
    }
}

void FenetrePage::relayer(const val& cible, const char* type, EvenementPage e) {
    const auto adresse = static_cast<double>(reinterpret_cast<std::uintptr_t>(this));
    ecouteurs_.push_back(val::module_property("relayer")(cible, val(type), adresse,
                                                         static_cast<int>(e), touchesRelayees(e)));
}

// The slider's keys reach the window as their rank in touchesDuPotard, not as
// events: a key step then takes no trip out of C++ to read the key's name nor to
// free the event's handle. The page keeps for itself every key of that list
// pressed on the slider (garder), whose default the relay stops.
void FenetrePage::relayerLesTouches(const val& cible, const char* type, EvenementPage e,
                                    bool garder) {
    const auto adresse = static_cast<double>(reinterpret_cast<std::uintptr_t>(this));
    val noms = val::array();
    for (const ToucheDuPotard& t : touchesDuPotard) {
        noms.call<void>("push", std::string(t.nom));
    }
    ecouteurs_.push_back(val::module_property("relayerTouches")(cible, val(type), adresse,
                                                                static_cast<int>(e), noms, garder));
}

void FenetrePage::ecouter(Controle c) {
    const val e = element(c);
    switch (c) {
    case Controle::depart:
        relayer(e, "click", EvenementPage::clicDepart);
        break;
    case Controle::valid:
        relayer(e, "click", EvenementPage::clicValid);
        break;
    case Controle::ok:
        relayer(e, "click", EvenementPage::clicOk);
        break;
    case Controle::quit:
        relayer(e, "click", EvenementPage::clicQuit);
        break;
    case Controle::potard:
        relayer(e, "input", EvenementPage::potardSaisie);
        relayerLesTouches(e, "keydown", EvenementPage::potardTouche, true);
        relayerLesTouches(e, "keyup", EvenementPage::potardToucheLevee, false);
        relayer(e, "pointerdown", EvenementPage::potardAppui);
        relayer(e, "pointermove", EvenementPage::pointeurBouge);
        relayer(document_, "pointerup", EvenementPage::pointeurLache);
        relayer(document_, "pointercancel", EvenementPage::pointeurLache);
        break;
    default:
        break;
    }
}

// A resize of the window or of its visible part (an on-screen keyboard), a zoom,
// a turn of the tablet, a move to another screen: the page's relay tells of each
// once, at the next frame, a message box up or not, since fitting the surface
// runs no handler of the game.
void FenetrePage::suivreLEcran() {
    const auto adresse = static_cast<double>(reinterpret_cast<std::uintptr_t>(this));
    ecouteurs_.push_back(
        val::module_property("suivreLEcran")(adresse, static_cast<int>(EvenementPage::ecran)));
}

// The area the game may fill, in CSS pixels of the page, and the lowest scale it
// accepts there. The window's own area, so that a pinch zooms into the game rather
// than make it fit the pinched part; but while the pupil types, an on-screen
// keyboard may cover half of a tablet: the game then fits what the keyboard leaves,
// shrinking as far as it must rather than give way to the notice.
FenetrePage::Aire FenetrePage::aireVisible() const {
    const val racine = document_["documentElement"];
    Aire aire{racine["clientWidth"].as<double>(), racine["clientHeight"].as<double>(), 0, 0,
              jeu::echelleMinimumDeLaPage};
    const val rep = elements_[indice(Controle::rep)];
    if (rep.isUndefined() || !rep.strictlyEquals(document_["activeElement"])) {
        return aire;
    }
    aire.plancher = 0;
    const val vue = val::global("visualViewport");
    if (!vue.isUndefined() && !vue.isNull()) {
        aire.largeur = std::min(aire.largeur, vue["width"].as<double>());
        aire.hauteur = std::min(aire.hauteur, vue["height"].as<double>());
        aire.x = vue["offsetLeft"].as<double>();
        aire.y = vue["offsetTop"].as<double>();
    }
    return aire;
}

// The surface at the largest scale that shows it whole in that area, centred on a
// device pixel, and the pictures painted again only when their scale or the
// density changed.
void FenetrePage::recadrer() {
    const Aire aire = aireVisible();
    const jeu::Cadrage k = jeu::cadrer(aire.largeur, aire.hauteur, aire.plancher);
    const double densite = val::global("devicePixelRatio").as<double>();
    const auto surUnPixel = [densite](double x) { return std::round(x * densite) / densite; };
    const double gauche = surUnPixel(k.gauche + aire.x);
    const double haut = surUnPixel(k.haut + aire.y);
    if (k.tropPetit != cadrage_.tropPetit) {
        montrerLAvis(k.tropPetit);
    }
    if (k.tropPetit) {
        cadrage_.tropPetit = true;
        return;
    }
    if (k.echelle != cadrage_.echelle || gauche != cadrage_.gauche || haut != cadrage_.haut) {
        placerLaSurface(k.echelle, gauche, haut);
    }
    cadrage_ = {k.echelle, gauche, haut, false};
    const Grille grille{k.echelle, densite, static_cast<int>(std::lround(gauche * densite)),
                        static_cast<int>(std::lround(haut * densite))};
    const bool fond = fond_.ajuster(grille);
    const bool dessus = dessus_.ajuster(grille);
    if (fond || dessus) {
        peindreLesImages();
    }
}

// The game's state stays as it is behind the notice, focus aside.
void FenetrePage::montrerLAvis(bool tropPetit) {
    avis_.set("hidden", !tropPetit);
    for (val* e : {&dessins_, &surface_}) {
        (*e)["style"].set("visibility", tropPetit ? val("hidden") : val(""));
    }
}

void FenetrePage::placerLaSurface(double echelle, double gauche, double haut) {
    val style = surface_["style"];
    style.set("left", nombre(gauche) + "px");
    style.set("top", nombre(haut) + "px");
    style.set("transform", "scale(" + nombre(echelle) + ")");
    // The message box and the hints take the same scale.
    document_["documentElement"]["style"].call<void>("setProperty", val("--echelle"),
                                                     nombre(echelle));
}

void FenetrePage::evenement(EvenementPage e, val detail) {
    if (terminee_) {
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
    case EvenementPage::potardSaisie:
        // The pointer moved the thumb: the page's own value is the position now.
        potard_ = element(Controle::potard)["valueAsNumber"].as<int>();
        signalerPotard();
        break;
    case EvenementPage::potardTouche:
    case EvenementPage::potardToucheLevee:
        // These come through touche(), by the key's rank.
        break;
    case EvenementPage::toucheSurLaPage:
        tabulationSansFocus(detail);
        break;
    case EvenementPage::potardAppui:
        appuiSurPotard(detail);
        break;
    case EvenementPage::pointeurBouge:
        if (piste_) {
            piste_ = detail["clientX"].as<double>();
        }
        break;
    case EvenementPage::repetitionPiste:
        // Until the thumb reaches the pointer; the press itself goes on.
        repetition_ = val::undefined();
        if (piste_ && pasDePisteVers(*piste_)) {
            repeterLaPiste(50);
        }
        break;
    case EvenementPage::pointeurLache:
        arreterLaPiste();
        if (glisse_) {
            glisse_ = false;
            signalerPotard();
        }
        break;
    case EvenementPage::ecran:
        recadrer();
        break;
    case EvenementPage::doigtAppui:
        appuiDuDoigt(detail);
        break;
    case EvenementPage::doigtLache:
        lacherLeDoigt();
        break;
    case EvenementPage::repetitionDoigt:
        repetitionDoigt_ = val::undefined();
        pasDuDoigt();
        repetitionDoigt_ = plusTard(50, EvenementPage::repetitionDoigt);
        break;
    }
}

// A hidden control gives the focus up to the page, and browsers then Tab on from
// where it stood (from "OK" to "Quitter"). With no control focused, Tab goes to
// the first visible control in tab order and Shift+Tab to the last, as in a window
// where no control has the focus.
void FenetrePage::tabulationSansFocus(const val& evenement) {
    if (evenement["key"].as<std::string>() != "Tab" || evenement["ctrlKey"].as<bool>() ||
        evenement["altKey"].as<bool>() || evenement["metaKey"].as<bool>()) {
        return;
    }
    const val actif = document_["activeElement"];
    if (!actif.isNull() && !actif.strictlyEquals(document_["body"]) &&
        !actif.strictlyEquals(document_["documentElement"])) {
        return;
    }
    const auto arret = premierArret(evenement["shiftKey"].as<bool>());
    if (!arret) {
        return;
    }
    evenement.call<void>("preventDefault");
    elements_[indice(*arret)].call<void>("focus");
}

std::optional<Controle> FenetrePage::premierArret(bool dernier) const {
    std::optional<Controle> arret;
    for (const jeu::Disposition& d : jeu::disposition) {
        const bool candidat = d.ordreTab >= 0 && visibles_[indice(d.controle)] &&
                              !elements_[indice(d.controle)].isUndefined();
        if (candidat && (!arret || (d.ordreTab < jeu::dispositionDe(*arret).ordreTab) != dernier)) {
            arret = d.controle;
        }
    }
    return arret;
}

void FenetrePage::touche(EvenementPage e, const ToucheDuPotard& t) {
    if (terminee_) {
        return;
    }
    if (e == EvenementPage::potardTouche) {
        potard_ = positionApresTouche(t, potard_);
        montrerLaPosition();
    }
    // Every key press reports, even one that cannot move the slider (Left at 0),
    // and its release once more, at the position reached.
    signalerPotard();
}

// A press on the thumb, or a finger anywhere on the slider, is the browser's own
// drag. The mouse on the track beside the thumb pages towards the pointer, where
// the browser's range input would jump to it; held, it pages again after 500 ms,
// then every 50 ms, as Qt's slider does, until the thumb reaches the pointer.
// The release is listened for on the whole document, since the pointer may leave
// the slider before it; capturing the pointer instead would stop WebKit's own
// drag of the thumb, so only the track's press, which is ours, captures it.
void FenetrePage::appuiSurPotard(const val& evenement) {
    const val potard = element(Controle::potard);
    glisse_ = true;
    if (evenement["pointerType"].as<std::string>() != "mouse" ||
        evenement["button"].as<int>() != 0) {
        return;
    }
    const double x = evenement["clientX"].as<double>();
    if (surLePouce(piste(), potard_, x)) {
        return;
    }
    evenement.call<void>("preventDefault");
    val::module_property("capturer")(potard, evenement["pointerId"]);
    potard.call<void>("focus");
    piste_ = x;
    if (pasDePisteVers(x)) {
        repeterLaPiste(500);
    }
}

PistePotard FenetrePage::piste() const {
    const val boite = elements_[indice(Controle::potard)].call<val>("getBoundingClientRect");
    return {boite["left"].as<double>(), boite["width"].as<double>(), cadrage_.echelle};
}

void FenetrePage::repeterLaPiste(int delai) {
    repetition_ = plusTard(delai, EvenementPage::repetitionPiste);
}

val FenetrePage::plusTard(int delai, EvenementPage e) {
    return val::module_property("plusTard")(
        delai, static_cast<double>(reinterpret_cast<std::uintptr_t>(this)), static_cast<int>(e));
}

// Made only where the screen can be touched: with a mouse alone the window stays
// as designed. Pressed, a button steps the slider as an arrow key does; held, it
// steps again after 500 ms, then every 50 ms, as a press on the track pages.
void FenetrePage::faireLesBoutonsDuDoigt() {
    if (!val::global("matchMedia")(val("(any-pointer: coarse)"))["matches"].as<bool>()) {
        return;
    }
    for (const jeu::BoutonDuDoigt& b : jeu::boutonsDuDoigt) {
        val e = document_.call<val>("createElement", val("button"));
        e.set("type", val("button"));
        e.set("id", std::string(b.nom));
        e.set("className", val("doigt"));
        e.set("tabIndex", -1);
        e.set("textContent", std::string(b.texte));
        e.call<void>("setAttribute", val("aria-label"), std::string(b.nomAccessible));
        e.call<void>("setAttribute", val("data-pas"), b.pas);
        val s = e["style"];
        s.set("left", px(b.place.gauche));
        s.set("top", px(b.place.haut));
        s.set("width", px(b.place.largeur));
        s.set("height", px(b.place.hauteur));
        s.set("display", visibles_[indice(Controle::potard)] ? val("") : val("none"));
        surface_.call<void>("appendChild", e);
        relayer(e, "pointerdown", EvenementPage::doigtAppui);
        for (const char* fin : {"pointerup", "pointercancel", "lostpointercapture"}) {
            relayer(e, fin, EvenementPage::doigtLache);
        }
        doigts_.push_back(e);
    }
}

void FenetrePage::appuiDuDoigt(const val& evenement) {
    if (evenement["button"].as<int>() != 0) {
        return;
    }
    // No focus, no text selection, no mouse events made up from the touch.
    evenement.call<void>("preventDefault");
    const val bouton = evenement["currentTarget"];
    val::module_property("capturer")(bouton, evenement["pointerId"]);
    lacherLeDoigt();
    pasTenu_ = std::stoi(bouton.call<std::string>("getAttribute", val("data-pas")));
    pasDuDoigt();
    repetitionDoigt_ = plusTard(500, EvenementPage::repetitionDoigt);
}

// As an arrow key: one step, reported even at an end.
void FenetrePage::pasDuDoigt() {
    potard_ = std::clamp(potard_ + pasTenu_, jeu::potardMin, jeu::potardMax);
    montrerLaPosition();
    signalerPotard();
}

// And, as at a key's release, once more at the position reached.
void FenetrePage::lacherLeDoigt() {
    if (!repetitionDoigt_.isUndefined()) {
        val::global("clearTimeout")(repetitionDoigt_);
        repetitionDoigt_ = val::undefined();
    }
    if (pasTenu_ != 0) {
        pasTenu_ = 0;
        signalerPotard();
    }
}

bool FenetrePage::pasDePisteVers(double x) {
    const auto apres = pasDePiste(piste(), potard_, x);
    if (!apres) {
        return false;
    }
    potard_ = *apres;
    montrerLaPosition();
    signalerPotard();
    return true;
}

void FenetrePage::arreterLaPiste() {
    if (!repetition_.isUndefined()) {
        val::global("clearTimeout")(repetition_);
        repetition_ = val::undefined();
    }
    piste_.reset();
}

// The slider's thumb at potard_.
void FenetrePage::montrerLaPosition() {
    poserValeur(controle(Controle::potard).as_handle(), potard_);
}

void FenetrePage::signalerPotard() {
    if (gestionnaires_.potardChange) {
        gestionnaires_.potardChange();
    }
}

void FenetrePage::peindreLesImages() {
    for (const bool dessus : {false, true}) {
        Toile& toile = dessus ? dessus_ : fond_;
        for (const Image& i : imagesDe(dessus)) {
            if (visibles_[indice(i.controle)]) {
                toile.peindre(traces_[indice(i.controle)], gauches_[indice(i.controle)], i.haut);
            }
        }
        toile.envoyer();
    }
}

// Where the picture of an image control covers the window.
Rectangle FenetrePage::rectangle(Controle c) const {
    return rectangle(c, jeu::dispositionDe(c).place.haut);
}

Rectangle FenetrePage::rectangle(Controle c, int haut) const {
    const Trace& t = traces_[indice(c)];
    return {gauches_[indice(c)], haut, gauches_[indice(c)] + t.largeur, haut + t.hauteur};
}

// After a picture was shown, hidden or moved from where it covered avant: its
// canvas cleared there and where it is now, and every picture of that canvas that
// reaches either painted again in drawing order, with each picture that reaches
// one of those, so that what lies above stays above.
void FenetrePage::repeindre(Controle c, Rectangle avant) {
    Toile& toile = auDessus(c) ? dessus_ : fond_;
    const Rectangle apres = rectangle(c);
    // A slider step moves point A by one pixel along its rows: the two places,
    // which meet, are one rectangle to clear.
    zones_.clear();
    if (avant.haut == apres.haut && avant.bas == apres.bas && avant.gauche <= apres.droite &&
        apres.gauche <= avant.droite) {
        zones_.push_back({std::min(avant.gauche, apres.gauche), avant.haut,
                          std::max(avant.droite, apres.droite), avant.bas});
    } else {
        zones_.insert(zones_.end(), {avant, apres});
    }
    for (const Rectangle& z : zones_) {
        toile.effacer(z);
    }
    for (const Image& i : imagesDe(auDessus(c))) {
        if (!visibles_[indice(i.controle)]) {
            continue;
        }
        const Rectangle r = rectangle(i.controle, i.haut);
        if (std::any_of(zones_.begin(), zones_.end(),
                        [&](const Rectangle& z) { return z.touche(r); })) {
            toile.peindre(traces_[indice(i.controle)], r.gauche, r.haut);
            zones_.push_back(r);
        }
    }
    toile.envoyer();
}

void FenetrePage::montrer(Controle c, bool visible) {
    if (visibles_[indice(c)] == visible) {
        return;
    }
    visibles_[indice(c)] = visible;
    val e = controle(c);
    // Hidden, the focused control gives the focus up to the page, at once and not
    // at the browser's next rendering; no other control takes it.
    if (!visible && e.strictlyEquals(document_["activeElement"])) {
        e.call<void>("blur");
    }
    styles_[indice(c)].set("display", visible ? val("") : val("none"));
    if (c == Controle::potard) {
        for (val& doigt : doigts_) {
            doigt["style"].set("display", visible ? val("") : val("none"));
        }
    }
    if (estImage(c)) {
        repeindre(c, rectangle(c));
    }
}

void FenetrePage::placerGauche(Controle c, int gauche) {
    if (gauches_[indice(c)] == gauche) {
        return;
    }
    const Rectangle avant = rectangle(c);
    gauches_[indice(c)] = gauche;
    controle(c);
    poserGauche(styles_[indice(c)].as_handle(), gauche);
    if (estImage(c) && visibles_[indice(c)]) {
        repeindre(c, avant);
    }
}

int FenetrePage::gauche(Controle c) const {
    return gauches_[indice(c)];
}

void FenetrePage::ecrire(Controle c, std::string_view texte) {
    const char* propriete = c == Controle::rep ? "value" : "textContent";
    const std::string nouveau(texte);
    val e = controle(c);
    if (e[propriete].as<std::string>() != nouveau) {
        e.set(propriete, nouveau);
    }
}

std::string FenetrePage::texteRep() const {
    const val rep = elements_[indice(Controle::rep)];
    return rep.isUndefined() ? std::string() : rep["value"].as<std::string>();
}

void FenetrePage::placerPotard(int position) {
    position = std::clamp(position, jeu::potardMin, jeu::potardMax);
    if (position == potard_) {
        return;
    }
    potard_ = position;
    montrerLaPosition();
    signalerPotard();
}

int FenetrePage::positionPotard() const {
    return potard_;
}

void FenetrePage::colorerDisque(jeu::Couleur couleur) {
    // Every slider step sets the colour; the page changes only when it does.
    if (couleur == disque_) {
        return;
    }
    disque_ = couleur;
    const val disque = controle(Controle::preciz);
    styles_[indice(Controle::preciz)].set("backgroundColor", couleurCss(couleur));
    disque.call<void>("setAttribute", val("aria-label"), std::string(jeu::nomDuDisque(couleur)));
}

jeu::Couleur FenetrePage::couleurDisque() const {
    return disque_;
}

void FenetrePage::placerJarre(int position) {
    jarre_ = std::clamp(position, 0, 10);
    const val jarre = controle(Controle::jarre);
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
// the game ends in place: the controls go, and reloading starts afresh.
void FenetrePage::fermer() {
    if (fermerOnglet_) {
        fermerOnglet_();
    }
    terminee_ = true;
    val fin = document_.call<val>("createElement", val("p"));
    fin.set("className", val("fin"));
    // A std::string reaches the page as UTF-8; a bare char pointer would be read
    // as Latin-1 and garble the accent.
    fin.set("textContent", std::string("La partie est terminée. Pour rejouer, rechargez la page."));
    // Where the welcome text stood, the first thing the pupil reads.
    const jeu::Rectangle& place = jeu::dispositionDe(Controle::welcome).place;
    val s = fin["style"];
    s.set("left", px(place.gauche));
    s.set("top", px(place.haut));
    s.set("width", px(place.largeur));
    surface_.call<void>("replaceChildren", fin);
    dessins_["style"].set("visibility", val("hidden"));
}
