// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The idle screen's HTML: the landmark, the surface with the first controls, the notice.

#include "premier_ecran.h"

#include "cadrage.h"
#include "element_controle.h"

namespace {

// The first screen's controls as the game would make them at start-up.
template <typename Ecrire> std::string ecrireLesControles(Ecrire ecrire) {
    std::string sortie;
    for (const jeu::Controle c : ordreDansLaSurface()) {
        const jeu::Disposition& d = jeu::dispositionDe(c);
        if (d.visibleAuDepart) {
            ElementDeControle e = elementDe(d, {.gauche = d.place.gauche,
                                                .visible = true,
                                                .potard = jeu::potardMin,
                                                .disque = jeu::rouge,
                                                .jarre = 0});
            // Given by the browser as it paints, where a script's focus() would
            // make it lay the page out first.
            if (c == focusAuDepart) {
                e.attributs.emplace_back("autofocus", "");
            }
            sortie += ecrire(e) + "\n";
        }
    }
    return sortie;
}

} // namespace

std::string premierEcran() {
    std::string html = "<main id=\"jeu\" data-largeur=\"" +
                       std::to_string(jeu::tailleDuDessin.largeur) + "\" data-hauteur=\"" +
                       std::to_string(jeu::tailleDuDessin.hauteur) + "\" data-plancher=\"" +
                       nombre(jeu::echelleMinimumDeLaPage) + "\">\n<h1 class=\"cache\">" +
                       std::string(jeu::titreFenetre) + "</h1>\n<div id=\"surface\">\n";
    html += ecrireLesControles(enHtml);
    return html + "</div>\n<p id=\"avis\" class=\"avis\" hidden>" + std::string(avisTropPetit) +
           "</p>\n</main>";
}

std::string styleDuPremierEcran() {
    return ecrireLesControles(enCss);
}
