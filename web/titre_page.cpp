// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "titre_page.h"

#include "titre_application.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// %C3%A9 back to é: folder names with accents or spaces reach the page encoded.
std::string decoder(std::string_view s) {
    std::string resultat;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() &&
            std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            resultat += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            resultat += s[i];
        }
    }
    return resultat;
}

} // namespace

std::string titreDeLaPage(std::string_view chemin) {
    std::vector<std::string_view> morceaux;
    std::size_t debut = 0;
    while (debut <= chemin.size()) {
        const std::size_t fin = std::min(chemin.find('/', debut), chemin.size());
        if (fin > debut) {
            morceaux.push_back(chemin.substr(debut, fin - debut));
        }
        debut = fin + 1;
    }
    // Reached as a folder ("…/korvelane/"), the last piece is already the folder.
    // At the root of a site there is no folder: the page is then "index".
    if (morceaux.size() > 1 && chemin.back() != '/' &&
        (morceaux.back() == "index.html" || morceaux.back() == "index.htm")) {
        morceaux.pop_back();
    }
    if (morceaux.empty()) {
        return "index";
    }
    return jeu::titreApplication(decoder(morceaux.back()));
}
