// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's title: its file's or its folder's name, decoded, as the desktop names itself.

#include "titre_page.h"

#include "pourcents.h"
#include "titre_application.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

// School USB sticks are FAT, where INDEX.HTML and index.html are one file.
bool pageDuDossier(std::string_view nom) {
    std::string minuscules(nom);
    std::transform(minuscules.begin(), minuscules.end(), minuscules.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return minuscules == "index.html" || minuscules == "index.htm";
}

// The root of a Windows drive, as file:///E:/index.html gives it: no folder.
bool lecteur(std::string_view morceau) {
    return morceau.size() == 2 && morceau[1] == ':' &&
           std::isalpha(static_cast<unsigned char>(morceau[0]));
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
    if (!morceaux.empty() && chemin.back() != '/' && pageDuDossier(morceaux.back())) {
        morceaux.pop_back();
    }
    // At the root of a site or of a drive there is no folder, and a file named
    // ".html" has no name before its first dot: the page is then "index".
    const std::string titre = morceaux.empty() || (morceaux.size() == 1 && lecteur(morceaux[0]))
                                  ? std::string()
                                  : jeu::titreApplication(jeu::decoderPourcents(morceaux.back()));
    return titre.empty() ? "index" : titre;
}
