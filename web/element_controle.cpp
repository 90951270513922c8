// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Each control's tag, attributes, style and text, from the layout table, and as HTML.

#include "element_controle.h"

#include <algorithm>
#include <cstdio>

namespace {

// Kinds with no case of their own, such as image, forme and jauge, fall to a div. "input" covers
// both the slider and the edit box, told apart by the type attribute, and enHtml compares against
// this exact word to leave out the closing tag.
const char* balise(jeu::Genre g) {
    switch (g) {
    case jeu::Genre::bouton:
        return "button";
    case jeu::Genre::potard:
    case jeu::Genre::saisie:
        return "input";
    case jeu::Genre::etiquette:
        return "span";
    default:
        return "div";
    }
}

// What each kind of control is to the browser and to assistive tools.
ElementDeControle::Paires attributsDuGenre(const jeu::Disposition& d,
                                           const EtatDesControles& etat) {
    switch (d.genre) {
    case jeu::Genre::image:
        return {{"class", "image"}, {"role", "img"}};
    case jeu::Genre::etiquette:
        // The classes add up: a label with a wrap width that shares a height band with a picture
        // gets "etiquette coupee opaque". The test runs against the whole layout table, so moving
        // a picture can change a label's class.
        return {{"class", std::string("etiquette") + (d.coupure > 0 ? " coupee" : "") +
                              (peutCouvrirUneImage(d, jeu::disposition) ? " opaque" : "")}};
    case jeu::Genre::forme:
        // Its colour is all it says: its name says it in words.
        return {{"class", "disque"},
                {"role", "img"},
                {"aria-label", std::string(jeu::nomDuDisque(etat.disque))}};
    case jeu::Genre::bouton:
        // Without it a button inside a form would submit that form, HTML's default type being
        // submit.
        return {{"type", "button"}};
    case jeu::Genre::potard:
        return {{"type", "range"},
                {"min", std::to_string(jeu::potardMin)},
                {"max", std::to_string(jeu::potardMax)},
                {"step", "1"},
                {"value", std::to_string(etat.potard)}};
    // The scale of 0 to 10 matches the fill that elementDe computes at 10% a unit: change one and
    // the other must follow.
    case jeu::Genre::jauge:
        return {{"class", "jarre"},
                {"role", "progressbar"},
                {"aria-valuemin", "0"},
                {"aria-valuemax", "10"},
                {"aria-valuenow", std::to_string(etat.jarre)}};
    case jeu::Genre::saisie:
        // autocorrect is Safari's own word for it. The keyboard stays the text
        // one: a decimal pad has no minus on iPads, and half the answers are
        // negative.
        return {{"type", "text"},
                {"autocomplete", "off"},
                {"spellcheck", "false"},
                {"autocapitalize", "off"},
                {"autocorrect", "off"}};
    }
    return {};
}

bool fenetree(jeu::Genre g) {
    return g == jeu::Genre::bouton || g == jeu::Genre::potard || g == jeu::Genre::jauge ||
           g == jeu::Genre::saisie;
}

} // namespace

// Appends to sortie rather than replacing it. The single quote passes unchanged, which suits
// enHtml, since it puts attribute values between double quotes.
void echapper(std::string& sortie, std::string_view texte) {
    for (const char c : texte) {
        switch (c) {
        case '&':
            sortie += "&amp;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '"':
            sortie += "&quot;";
            break;
        default:
            sortie += c;
        }
    }
}

std::array<jeu::Controle, jeu::tousLesControles.size()> ordreDansLaSurface() {
    std::array<jeu::Controle, jeu::tousLesControles.size()> ordre{};
    std::transform(jeu::disposition.begin(), jeu::disposition.end(), ordre.begin(),
                   [](const jeu::Disposition& d) { return d.controle; });
    const auto rang = [](jeu::Controle c) {
        const jeu::Disposition& d = jeu::dispositionDe(c);
        if (!fenetree(d.genre)) {
            return -1;
        }
        // A negative tab order ranks after the real ones, as long as those stay below 1000: orders
        // 2, -1, 0 come out as 0, 2, -1.
        return d.ordreTab < 0 ? 1000 : d.ordreTab;
    };
    // The sort must be stable: the controls ranked -1 all compare equal, and keep the table's
    // order, which decides which of them is drawn above.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](jeu::Controle a, jeu::Controle b) { return rang(a) < rang(b); });
    return ordre;
}

// Compares heights only, because a label that doesn't wrap has no width set and may run as far as
// its text does. Edges that merely touch don't count: a label from 10 to 30 and a picture starting
// at 30 give false.
bool peutCouvrirUneImage(const jeu::Disposition& etiquette,
                         std::span<const jeu::Disposition> controles) {
    const auto basDe = [](const jeu::Rectangle& r) { return r.haut + r.hauteur; };
    return std::any_of(controles.begin(), controles.end(), [&](const jeu::Disposition& d) {
        return (d.genre == jeu::Genre::image || d.genre == jeu::Genre::forme) &&
               d.place.haut < basDe(etiquette.place) && etiquette.place.haut < basDe(d.place);
    });
}

std::string px(int n) {
    return std::to_string(n) + "px";
}

// Seventeen significant digits are enough to read back the same double, so 0.1 is written
// 0.10000000000000001. The longest such text, sign and exponent included, fits in the 32
// characters.
std::string nombre(double x) {
    std::array<char, 32> texte{};
    std::snprintf(texte.data(), texte.size(), "%.17g", x);
    return texte.data();
}

std::string couleurCss(jeu::Couleur c) {
    return "rgb(" + std::to_string(c.rouge) + ", " + std::to_string(c.vert) + ", " +
           std::to_string(c.bleu) + ")";
}

ElementDeControle elementDe(const jeu::Disposition& d, const EtatDesControles& etat) {
    ElementDeControle e{
        balise(d.genre), {{"id", std::string(jeu::nomControle(d.controle))}}, {}, {}};
    // These follow the id, which enCss later looks up by name to build its selector.
    for (auto& a : attributsDuGenre(d, etat)) {
        e.attributs.push_back(std::move(a));
    }
    if (!d.nomAccessible.empty()) {
        e.attributs.emplace_back("aria-label", d.nomAccessible);
    }
    if (!d.bulle.empty()) {
        e.attributs.emplace_back("data-bulle", d.bulle);
    }
    // The left edge comes from the state, not from the table as the top does, so a control made
    // late appears where the game has put it by then.
    e.styles = {{"left", px(etat.gauche)}, {"top", px(d.place.haut)}};
    // Labels size to their text, unless they wrap; everything else keeps its
    // designed box.
    if (d.genre == jeu::Genre::etiquette) {
        if (d.coupure > 0) {
            e.styles.emplace_back("width", px(d.coupure));
        }
    } else {
        e.styles.emplace_back("width", px(d.place.largeur));
        e.styles.emplace_back("height",
                              px(d.genre == jeu::Genre::potard ? hauteurPotard : d.place.hauteur));
    }
    if (d.genre == jeu::Genre::forme) {
        e.styles.emplace_back("background-color", couleurCss(etat.disque));
    }
    if (!etat.visible) {
        e.styles.emplace_back("display", "none");
    }
    if (d.genre == jeu::Genre::etiquette || d.genre == jeu::Genre::bouton) {
        e.texte = d.texte;
    }
    // Other kinds keep the default fill, and a fill of zero or more is what makes the inner div. A
    // jarre of 7 gives 70%; one of 0 still gets its div, at 0%.
    if (d.genre == jeu::Genre::jauge) {
        e.remplissage = etat.jarre * 10;
    }
    return e;
}

// The styles are left out of the markup: enCss writes them as a rule on the same id, so the two
// outputs must come from the same description.
std::string enHtml(const ElementDeControle& e) {
    std::string html = "<" + e.balise;
    for (const auto& [nom, valeur] : e.attributs) {
        html += " " + nom + "=\"";
        echapper(html, valeur);
        html += '"';
    }
    html += ">";
    // An input is a void element in HTML: it takes neither content nor a closing tag.
    if (e.balise == "input") {
        return html;
    }
    echapper(html, e.texte);
    if (e.remplissage >= 0) {
        html += "<div></div>";
    }
    return html + "</" + e.balise + ">";
}

std::string enCss(const ElementDeControle& e) {
    std::string selecteur = "#";
    for (const auto& [nom, valeur] : e.attributs) {
        if (nom == "id") {
            selecteur += valeur;
        }
    }
    std::string css = selecteur + " {";
    for (const auto& [nom, valeur] : e.styles) {
        css += " " + nom + ": " + valeur + ";";
    }
    css += " }";
    // The gauge's inner div has no id, so it is reached as a child: a fill of 70 adds a second
    // rule ending in "> div { height: 70%; }".
    if (e.remplissage >= 0) {
        css += "\n" + selecteur + " > div { height: " + std::to_string(e.remplissage) + "%; }";
    }
    return css;
}
