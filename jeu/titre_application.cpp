// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The title of the message boxes, from the program's or the folder's name.

#include "titre_application.h"

namespace jeu {

namespace {

// The length of the UTF-8 sequence that starts with this byte.
std::size_t longueurSequence(unsigned char octet) {
    if (octet >= 0xf0) {
        return 4;
    }
    if (octet >= 0xe0) {
        return 3;
    }
    if (octet >= 0xc0) {
        return 2;
    }
    return 1;
}

} // namespace

std::string titreApplication(std::string_view nomDeFichier) {
    std::string titre(nomDeFichier.substr(0, nomDeFichier.find('.')));
    std::size_t i = titre.empty() ? 0 : longueurSequence(static_cast<unsigned char>(titre[0]));
    for (; i < titre.size(); ++i) {
        const auto octet = static_cast<unsigned char>(titre[i]);
        if (octet >= 'A' && octet <= 'Z') {
            titre[i] = static_cast<char>(octet + ('a' - 'A'));
        } else if (octet == 0xc3 && i + 1 < titre.size()) {
            // À..Þ are C3 80..C3 9E, their lower case C3 A0..C3 BE; × (C3 97) has none.
            const auto suivant = static_cast<unsigned char>(titre[i + 1]);
            if (suivant >= 0x80 && suivant <= 0x9e && suivant != 0x97) {
                titre[i + 1] = static_cast<char>(suivant + 0x20);
            }
            ++i;
        }
    }
    return titre;
}

} // namespace jeu
