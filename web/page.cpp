// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's entry: the window in the page, the game behind it. The
// page lives as long as the tab; nothing is destroyed before.

#include "durees.h"
#include "fenetre_page.h"
#include "icone_page.h"
#include "jeu.h"
#include "lecture_reglages.h"
#include "textes_reglages.h"
#include "titre_page.h"

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

// The settings that the page's own link carries, "index.html?questions=lire". The
// address stays in the browser: nothing is stored or sent.
jeu::LectureReglages lireLeLien() {
    return jeu::lireReglages(val::global("location")["search"].as<std::string>());
}

class Page {
public:
    Page() : Page(lireLeLien()) {}

private:
    explicit Page(const jeu::LectureReglages& lecture)
        : fm_(val::global("document"),
              titreDeLaPage(val::global("location")["pathname"].as<std::string>()),
              {[this] { jeu_.departClick(); }, [this] { jeu_.potardChange(); },
               [this] { jeu_.validClick(); }, [this] { jeu_.okClick(); },
               [this] { jeu_.quitClick(); }},
              [] { val::global("window").call<void>("close"); }),
          jeu_(fm_, jeu::graineDuJour, lecture.reglages) {
        jeu_.FormCreate();
        fm_.signalerReglages(lecture.avis, jeu::ligneDesReglages(lecture.reglages));
        val::module_property("installerBulles")(val::global("document"), jeu::attenteDesBulles,
                                                jeu::dureeDesBulles);
        // At start-up the focus is on "Nouvelle série": Enter or Space starts a
        // series. The first screen gave it already, and the pupil may have moved it.
        const val actif = val::global("document")["activeElement"];
        if (actif.isNull() || actif.strictlyEquals(val::global("document")["body"])) {
            fm_.element(focusAuDepart).call<void>("focus");
        }
        poserIcone(val::global("document"));
        rejouerLesClicsDuPremierEcran();
    }

    // What the pupil pressed on the first screen before the game was ready takes
    // effect now, in its order, once this start-up is over.
    static void rejouerLesClicsDuPremierEcran() {
        const val prendre = val::global("korvelanePremierEcran");
        if (!prendre.isUndefined()) {
            val::module_property("rejouerLesClics")(prendre());
        }
    }

    FenetrePage fm_;
    jeu::Jeu jeu_;
};

} // namespace

int main() {
    static Page page;
}
