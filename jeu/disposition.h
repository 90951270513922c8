// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The layout table: every control's kind, place, texts and order.

#pragma once

#include "controle.h"
#include "dessins.h"

#include <array>
#include <cstdint>
#include <string_view>

// The window as both windows build it: every control's kind, place, texts and
// keyboard order, in the order the controls are created (and pictures and labels
// drawn, a later one over an earlier one). Places are pixels of the client area.
namespace jeu {

enum class Genre : std::uint8_t { image, etiquette, forme, bouton, potard, jauge, saisie };

enum class Motif : std::uint8_t { aucun, droite, trait, pointA, pointJuste };

// Its right and bottom edges excluded.
struct Rectangle {
    int gauche = 0;
    int haut = 0;
    int largeur = 0;
    int hauteur = 0;

    constexpr int droite() const { return gauche + largeur; }
    constexpr int bas() const { return haut + hauteur; }
    // Whether the two share a pixel.
    constexpr bool touche(const Rectangle& r) const {
        return gauche < r.droite() && r.gauche < droite() && haut < r.bas() && r.haut < bas();
    }
};

struct Disposition {
    Controle controle;
    Genre genre;
    Rectangle place;
    bool visibleAuDepart = false;
    // A label's or a button's caption, UTF-8.
    std::string_view texte = {};
    // Shown after the pointer rests on the control; empty for none.
    std::string_view bulle = {};
    // Position among the controls that take the keyboard focus; -1 for none.
    int ordreTab = -1;
    // What assistive tools say of a control that shows no text of its own.
    std::string_view nomAccessible = {};
    // A label that wraps its text within this width; 0 for one line.
    int coupure = 0;
    Motif motif = Motif::aucun;
};

inline constexpr std::string_view titreFenetre = "KORVELANE";

// What every control shows at its own size needs this much of the client area.
inline constexpr Taille tailleDuDessin{985, 609};

// The window's font, and the one it falls back to where the first is missing.
inline constexpr std::array<std::string_view, 2> famillesDePolice{"Comic Sans MS", "Comic Neue"};
inline constexpr int taillePolicePixels = 16;

inline constexpr std::array<Disposition, tousLesControles.size()> disposition{{
    {.controle = Controle::dg,
     .genre = Genre::image,
     .place = {72, 344, 905, 25},
     .nomAccessible = "Droite graduée",
     .motif = Motif::droite},
    {.controle = Controle::g01,
     .genre = Genre::image,
     .place = {110, 328, 9, 41},
     .nomAccessible = "Graduation -2",
     .motif = Motif::trait},
    {.controle = Controle::g02,
     .genre = Genre::image,
     .place = {310, 328, 9, 41},
     .nomAccessible = "Graduation -1",
     .motif = Motif::trait},
    {.controle = Controle::g03,
     .genre = Genre::image,
     .place = {510, 328, 9, 41},
     .nomAccessible = "Graduation 0",
     .motif = Motif::trait},
    // One pixel right of the mark of 1, where the other ticks stand on theirs.
    {.controle = Controle::g04,
     .genre = Genre::image,
     .place = {711, 328, 9, 41},
     .nomAccessible = "Graduation 1",
     .motif = Motif::trait},
    {.controle = Controle::welcome,
     .genre = Genre::etiquette,
     .place = {64, 8, 745, 69},
     .visibleAuDepart = true,
     .texte = "Bienvenue dans KORVELANE. Vous devez placer ou lire des nombres décimaux sur une "
              "droite graduée. Cliquez sur Nouvelle série. Vous aurez 10 nombres à placer ou à "
              "lire, chaque bonne réponse rapporte 1 point.",
     .coupure = 745},
    {.controle = Controle::pt,
     .genre = Genre::image,
     .place = {62, 343, 25, 57},
     .nomAccessible = "Point A",
     .motif = Motif::pointA},
    {.controle = Controle::consigne,
     .genre = Genre::etiquette,
     .place = {56, 232, 388, 23},
     .texte = "Placez le point A de façon à ce que son abscisse soit :"},
    {.controle = Controle::indic,
     .genre = Genre::etiquette,
     .place = {56, 584, 598, 23},
     .texte = "(utilisez la barre de progression pour changer la position de A de droite à "
              "gauche)"},
    {.controle = Controle::absc, .genre = Genre::etiquette, .place = {456, 232, 5, 23}},
    {.controle = Controle::l01,
     .genre = Genre::etiquette,
     .place = {504, 296, 10, 23},
     .texte = "0"},
    {.controle = Controle::l02,
     .genre = Genre::etiquette,
     .place = {712, 296, 7, 23},
     .texte = "1"},
    {.controle = Controle::Label1,
     .genre = Genre::etiquette,
     .place = {440, 428, 70, 23},
     .texte = "Précision "},
    {.controle = Controle::pt2,
     .genre = Genre::image,
     .place = {30, 343, 25, 57},
     .nomAccessible = "Bonne position du point A",
     .motif = Motif::pointJuste},
    {.controle = Controle::preciz,
     .genre = Genre::forme,
     .place = {528, 428, 25, 25},
     .bulle = "Quand le disque est vert, vous pouvez valider votre réponse"},
    {.controle = Controle::Label2,
     .genre = Genre::etiquette,
     .place = {640, 264, 85, 23},
     .texte = "Votre score"},
    {.controle = Controle::g05,
     .genre = Genre::image,
     .place = {910, 328, 9, 41},
     .nomAccessible = "Graduation 2",
     .motif = Motif::trait},
    {.controle = Controle::depart,
     .genre = Genre::bouton,
     .place = {424, 112, 121, 33},
     .visibleAuDepart = true,
     .texte = "Nouvelle série",
     .ordreTab = 0},
    {.controle = Controle::potard,
     .genre = Genre::potard,
     .place = {72, 400, 913, 9},
     .bulle = "Vous pouvez déplacer le curseur avec la souris (maintenez le clic gauche) ou avec "
              "les touches CTRL flèches droites et gauches.",
     .ordreTab = 1,
     .nomAccessible = "Position du point A"},
    {.controle = Controle::valid,
     .genre = Genre::bouton,
     .place = {440, 472, 113, 33},
     .texte = "Valider",
     .ordreTab = 2},
    {.controle = Controle::ok,
     .genre = Genre::bouton,
     .place = {440, 472, 113, 33},
     .texte = "OK",
     .ordreTab = 3},
    {.controle = Controle::jarre,
     .genre = Genre::jauge,
     .place = {736, 120, 153, 169},
     .nomAccessible = "Votre score"},
    {.controle = Controle::quit,
     .genre = Genre::bouton,
     .place = {784, 576, 121, 33},
     .visibleAuDepart = true,
     .texte = "Quitter",
     .ordreTab = 5},
    {.controle = Controle::rep,
     .genre = Genre::saisie,
     .place = {344, 224, 73, 31},
     .ordreTab = 6,
     .nomAccessible = "Abscisse du point A"},
}};

// Two buttons beside the disc that step point A for a finger, which cannot nudge
// the slider's thumb by one position: made only where the screen is touched,
// shown while the slider is, outside the tab order (the keyboard has the arrows).
// They lie in free space of the layout, under the slider and clear of
// "Précision ", the disc and "Valider", large enough for a finger at the page's
// lowest scale.
struct BoutonDuDoigt {
    std::string_view nom;
    Rectangle place;
    std::string_view texte;
    std::string_view nomAccessible;
    // Slider positions for one press: one step, as the arrow keys.
    int pas;
};

inline constexpr std::array<BoutonDuDoigt, 2> boutonsDuDoigt{{
    {"recul", {372, 428, 64, 64}, "◀", "Reculer le point A d'un cran", -1},
    {"avance", {557, 428, 64, 64}, "▶", "Avancer le point A d'un cran", 1},
}};

// The least side of a target that touch guidelines ask for, in CSS pixels.
inline constexpr int cibleTactileMinimale = 44;

// The control's line in the table above.
constexpr const Disposition& dispositionDe(Controle c) {
    for (const Disposition& d : disposition) {
        if (d.controle == c) {
            return d;
        }
    }
    return disposition.front();
}

// On a line other than the one as designed the game writes the labels, l01 for
// the tick g03 and l02 for g04: each then stands centred over its tick's ink,
// whatever the length of its value's writing. Design pixels from the left.
constexpr double milieuDuTraitEtiquete(Controle etiquette) {
    const Controle trait = etiquette == Controle::l01 ? Controle::g03 : Controle::g04;
    return dispositionDe(trait).place.gauche +
           (premiereColonneDuTrait + derniereColonneDuTrait + 1) / 2.0;
}

// What the disc's colour tells a pupil who cannot see it: green when point A
// stands close enough to a tenth for the answer to be judged. The disc says it
// as its name, for want of words of its own.
constexpr std::string_view nomDuDisque(Couleur couleur) {
    return couleur == vert ? "Précision : assez précis" : "Précision : pas assez précis";
}

// The picture an image control shows.
Dessin dessinDe(Motif motif);

} // namespace jeu
