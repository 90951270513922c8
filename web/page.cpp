// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser edition's entry: the window in the page, the game behind it. The
// page lives as long as the tab; nothing is destroyed before.

#include "fenetre_page.h"
#include "icone_page.h"
#include "jeu.h"
#include "titre_page.h"

#include <emscripten/val.h>

#include <charconv>
#include <optional>
#include <string>

using emscripten::val;

namespace {

// A test may fix the draw with ?graine=N in the address, to know the questions in
// advance. The address stays in the browser: nothing is stored or sent.
std::optional<std::uint32_t> graineDemandee() {
    const std::string recherche = val::global("location")["search"].as<std::string>();
    const std::string cle = "graine=";
    const auto debut = recherche.find(cle);
    if (debut == std::string::npos) {
        return std::nullopt;
    }
    std::uint32_t graine = 0;
    const char* premier = recherche.data() + debut + cle.size();
    const auto [fin, erreur] =
        std::from_chars(premier, recherche.data() + recherche.size(), graine);
    if (erreur != std::errc{} || fin == premier) {
        return std::nullopt;
    }
    return graine;
}

class Page {
public:
    Page()
        : fm_(val::global("document"),
              titreDeLaPage(val::global("location")["pathname"].as<std::string>()),
              {[this] { jeu_.departClick(); }, [this] { jeu_.potardChange(); },
               [this] { jeu_.validClick(); }, [this] { jeu_.okClick(); },
               [this] { jeu_.quitClick(); }},
              [] { val::global("window").call<void>("close"); }),
          jeu_(fm_, horloge()) {
        jeu_.FormCreate();
        val::module_property("installerBulles")(val::global("document"));
        // At start-up the focus is on "Nouvelle série": Enter or Space starts a
        // series. The first screen gave it already, and the pupil may have moved it.
        const val actif = val::global("document")["activeElement"];
        if (actif.isNull() || actif.strictlyEquals(val::global("document")["body"])) {
            fm_.element(focusAuDepart).call<void>("focus");
        }
        poserIcone(val::global("document"));
        rejouerLesClicsDuPremierEcran();
    }

private:
    // What the pupil pressed on the first screen before the game was ready takes
    // effect now, in its order, once this start-up is over.
    static void rejouerLesClicsDuPremierEcran() {
        const val prendre = val::global("korvelanePremierEcran");
        if (!prendre.isUndefined()) {
            val::module_property("rejouerLesClics")(prendre());
        }
    }

    static jeu::Jeu::Horloge horloge() {
        if (const auto graine = graineDemandee()) {
            return [g = *graine] { return g; };
        }
        return jeu::graineDuJour;
    }

    FenetrePage fm_;
    jeu::Jeu jeu_;
};

} // namespace

int main() {
    static Page page;
}
