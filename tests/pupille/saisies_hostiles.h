// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Hostile answers for the answer box.

#pragma once

#include <array>
#include <string_view>

// Answers that a keyboard, a paste or a tired pupil can put into the answer box,
// in UTF-8. None of them is a value of the game: each must be an ordinary wrong
// answer, whatever the question. The judging compares bytes, so the ones that
// look like numbers to a person, or to a number parser, are the interesting ones.
struct SaisieHostile {
    std::string_view nom;
    std::string_view texte;
};

using namespace std::string_view_literals;

inline constexpr std::array saisiesHostiles{
    SaisieHostile{"vide", ""sv},
    SaisieHostile{"espace", " "sv},
    SaisieHostile{"espaces", "   "sv},
    SaisieHostile{"zero espace", "0 "sv},
    SaisieHostile{"espace zero", " 0"sv},
    SaisieHostile{"plus zero", "+0"sv},
    SaisieHostile{"moins zero", "-0"sv},
    SaisieHostile{"zero virgule zero", "0,0"sv},
    SaisieHostile{"deux zeros", "00"sv},
    SaisieHostile{"plus moins", "+-0,5"sv},
    SaisieHostile{"moins plus", "-+0,5"sv},
    SaisieHostile{"double plus", "++0,5"sv},
    SaisieHostile{"point", "0.5"sv},
    SaisieHostile{"virgule seule en tete", ",5"sv},
    SaisieHostile{"moins virgule", "-,5"sv},
    SaisieHostile{"zero final", "0,50"sv},
    SaisieHostile{"virgule finale", "0,"sv},
    SaisieHostile{"deux virgules", "0,,5"sv},
    SaisieHostile{"exposant", "5e-1"sv},
    SaisieHostile{"fraction", "1/2"sv},
    SaisieHostile{"hexadecimal", "0x0"sv},
    SaisieHostile{"infini", "inf"sv},
    SaisieHostile{"pas un nombre", "NaN"sv},
    SaisieHostile{"nul seul", "\0"sv},
    SaisieHostile{"zero puis nul", "0\0"sv},
    SaisieHostile{"nul puis zero", "\0"
                                   "0"sv},
    SaisieHostile{"tabulation", "0\t"sv},
    SaisieHostile{"retour a la ligne", "0\n"sv},
    SaisieHostile{"espace insecable", "0\u00a0"sv},
    SaisieHostile{"espace sans chasse", "\u200b0"sv},
    SaisieHostile{"droite a gauche", "\u202e5,0"sv},
    SaisieHostile{"marque droite a gauche", "\u200f0,5"sv},
    SaisieHostile{"accent combinant", "0\u0301,5"sv},
    SaisieHostile{"accents combinants", "0\u0301\u0308\u0327"sv},
    SaisieHostile{"pleine chasse", "\uff10\uff0c\uff15"sv},
    SaisieHostile{"zero pleine chasse", "\uff10"sv},
    SaisieHostile{"chiffres arabes", "\u0660\u066b\u0665"sv},
    SaisieHostile{"zero arabe", "\u0660"sv},
    SaisieHostile{"chiffres persans", "\u06f0,\u06f5"sv},
    SaisieHostile{"chiffres devanagari", "\u0966,\u096b"sv},
    SaisieHostile{"moins typographique", "\u22120,5"sv},
    SaisieHostile{"virgule arabe", "0\u060c5"sv},
    SaisieHostile{"emoji", "\U0001f600"sv},
    SaisieHostile{"emoji et nombre", "0,5\U0001f600"sv},
    SaisieHostile{"drapeau", "\U0001f1eb\U0001f1f7"sv},
    SaisieHostile{"chiffre encercle", "\u24ea"sv},
    SaisieHostile{"trait d'union insecable", "\u20110,5"sv},
    SaisieHostile{"lettre o", "O"sv},
    SaisieHostile{"mot", "zero"sv},
    SaisieHostile{"neufs", "99999999999999999999999999999999"sv},
};
