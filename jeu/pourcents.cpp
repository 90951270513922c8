// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The one decoding of an address's escapes, for the page's link and its folder's name.

#include "pourcents.h"

#include <cstddef>

namespace jeu {

namespace {

int chiffreHexa(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

std::string decoderPourcents(std::string_view code) {
    std::string texte;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '%' && i + 2 < code.size() && chiffreHexa(code[i + 1]) >= 0 &&
            chiffreHexa(code[i + 2]) >= 0) {
            texte += static_cast<char>(chiffreHexa(code[i + 1]) * 16 + chiffreHexa(code[i + 2]));
            i += 2;
        } else {
            texte += code[i];
        }
    }
    return texte;
}

} // namespace jeu
