// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The safe, short quotation of any bytes on one line.

#include "extrait.h"

#include <optional>
#include <vector>

namespace jeu {

namespace {

constexpr char32_t remplacement = U'\uFFFD';

// How a character of two, three or four bytes opens, and the least character
// that needs that many: fewer bytes would do for a smaller one.
struct Forme {
    unsigned char masque;
    unsigned char tete;
    std::size_t longueur;
    char32_t minimum;
};
constexpr Forme formes[] = {
    {0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};

// The character of the whole bytes, if they make one.
std::optional<char32_t> decoder(std::string_view octets, const Forme& forme) {
    char32_t c = static_cast<unsigned char>(octets[0]) & ~forme.masque;
    for (std::size_t k = 1; k < forme.longueur; ++k) {
        const auto suite = static_cast<unsigned char>(octets[k]);
        if ((suite & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (suite & 0x3F);
    }
    // Overlong writings, surrogates and what lies beyond Unicode are no characters.
    if (c < forme.minimum || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        return std::nullopt;
    }
    return c;
}

// The character that starts at octets[i], moving i past it; a byte that starts
// no well-formed character is replaced on its own.
char32_t lireCaractere(std::string_view octets, std::size_t& i) {
    const auto premier = static_cast<unsigned char>(octets[i]);
    if (premier < 0x80) {
        ++i;
        return premier;
    }
    for (const Forme& forme : formes) {
        if ((premier & forme.masque) == forme.tete && octets.size() - i >= forme.longueur) {
            const std::optional<char32_t> c = decoder(octets.substr(i, forme.longueur), forme);
            i += c ? forme.longueur : 1;
            return c.value_or(remplacement);
        }
    }
    ++i;
    return remplacement;
}

// Characters that would break the line, hide or reorder what follows.
bool estControle(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

void ecrireUtf8(char32_t c, std::string& texte) {
    if (c < 0x80) {
        texte += static_cast<char>(c);
    } else if (c < 0x800) {
        texte += static_cast<char>(0xC0 | (c >> 6));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        texte += static_cast<char>(0xE0 | (c >> 12));
        texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        texte += static_cast<char>(0xF0 | (c >> 18));
        texte += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        texte += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        texte += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string extrait(std::string_view octets, std::size_t caracteres) {
    // One character more than kept tells whether the text goes on.
    std::vector<char32_t> lus;
    for (std::size_t i = 0; i < octets.size() && lus.size() <= caracteres;) {
        const char32_t c = lireCaractere(octets, i);
        lus.push_back(estControle(c) ? remplacement : c);
    }
    if (lus.size() > caracteres) {
        lus.resize(caracteres - 1);
        lus.push_back(U'…');
    }
    std::string texte;
    for (char32_t c : lus) {
        ecrireUtf8(c, texte);
    }
    return texte;
}

} // namespace jeu
