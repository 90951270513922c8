// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first screen, written at build time, against the layout table: the
// controls shown at start-up and no other, each in its place with its text, in
// the surface's order; and what the page makes of each kind of control.

#include "element_controle.h"
#include "premier_ecran.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

using jeu::Controle;

// The opening tag of the element with that id, or "" when the HTML has none.
std::string baliseDe(const std::string& html, std::string_view id) {
    // The space before id keeps out attributes whose names merely end in it, such as data-id, and
    // the closing quote makes the whole id match, so that a search for "pt" does not stop at an id
    // that only begins with it.
    const auto attribut = html.find(" id=\"" + std::string(id) + "\"");
    if (attribut == std::string::npos) {
        return "";
    }
    // Goes back from the id to the nearest '<' and on to the first '>', which is kept. This holds
    // as long as no attribute value of the tag contains either character unescaped.
    const auto debut = html.rfind('<', attribut);
    return html.substr(debut, html.find('>', attribut) + 1 - debut);
}

TEST(PremierEcran, holdsTheControlsShownAtStartUpAndNoOther) {
    const std::string html = premierEcran();
    const std::string style = styleDuPremierEcran();
    for (const jeu::Disposition& d : jeu::disposition) {
        const std::string id(jeu::nomControle(d.controle));
        const std::string balise = baliseDe(html, id);
        SCOPED_TRACE(id);
        // A control hidden at start-up must be absent from the HTML altogether, not written and
        // then hidden, so an empty tag is the right result and there is no place or text left to
        // check.
        if (!d.visibleAuDepart) {
            EXPECT_EQ(balise, "");
            continue;
        }
        // Stops the test here, because with an empty tag the text search below would accept the
        // same text in any other element.
        ASSERT_NE(balise, "");
        // Only left and top are looked for: a label's rule has no width or height, so the match
        // ends after top.
        EXPECT_NE(style.find("#" + id + " { left: " + std::to_string(d.place.gauche) +
                             "px; top: " + std::to_string(d.place.haut) + "px;"),
                  std::string::npos);
        EXPECT_NE(html.find(balise + std::string(d.texte) + "</"), std::string::npos);
    }
    // The page's policy refuses style attributes: every place is in the style sheet.
    EXPECT_EQ(html.find("style"), std::string::npos);
    // enCss writes display only for a hidden control, and none of those belongs on the first
    // screen.
    EXPECT_EQ(style.find("display"), std::string::npos);
    EXPECT_EQ(style.find('<'), std::string::npos);
}

TEST(PremierEcran, inTheSurfaceOrderWithinTheMainLandmark) {
    const std::string html = premierEcran();
    // find gives npos, the largest value, for a missing id. Each of these three positions stands
    // once on the left of a comparison below, so a missing control fails there instead of passing
    // as the last one.
    const auto welcome = html.find("id=\"welcome\"");
    const auto depart = html.find("id=\"depart\"");
    const auto quit = html.find("id=\"quit\"");
    EXPECT_LT(html.find("<main id=\"jeu\""), html.find("<h1"));
    EXPECT_LT(html.find("<h1 class=\"cache\">KORVELANE</h1>"), html.find("id=\"surface\""));
    EXPECT_LT(welcome, depart);
    EXPECT_LT(depart, quit);
    EXPECT_LT(quit, html.find("id=\"avis\""));
    EXPECT_NE(html.find("data-largeur=\"985\" data-hauteur=\"609\""), std::string::npos);
    // The notice starts hidden but already holds its text, directly after the tag.
    EXPECT_NE(html.find("<p id=\"avis\" class=\"avis\" hidden>" + std::string(avisTropPetit)),
              std::string::npos);
}

TEST(PremierEcran, givesTheFocusToTheStartButtonAlone) {
    const std::string html = premierEcran();
    const auto autofocus = html.find(" autofocus");
    ASSERT_NE(autofocus, std::string::npos);
    // Searching again one character past the first match shows that there is exactly one
    // autofocus; the next check ties it to the control named by focusAuDepart, and fails too if
    // that control is missing.
    EXPECT_EQ(html.find(" autofocus", autofocus + 1), std::string::npos);
    EXPECT_NE(baliseDe(html, jeu::nomControle(focusAuDepart)).find(" autofocus=\"\""),
              std::string::npos);
}

struct CasCouverture {
    const char* cas;
    jeu::Genre genre;
    jeu::Rectangle place;
    bool couvre;
};

class PeutCouvrirUneImage : public testing::TestWithParam<CasCouverture> {};

// A label on rows 100 to 122, far to the left of everything: only rows count.
TEST_P(PeutCouvrirUneImage, whereTheirRowsMeet) {
    const CasCouverture& c = GetParam();
    const jeu::Disposition etiquette{
        .controle = Controle::consigne, .genre = jeu::Genre::etiquette, .place = {0, 100, 50, 23}};
    // The label is in the list it is checked against, and its rows meet its own, so the false
    // cases also show that it does not count itself.
    const std::array controles{
        etiquette, jeu::Disposition{.controle = Controle::dg, .genre = c.genre, .place = c.place}};
    EXPECT_EQ(peutCouvrirUneImage(etiquette, controles), c.couvre);
}

// The label's rows end before 100 + 23 = 123. The image just above ends before 77 + 23 = 100 and
// the one just below starts at 123, so neither shares a row, while the disc, ending before 90 + 11
// = 101, shares row 100 alone. The button shares rows too, but its kind does not count.
INSTANTIATE_TEST_SUITE_P(
    Cas, PeutCouvrirUneImage,
    testing::Values(CasCouverture{"overlapping", jeu::Genre::image, {500, 110, 9, 41}, true},
                    CasCouverture{"the disc", jeu::Genre::forme, {500, 90, 25, 11}, true},
                    CasCouverture{"just above", jeu::Genre::image, {500, 77, 9, 23}, false},
                    CasCouverture{"just below", jeu::Genre::image, {500, 123, 9, 41}, false},
                    CasCouverture{"a button", jeu::Genre::bouton, {500, 100, 121, 33}, false}),
    [](const testing::TestParamInfo<CasCouverture>& i) {
        // GoogleTest takes only letters, digits and underscores in a case's name, so "just above"
        // becomes "just_above"; two cases must not end up with the same name.
        std::string nom = i.param.cas;
        std::replace(nom.begin(), nom.end(), ' ', '_');
        return nom;
    });

// The state given to elementDe and the exact HTML and CSS expected, so the order of attributes and
// properties counts as well.
struct CasElement {
    Controle controle;
    EtatDesControles etat;
    std::string html;
    std::string css;
};

class ElementDe : public testing::TestWithParam<CasElement> {};

TEST_P(ElementDe, writesTheControlAsTheGameMakesIt) {
    const CasElement& c = GetParam();
    const ElementDeControle e = elementDe(jeu::dispositionDe(c.controle), c.etat);
    EXPECT_EQ(enHtml(e), c.html);
    EXPECT_EQ(enCss(e), c.css);
}

// The left comes from the state; top, width and height, which the state does not give, come from
// the layout table. A score of 3 out of 10 fills the jar to 30%. A hidden control is still
// written, with display: none closing its rule, unlike on the first screen, which leaves it out.
INSTANTIATE_TEST_SUITE_P(
    ParGenre, ElementDe,
    testing::Values(
        CasElement{
            Controle::potard,
            {.gauche = 72, .visible = false, .potard = 451},
            "<input id=\"potard\" type=\"range\" min=\"0\" max=\"900\" step=\"1\" "
            "value=\"451\" aria-label=\"Position du point A\" data-bulle=\"Vous pouvez "
            "déplacer le curseur avec la souris (maintenez le clic gauche) ou avec les "
            "touches CTRL flèches droites et gauches.\">",
            "#potard { left: 72px; top: 400px; width: 913px; height: 24px; display: none; }"},
        CasElement{Controle::preciz,
                   {.gauche = 528, .visible = true, .disque = jeu::vert},
                   "<div id=\"preciz\" class=\"disque\" role=\"img\" aria-label=\"Précision : "
                   "assez précis\" "
                   "data-bulle=\"Quand le disque est vert, vous pouvez valider votre réponse\">"
                   "</div>",
                   "#preciz { left: 528px; top: 428px; width: 25px; height: 25px; "
                   "background-color: rgb(0, 255, 0); }"},
        CasElement{Controle::jarre,
                   {.gauche = 736, .visible = true, .jarre = 3},
                   "<div id=\"jarre\" class=\"jarre\" role=\"progressbar\" aria-valuemin=\"0\" "
                   "aria-valuemax=\"10\" aria-valuenow=\"3\" aria-label=\"Votre score\"><div>"
                   "</div></div>",
                   "#jarre { left: 736px; top: 120px; width: 153px; height: 169px; }\n"
                   "#jarre > div { height: 30%; }"},
        CasElement{Controle::consigne,
                   {.gauche = 56, .visible = true},
                   "<span id=\"consigne\" class=\"etiquette\">"
                   "Placez le point A de façon à ce que son abscisse soit :</span>",
                   "#consigne { left: 56px; top: 232px; }"},
        // Its rows meet the disc's.
        CasElement{Controle::Label1,
                   {.gauche = 440, .visible = true},
                   "<span id=\"Label1\" class=\"etiquette opaque\">Précision </span>",
                   "#Label1 { left: 440px; top: 428px; }"},
        CasElement{Controle::rep,
                   {.gauche = 456, .visible = false},
                   "<input id=\"rep\" type=\"text\" autocomplete=\"off\" spellcheck=\"false\" "
                   "autocapitalize=\"off\" autocorrect=\"off\" aria-label=\"Abscisse du point "
                   "A\">",
                   "#rep { left: 456px; top: 224px; width: 73px; height: 31px; display: none; }"},
        CasElement{Controle::pt,
                   {.gauche = 502, .visible = true},
                   "<div id=\"pt\" class=\"image\" role=\"img\" aria-label=\"Point A\"></div>",
                   "#pt { left: 502px; top: 343px; width: 25px; height: 57px; }"}));

TEST(EnHtml, escapesTextsAndAttributes) {
    // The ampersand has to be escaped before the other characters, or in one pass: done last, it
    // would turn &lt; into &amp;lt;. The left property stays out of the HTML, and with -1 as the
    // last field no inner div is written.
    const ElementDeControle e{"span", {{"id", "a\"b"}}, {{"left", "1px"}}, "x < y & z > t", -1};
    EXPECT_EQ(enHtml(e), "<span id=\"a&quot;b\">x &lt; y &amp; z &gt; t</span>");
}

} // namespace
