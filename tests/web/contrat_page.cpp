// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window contract suite, and the page's own rules, run in a browser against
// the window over the DOM. The driver (contrat.mjs) reads the verdict from the console.

#include "bilan.h"
#include "contrat_fenetre.h"
#include "disposition.h"
#include "fenetre_page.h"
#include "titre_page.h"
#include "toile.h"
#include "touches_potard.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using emscripten::val;
using jeu::Controle;

namespace {

// A pupil who reads every message box and dismisses it with its "OK", a few
// milliseconds after it opens, while the test waits in the box.
EM_JS(void, installerLecteur, (), {
    Module['messagesLus'] = [];
    Module['titresLus'] = [];
    setInterval(
        function() {
            // One box at most is handled per tick. With none open the tick does nothing and the
            // next one looks again.
            var boite = document.querySelector('dialog[open]');
            if (boite) {
                // The text and the title are noted before the click, because the click dismisses
                // the box and they could no longer be found in the page.
                Module['messagesLus'].push(boite.querySelector('p').textContent);
                Module['titresLus'].push(boite.querySelector('.titre').textContent);
                boite.querySelector('button').click();
            }
        },
        5);
});

// Copies the whole list kept on the module. It is never emptied between tests, so a caller that
// wants its own messages must skip the earlier ones, as BancPage::messages() does.
std::vector<std::string> messagesLus() {
    std::vector<std::string> lus;
    const val tous = val::module_property("messagesLus");
    for (int i = 0; i < tous["length"].as<int>(); ++i) {
        lus.push_back(tous[i].as<std::string>());
    }
    return lus;
}

// Puts a real FenetrePage over the browser's document and gives the contract suite the pupil's
// side of it. Slider changes are logged by a callback, typed text goes straight into the edit box,
// and what is visible or written is read back from the DOM rather than asked of the window, so
// that the page itself is what gets judged.
class BancPage {
public:
    // The length of the shared message list is taken before the window is made: whatever is read
    // from then on belongs to this test. The slider's callback captures this, so a bench must stay
    // where it was built.
    BancPage()
        : premierMessage_(val::module_property("messagesLus")["length"].as<std::size_t>()),
          fm_(val::global("document"), "Essai",
              {{}, [this] { changements_.push_back(fm_.positionPotard()); }, {}, {}, {}}, {}) {}
    FenetrePage& fenetre() { return fm_; }
    // Read from the page as a pupil sees it, without making a control never used.
    static bool visible(Controle c) {
        // A control not yet made has no element, and counts as hidden.
        const val e = parSonNom(c);
        return !e.isNull() &&
               val::global("getComputedStyle")(e)["display"].as<std::string>() != "none";
    }
    static std::string texte(Controle c) {
        const val e = parSonNom(c);
        if (e.isNull()) {
            // The text a control will have once made comes from the layout table, so asking for it
            // early gives an answer without creating the element.
            return std::string(jeu::dispositionDe(c).texte);
        }
        // An input keeps what is typed in its value; its textContent would stay empty.
        return e[c == Controle::rep ? "value" : "textContent"].as<std::string>();
    }
    std::vector<int> changements() const { return changements_; }
    std::vector<std::string> messages() const {
        const std::vector<std::string> lus = messagesLus();
        // With three messages read by earlier tests, premierMessage_ is 3 and the copy starts at
        // the fourth.
        return {lus.begin() + static_cast<long>(premierMessage_), lus.end()};
    }
    // Both signs are needed: the window says it has ended, and the closing line really stands in
    // the surface.
    bool fermee() const {
        return fm_.terminee() &&
               !val::global("document").call<val>("querySelector", val("#surface .fin")).isNull();
    }
    // Setting value from code fires no input event, so this gives the box its content but not the
    // keystrokes.
    void taper(const std::string& s) { fm_.element(Controle::rep).set("value", s); }

private:
    // Only what the surface holds: after fermer() its controls are gone from it.
    static val parSonNom(Controle c) {
        // The child combinator matters: an element with the same id that is elsewhere in the page,
        // or deeper in the surface, does not count as the control.
        return val::global("document")
            .call<val>("querySelector", val("#surface > #" + std::string(jeu::nomControle(c))));
    }

    // Members are built in this order. The change log must exist before fm_, whose callback
    // appends to it, and must outlive it on the way down.
    std::size_t premierMessage_;
    std::vector<int> changements_;
    FenetrePage fm_;
};

} // namespace

// Runs each test of the shared contract once with BancPage as the window under test.
INSTANTIATE_TYPED_TEST_SUITE_P(Page, ContratFenetre, BancPage);

namespace {

// Fixture for the rules that belong to the page alone. Each test gets a fresh bench; fm refers
// into it, so banc has to be declared first.
class Page : public testing::Test {
protected:
    BancPage banc;
    FenetrePage& fm = banc.fenetre();

    // A key as the browser hands it to the slider; whether the page kept it for itself.
    bool touche(const char* type, const char* nom) {
        // dispatchEvent returns false once a listener has called preventDefault, hence the
        // negation: true means the page handled the key itself.
        return !toucheSur(fm.element(Controle::potard), type, nom);
    }

    static bool toucheSur(const val& cible, const char* type, const char* nom,
                          bool majuscule = false) {
        // The event must bubble to reach listeners placed on an ancestor, and must be cancelable
        // or preventDefault would have no effect and every key would look unhandled. An event made
        // by script does not trigger the browser's own Tab move, so any change of focus that
        // follows comes from the page's code.
        val options = val::object();
        options.set("key", val(nom));
        options.set("shiftKey", majuscule);
        options.set("bubbles", true);
        options.set("cancelable", true);
        val evenement = val::global("KeyboardEvent").new_(val(type), options);
        return cible.call<bool>("dispatchEvent", evenement);
    }

    static val actif() { return val::global("document")["activeElement"]; }
};

TEST(TitreDeLaPage, nomDuFichierOuDuDossier) {
    // The file name gives the title, cut at its first dot, unless it is an index page in either
    // case of letters, when the folder does. A name all in capitals keeps only its first one:
    // "/NOMBRES.V2.html" gives "Nombres". Percent escapes are decoded as UTF-8. A drive such as
    // "E:" is no folder name, and a file with nothing before its dot gives "index" even inside a
    // folder.
    const std::pair<const char*, const char*> cas[] = {
        {"/ecole/korvelane/index.html", "korvelane"},
        {"/ecole/korvelane/", "korvelane"},
        {"/ecole/KORVELANE/", "Korvelane"},
        {"/NOMBRES.V2.html", "Nombres"},
        {"/media/CLE/Jeux%20de%20maths/index.html", "Jeux de maths"},
        {"/media/cle/%C3%89l%C3%A8ves/index.html", "\u00c9l\u00e8ves"},
        {"/index.html", "index"},
        {"/", "index"},
        {"/a/b/jeu.html", "jeu"},
        {"/media/CLE/KORVELANE/INDEX.HTML", "Korvelane"},
        {"/media/cle/korvelane/Index.Htm", "korvelane"},
        {"/INDEX.HTML", "index"},
        {"/E:/index.html", "index"},
        {"/E:/", "index"},
        {"/E:/korvelane/index.html", "korvelane"},
        {"/ecole/.html", "index"},
        {"/.html", "index"},
    };
    for (auto [chemin, titre] : cas) {
        EXPECT_EQ(titreDeLaPage(chemin), titre) << chemin;
    }
}

TEST(TouchesDuPotard, pasEtBouts) {
    struct Cas {
        const char* touche;
        int depart;
        std::optional<int> attendu;
    };
    // Arrows move by 1 and page keys by 2, held within 0 to 900: PageDown at 899 would reach 901
    // and stops at 900. A key that moves nothing because the thumb is at its end still has a
    // result, unlike Tab or a letter, which the table does not know.
    const Cas cas[] = {
        {"ArrowLeft", 100, 99},     {"ArrowUp", 100, 99},     {"ArrowRight", 100, 101},
        {"ArrowDown", 100, 101},    {"PageUp", 100, 98},      {"PageDown", 100, 102},
        {"Home", 100, 0},           {"End", 100, 900},        {"ArrowLeft", 0, 0},
        {"PageDown", 899, 900},     {"Home", 900, 0},         {"End", 0, 900},
        {"Tab", 100, std::nullopt}, {"a", 100, std::nullopt},
    };
    for (const Cas& c : cas) {
        const auto t = std::find_if(touchesDuPotard.begin(), touchesDuPotard.end(),
                                    [&](const ToucheDuPotard& k) { return k.nom == c.touche; });
        // An absent key gives nullopt rather than the unchanged position, so "not a slider key"
        // and "already at the end" stay distinct.
        const std::optional<int> apres = t == touchesDuPotard.end()
                                             ? std::nullopt
                                             : std::optional(positionApresTouche(*t, c.depart));
        EXPECT_EQ(apres, c.attendu) << c.touche << " " << c.depart;
    }
}

// Every picture of the window, its runs laid back pixel by pixel, gives the picture
// as it shows, and no run goes on straight below another: each is stretched down
// as far as the rows repeat it. The tick, a bar, is one rectangle. The trace keeps
// the control's box, which the strokes may reach past the picture.
TEST(TraceDesImages, memesPixelsEnRectanglesAussiHautsQuIlsPeuvent) {
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.genre != jeu::Genre::image) {
            continue;
        }
        const jeu::Dessin dessin = jeu::dessinDe(d.motif);
        const jeu::Taille boite{d.place.largeur, d.place.hauteur};
        // The reference is built separately from the trace: the same drawing reduced to the size
        // at which it is shown in its box.
        const jeu::Dessin affiche =
            jeu::reduire(dessin, jeu::tailleAffichee(dessin.taille(), boite));
        const Trace trace = tracer(dessin, boite);
        const jeu::Plan& plan = trace.plan;
        const std::string nom(jeu::nomControle(d.controle));
        EXPECT_EQ(trace.largeur, boite.largeur) << nom;
        EXPECT_EQ(trace.hauteur, boite.hauteur) << nom;
        // These two stop the test on failure, because the loops below index both pictures with the
        // plan's size.
        ASSERT_EQ(plan.largeur, affiche.largeur()) << nom;
        ASSERT_EQ(plan.hauteur, affiche.hauteur()) << nom;
        // One cell per pixel, row after row: in a plan 10 wide, column 3 of row 2 is cell 23. A
        // cell left empty means that no run covers it, which stands for transparent.
        std::vector<std::optional<std::uint32_t>> pixels(
            static_cast<std::size_t>(plan.largeur * plan.hauteur));
        for (const jeu::Plan::Segment& s : plan.segments) {
            for (int ligne = s.ligne; ligne < s.ligne + s.lignes; ++ligne) {
                for (int colonne = s.debut; colonne < s.fin; ++colonne) {
                    auto& p = pixels[static_cast<std::size_t>(ligne * plan.largeur + colonne)];
                    // Runs may not overlap. Without this check a second run of the same colour
                    // over the first would go unnoticed, as the final pixels would be right.
                    EXPECT_FALSE(p) << nom << ": twice at " << colonne << ", " << ligne;
                    p = s.couleur;
                }
            }
            // A run with the same columns and colour that starts on the row just after this one
            // ends should have been part of it. For a run at row 4 that is 3 rows high, that is
            // row 7.
            const auto dessous = [&](const jeu::Plan::Segment& b) {
                return b.ligne == s.ligne + s.lignes && b.debut == s.debut && b.fin == s.fin &&
                       b.couleur == s.couleur;
            };
            EXPECT_TRUE(std::none_of(plan.segments.begin(), plan.segments.end(), dessous))
                << nom << ": the run at " << s.debut << ", " << s.ligne << " goes on below";
        }
        // Wrong pixels are counted and reported once per picture, instead of one failure for each
        // pixel.
        int fautes = 0;
        for (int ligne = 0; ligne < affiche.hauteur(); ++ligne) {
            for (int colonne = 0; colonne < affiche.largeur(); ++colonne) {
                const jeu::Couleur c = affiche.couleur(colonne, ligne);
                // The transparent colour must have been left out of the runs, so nothing is
                // expected there; other colours are compared in the form the plan holds them.
                const std::optional<std::uint32_t> attendue =
                    c == dessin.couleurTransparente() ? std::nullopt : std::optional(jeu::enRgb(c));
                fautes +=
                    pixels[static_cast<std::size_t>(ligne * plan.largeur + colonne)] != attendue;
            }
        }
        EXPECT_EQ(fautes, 0) << nom;
    }
    const jeu::Disposition& g = jeu::dispositionDe(Controle::g01);
    EXPECT_EQ(
        tracer(jeu::dessinDe(g.motif), {g.place.largeur, g.place.hauteur}).plan.segments.size(),
        1U);
}

TEST_F(Page, chaqueToucheSignaleEtLeRelachementUneFoisDePlus) {
    fm.montrer(Controle::potard, true);
    fm.element(Controle::potard).call<void>("focus");
    fm.placerPotard(100);
    // Taken after the move to 100, so that this move's own change is not among those compared.
    const auto avant = banc.changements().size();
    EXPECT_TRUE(touche("keydown", "ArrowRight"));
    EXPECT_EQ(fm.positionPotard(), 101);
    touche("keyup", "ArrowRight");
    fm.placerPotard(0);
    // At 0 the thumb cannot go further left, yet the key is still kept and still signals a change.
    EXPECT_TRUE(touche("keydown", "ArrowLeft"));
    touche("keyup", "ArrowLeft");
    // Tab must stay with the browser, or the pupil could not leave the slider with the keyboard.
    // It adds nothing to the changes either.
    EXPECT_FALSE(touche("keydown", "Tab"));
    const std::vector<int> tous = banc.changements();
    const std::vector<int> vus(tous.begin() + static_cast<long>(avant), tous.end());
    // Right, its release, the code's own move to 0, Left at 0 and its release.
    EXPECT_EQ(vus, (std::vector<int>{101, 101, 0, 0, 0}));
}

TEST_F(Page, cacherLeControleQuiALeFocusNeLeDonneANulAutre) {
    fm.element(Controle::depart).call<void>("focus");
    // Without the focus on the button to begin with, the check after hiding it would prove
    // nothing.
    ASSERT_TRUE(
        fm.element(Controle::depart).strictlyEquals(val::global("document")["activeElement"]));
    fm.montrer(Controle::depart, false);
    // The body is the active element when no control has the focus.
    EXPECT_TRUE(
        val::global("document")["activeElement"].strictlyEquals(val::global("document")["body"]));
}

// The browser would Tab on from where the hidden control stood; the page starts
// from the first visible control in tab order, or the last one with Shift.
TEST_F(Page, sansFocusTabVaAuPremierArretVisible) {
    const val document = val::global("document");
    for (Controle c : {Controle::potard, Controle::valid, Controle::quit, Controle::rep}) {
        fm.montrer(c, true);
    }
    fm.montrer(Controle::depart, false);
    // Focusing a control and then hiding it leaves the page without focus but with a remembered
    // place, the situation in which browser and page would differ.
    fm.element(Controle::valid).call<void>("focus");
    fm.montrer(Controle::valid, false);
    ASSERT_TRUE(actif().strictlyEquals(document["body"]));
    // A false result shows that the page cancelled the key, which keeps the browser from moving
    // the focus a second time.
    EXPECT_FALSE(toucheSur(document["body"], "keydown", "Tab"));
    EXPECT_TRUE(actif().strictlyEquals(fm.element(Controle::potard)));

    fm.montrer(Controle::potard, false);
    // With the slider now hidden too, the stops left are the edit box and "Quitter"; going
    // backwards, the edit box comes last.
    EXPECT_FALSE(toucheSur(document["body"], "keydown", "Tab", true));
    EXPECT_TRUE(actif().strictlyEquals(fm.element(Controle::rep)));

    // With a control focused, Tab is the browser's.
    EXPECT_TRUE(toucheSur(fm.element(Controle::rep), "keydown", "Tab"));
    // The focus has not moved: the page left the key alone, and a scripted key moves nothing by
    // itself.
    EXPECT_TRUE(actif().strictlyEquals(fm.element(Controle::rep)));
}

TEST_F(Page, lesEtiquettesSuiventLeurTexte) {
    fm.montrer(Controle::absc, true);
    // In the surface's own pixels, whatever the scale that fits it to the page.
    const auto largeur = [this] { return fm.element(Controle::absc)["offsetWidth"].as<double>(); };
    // Even when empty, a label keeps a few pixels of width. This is the base that the later widths
    // are compared with.
    const double vide = largeur();
    EXPECT_GT(vide, 2);
    EXPECT_LT(vide, 8);
    fm.ecrire(Controle::absc, "-1,8");
    EXPECT_GT(largeur(), vide + 15);
    fm.ecrire(Controle::absc, "");
    // Exact equality: the label must shrink back fully, not keep the width of its longest text.
    EXPECT_EQ(largeur(), vide);
    const val accueil = fm.element(Controle::welcome);
    // Long text is held to a maximum width and has to grow downwards instead, hence a least height
    // of 69 pixels.
    EXPECT_LE(accueil["offsetWidth"].as<double>(), 745);
    EXPECT_GE(accueil["offsetHeight"].as<double>(), 3 * 23);
}

// The surface's controls in the page's order, canvases left out.
std::vector<Controle> controlesDeLaSurface() {
    // querySelectorAll returns elements in document order, which is the order under test. Direct
    // children with an id are taken, and those whose id names no control are dropped below.
    const val enfants =
        val::global("document").call<val>("querySelectorAll", val("#surface > [id]"));
    std::vector<Controle> controles;
    for (int i = 0; i < enfants["length"].as<int>(); ++i) {
        const std::string id = enfants[i]["id"].as<std::string>();
        for (Controle c : jeu::tousLesControles) {
            if (jeu::nomControle(c) == id) {
                controles.push_back(c);
            }
        }
    }
    return controles;
}

TEST_F(Page, unControleFaitTardPrendSaPlaceDansLOrdreDeLaPage) {
    // A new page holds these three controls and creates the others when they are first needed.
    EXPECT_EQ(controlesDeLaSurface(),
              (std::vector<Controle>{Controle::welcome, Controle::depart, Controle::quit}));
    fm.montrer(Controle::valid, false);
    EXPECT_EQ(controlesDeLaSurface().size(), 3U) << "hiding a control never made makes nothing";
    // Made last to first: each must still land where the table puts it.
    for (auto d = jeu::disposition.rbegin(); d != jeu::disposition.rend(); ++d) {
        fm.montrer(d->controle, true);
    }
    // The expected order as a pair compared from the left. Controls that cannot take the focus get
    // -1 and come first, those with a tab order follow by that number, and focusable ones without
    // any get 1000 and come last. Equal ranks are settled by the control's index: (-1, 7) is
    // before (0, 2), which is before (1000, 1).
    const auto rang = [](Controle c) {
        const jeu::Disposition& d = jeu::dispositionDe(c);
        const bool fenetree = d.genre == jeu::Genre::bouton || d.genre == jeu::Genre::potard ||
                              d.genre == jeu::Genre::jauge || d.genre == jeu::Genre::saisie;
        const int tab = !fenetree ? -1 : d.ordreTab < 0 ? 1000 : d.ordreTab;
        return std::pair{tab, jeu::indice(c)};
    };
    const std::vector<Controle> ordre = controlesDeLaSurface();
    // Checked first, since a missing control would leave the rest in order and pass the loop.
    ASSERT_EQ(ordre.size(), jeu::tousLesControles.size());
    for (std::size_t i = 1; i < ordre.size(); ++i) {
        // Strictly less, so a control present twice fails as well as one out of place.
        EXPECT_LT(rang(ordre[i - 1]), rang(ordre[i]))
            << jeu::nomControle(ordre[i - 1]) << " before " << jeu::nomControle(ordre[i]);
    }
}

// A missing attribute gives "(none)", which a failure message can show and which differs from an
// attribute that is present but empty.
std::string attribut(const val& e, const char* nom) {
    const val a = e.call<val>("getAttribute", val(nom));
    return a.isNull() ? "(none)" : a.as<std::string>();
}

TEST_F(Page, chaqueControleANomPourLesOutilsDAccessibilite) {
    for (const jeu::Disposition& d : jeu::disposition) {
        if (!d.nomAccessible.empty()) {
            EXPECT_EQ(attribut(fm.element(d.controle), "aria-label"), d.nomAccessible)
                << jeu::nomControle(d.controle);
        }
    }
    const val disque = fm.element(Controle::preciz);
    EXPECT_EQ(attribut(disque, "role"), "img");
    // The disc starts red, and its name must say so before any colour has been set.
    EXPECT_EQ(attribut(disque, "aria-label"), jeu::nomDuDisque(jeu::rouge));
    fm.colorerDisque(jeu::vert);
    EXPECT_EQ(attribut(disque, "aria-label"), "Précision : assez précis");
    // Going back to red shows that the name follows each change of colour, not just the first.
    fm.colorerDisque(jeu::rouge);
    EXPECT_EQ(attribut(disque, "aria-label"), "Précision : pas assez précis");
}

TEST_F(Page, laBoiteEstTitreeDuTitreDeLApplication) {
    fm.message("Non, regardez...");
    // Equality with a single message also proves that the reader has been through this box, so the
    // last title noted is its own.
    ASSERT_EQ(banc.messages(), std::vector<std::string>{"Non, regardez..."});
    const val titres = val::module_property("titresLus");
    // Titles pile up over the whole run, like messages, so only the last entry concerns this test.
    EXPECT_EQ(titres[titres["length"].as<int>() - 1].as<std::string>(), "Essai");
    EXPECT_TRUE(val::global("document").call<val>("querySelector", val("dialog")).isNull())
        << "the box is gone once dismissed";
}

// The recap's table as the page holds it: each cell's text, row by row, the caption
// and the score line first; empty when there is none.
std::vector<std::vector<std::string>> tableDuBilan() {
    const val document = val::global("document");
    // Every table is read, not just the first: an old recap left beside the new one would add its
    // rows and be noticed.
    const val tables = document.call<val>("querySelectorAll", val("#bilan > table"));
    std::vector<std::vector<std::string>> lignes;
    for (int t = 0; t < tables["length"].as<int>(); ++t) {
        const val table = tables[t];
        lignes.push_back({table["caption"]["textContent"].as<std::string>(),
                          table["tFoot"]["textContent"].as<std::string>()});
        // The foot is left out because its score line is already in the first row.
        const val rangees = table.call<val>("querySelectorAll", val("thead tr, tbody tr"));
        for (int r = 0; r < rangees["length"].as<int>(); ++r) {
            std::vector<std::string> cellules;
            const val liste = rangees[r]["cells"];
            for (int c = 0; c < liste["length"].as<int>(); ++c) {
                cellules.push_back(liste[c]["textContent"].as<std::string>());
            }
            lignes.push_back(cellules);
        }
    }
    return lignes;
}

TEST_F(Page, leBilanEstUnTableauDeTexteJusquALaSerieSuivante) {
    jeu::Bilan bilan;
    // The first answer contains tags on purpose. It must come back letter for letter in the cell,
    // and leave no b element in the surface.
    bilan.noter(1, false, "1,2", "<b>1,2</b>", false);
    bilan.noter(2, true, "-0,3", "-0,3", true);
    fm.montrerBilan(bilan);
    // The score counts right answers against the ten of a full series, so one right out of the two
    // noted here reads "1 sur 10".
    const std::vector<std::vector<std::string>> attendu{
        {"Bilan de la série", "Score : 1 sur 10"},
        {"N°", "Question", "Nombre", "Réponse", "Résultat"},
        {"1", "lire", "1,2", "<b>1,2</b>", "Faux"},
        {"2", "placer", "-0,3", "-0,3", "Juste"},
    };
    EXPECT_EQ(tableDuBilan(), attendu);
    EXPECT_TRUE(val::global("document").call<val>("querySelector", val("#surface b")).isNull())
        << "an answer is text, never markup";

    // Another in its place; hiding anything but "Nouvelle série" leaves it.
    bilan.vider();
    bilan.noter(1, false, "0", "0", true);
    fm.montrerBilan(bilan);
    // Three rows are the caption with the score, the headings and one question. Had the former
    // recap stayed, there would be more. The test stops here otherwise, as the checks below start
    // from this table.
    ASSERT_EQ(tableDuBilan().size(), 3U);
    fm.montrer(Controle::welcome, false);
    fm.montrer(Controle::quit, false);
    EXPECT_EQ(tableDuBilan().size(), 3U);
    // Hiding this button marks the start of a series, and that alone takes the recap away.
    fm.montrer(Controle::depart, false);
    EXPECT_TRUE(tableDuBilan().empty()) << "the next series takes it away";

    fm.montrer(Controle::depart, true);
    // A recap is put back first, so that closing the window has something to remove.
    fm.montrerBilan(bilan);
    fm.fermer();
    EXPECT_TRUE(tableDuBilan().empty()) << "the farewell line alone";
}

TEST_F(Page, lAvisDesReglagesEstUneLigneDeTexteSeulement) {
    const val document = val::global("document");
    fm.signalerReglages("", "");
    EXPECT_TRUE(document.call<val>("getElementById", val("reglages")).isNull())
        << "nothing to say, nothing made";
    // The notice wins over the settings it leaves, and shows in a series too.
    fm.signalerReglages("Réglage ignoré : x=<img src=x>", "Réglages : Lire seulement");
    const val avis = document.call<val>("getElementById", val("reglages"));
    ASSERT_FALSE(avis.isNull());
    // The text reads exactly as given and the element has no children: the tag in it was never
    // parsed.
    EXPECT_EQ(avis["textContent"].as<std::string>(), "Réglage ignoré : x=<img src=x>");
    EXPECT_EQ(avis["childElementCount"].as<int>(), 0);
    EXPECT_FALSE(avis["hidden"].as<bool>()) << "placed at once";
    // Hiding the start button puts the page in a series, where a plain settings line would be
    // hidden.
    fm.montrer(Controle::depart, false);
    EXPECT_FALSE(avis["hidden"].as<bool>()) << "the notice stays in a series";
}

TEST_F(Page, laLigneDesReglagesSeMontreAuReposEtEnTeteDuBilan) {
    const val document = val::global("document");
    fm.signalerReglages("", "Réglages : <b>Lire</b> seulement");
    const val ligne = document.call<val>("getElementById", val("reglages"));
    ASSERT_FALSE(ligne.isNull());
    EXPECT_EQ(ligne["textContent"].as<std::string>(), "Réglages : <b>Lire</b> seulement");
    EXPECT_EQ(ligne["childElementCount"].as<int>(), 0);
    EXPECT_FALSE(ligne["hidden"].as<bool>()) << "at idle";
    // The same step as for the notice, with the opposite result: with no notice to give, the line
    // shows at idle only.
    fm.montrer(Controle::depart, false);
    EXPECT_TRUE(ligne["hidden"].as<bool>()) << "the series is the pupil's";

    jeu::Bilan bilan;
    bilan.noter(1, false, "1,2", "1,2", true);
    fm.montrer(Controle::depart, true);
    EXPECT_FALSE(ligne["hidden"].as<bool>()) << "back at idle";
    fm.montrerBilan(bilan);
    // The recap has its own heading that repeats the settings, beside the line shown at idle.
    const val entete = document.call<val>("querySelector", val("#bilan > .entete"));
    ASSERT_FALSE(entete.isNull());
    EXPECT_EQ(entete.call<val>("querySelector", val(".mots"))["textContent"].as<std::string>(),
              "Réglages : <b>Lire</b> seulement");
    EXPECT_TRUE(entete.call<val>("querySelector", val("b")).isNull()) << "text, never markup";
    const val champ = entete.call<val>("querySelector", val("label > input"));
    ASSERT_FALSE(champ.isNull());
    // An input contributes no text of its own, so the parent's text is the label's wording alone.
    EXPECT_EQ(champ["parentNode"]["textContent"].as<std::string>(), "Prénom");
    EXPECT_EQ(champ["value"].as<std::string>(), "");
    // With completion off, the browser is asked not to offer first names typed earlier by other
    // pupils on the same machine.
    EXPECT_EQ(champ["autocomplete"].as<std::string>(), "off");
}

} // namespace

int main(int argc, char** argv) {
    // Must come before any test: BancPage reads the length of the message list when built, and a
    // message box would wait for a click that nobody makes.
    installerLecteur();
    testing::InitGoogleTest(&argc, argv);
    const int resultat = RUN_ALL_TESTS();
    // The last line of the run carries the result, 0 when all tests pass, for the driver watching
    // the console. It is flushed at once so that it does not stay in the buffer.
    std::printf("KORVELANE-FIN %d\n", resultat);
    std::fflush(stdout);
    return resultat;
}
