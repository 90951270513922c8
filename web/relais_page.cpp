// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's DOM listeners and timers, laid through the page's relay.

#include "relais_page.h"

#include "attente.h"
#include "touches_potard.h"

#include <cstdint>
#include <string>

using emscripten::val;

namespace {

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

Relais::Relais(const void* fenetre)
    : adresse_(static_cast<double>(reinterpret_cast<std::uintptr_t>(fenetre))) {}

void Relais::relayer(const val& cible, const char* type, EvenementPage e) {
    ecouteurs_.push_back(val::module_property("relayer")(cible, val(type), adresse_,
                                                         static_cast<int>(e), touchesRelayees(e)));
}

void Relais::relayerBouton(const val& cible, EvenementPage e) {
    ecouteurs_.push_back(val::module_property("relayerBouton")(
        cible, adresse_, static_cast<int>(e),
        static_cast<double>(jeu::attenteAvantPression.count())));
}

void Relais::retenirPressions(const val& bouton) const {
    val::module_property("retenirPressions")(bouton);
}

// The slider's keys reach the window as their rank in touchesDuPotard, not as
// events: a key step then takes no trip out of C++ to read the key's name nor to
// free the event's handle. The page keeps for itself every key of that list
// pressed on the slider (garder), whose default the relay stops.
void Relais::relayerLesTouches(const val& cible, const char* type, EvenementPage e, bool garder) {
    val noms = val::array();
    for (const ToucheDuPotard& t : touchesDuPotard) {
        noms.call<void>("push", std::string(t.nom));
    }
    ecouteurs_.push_back(val::module_property("relayerTouches")(cible, val(type), adresse_,
                                                                static_cast<int>(e), noms, garder));
}

void Relais::deselectionnerEnPartant(const val& saisie) {
    ecouteurs_.push_back(val::module_property("deselectionnerEnPartant")(saisie));
}

// A resize of the window or of its visible part (an on-screen keyboard), a zoom,
// a turn of the tablet, a move to another screen: the page's relay tells of each
// once, at the next frame, a message box up or not, since fitting the surface
// runs no handler of the game.
void Relais::suivreLEcran() {
    ecouteurs_.push_back(
        val::module_property("suivreLEcran")(adresse_, static_cast<int>(EvenementPage::ecran)));
}

val Relais::plusTard(int delai, EvenementPage e) const {
    return val::module_property("plusTard")(delai, adresse_, static_cast<int>(e));
}

void Relais::retirer() {
    for (val& arreter : ecouteurs_) {
        arreter();
    }
    ecouteurs_.clear();
}
