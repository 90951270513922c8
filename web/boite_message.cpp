// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The message box as a modal dialog, waited on through Asyncify until the pupil dismisses it.

#include "boite_message.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <string>

using emscripten::val;

namespace {

// clang-format off
// The one place where C++ waits on the browser: until the dialog closes. "OK"
// closes it and goes on at once; Escape closes it by the browser's own cancel,
// and goes on at the close event, which the browser sends in a later task. The
// page's relay drops events while the flag is up, so no handler of the game
// starts meanwhile.
// A press anywhere but on "OK" while the box is up (on its title, its text, or
// the page behind it, where the second press of a double click on "Valider"
// lands) would by the browser's default take the focus from "OK" to the box or
// the page, and select the title: Enter and Space would then no longer dismiss
// the box. Its default is refused, as the desktop's box keeps "OK" whatever is
// clicked; a mouse's press, or the one a browser makes for a finger's tap,
// before any element hears it.
EM_ASYNC_JS(void, attendreLaFermeture, (emscripten::EM_VAL boite), {
    const dialogue = Emval.toValue(boite);
    const ok = dialogue.querySelector('button');
    const garderOK = function(e) {
        if (e.target !== ok) {
            e.preventDefault();
        }
    };
    document.addEventListener('mousedown', garderOK, true);
    Module['boiteOuverte'] = true;
    await new Promise(function(fin) {
        dialogue.addEventListener('close', fin, {once: true});
        ok.addEventListener('click', function() {
            dialogue.close();
            fin();
        });
    });
    document.removeEventListener('mousedown', garderOK, true);
    Module['boiteOuverte'] = false;
});
// clang-format on

val element(val& document, const char* nom, const char* classe, std::string_view texte) {
    val e = document.call<val>("createElement", val(nom));
    if (classe != nullptr) {
        e.set("className", val(classe));
    }
    e.set("textContent", std::string(texte));
    return e;
}

} // namespace

void afficherMessage(val document, std::string_view titre, std::string_view texte) {
    val boite = element(document, "dialog", "boite", "");
    // An alert dialog described by its text: a screen reader reads the message as the box
    // opens, as it does the desktop's box, not only its title and its button.
    boite.call<void>("setAttribute", val("role"), val("alertdialog"));
    val entete = element(document, "div", "titre", titre);
    entete.set("id", val("titre-boite"));
    boite.call<void>("setAttribute", val("aria-labelledby"), val("titre-boite"));
    boite.call<void>("appendChild", entete);
    val message = element(document, "p", nullptr, texte);
    message.set("id", val("texte-boite"));
    boite.call<void>("setAttribute", val("aria-describedby"), val("texte-boite"));
    boite.call<void>("appendChild", message);
    val pied = element(document, "div", "pied", "");
    val ok = element(document, "button", nullptr, "OK");
    ok.set("type", val("button"));
    pied.call<void>("appendChild", ok);
    boite.call<void>("appendChild", pied);
    document["body"].call<void>("appendChild", boite);
    boite.call<void>("showModal");
    ok.call<void>("focus");
    attendreLaFermeture(boite.as_handle());
    boite.call<void>("remove");
}
