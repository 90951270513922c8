// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lecture_reglages.h"

#include "extrait.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace jeu {

namespace {

// A notice names a few items and stays one short line, whatever the link.
constexpr std::size_t itemsNommes = 3;
constexpr std::size_t caracteresParItem = 40;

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

// As a form sends it: "+" is a blank, "%" and two hex digits a byte; any other
// "%" stands for itself.
std::string decoder(std::string_view code) {
    std::string texte;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i] == '+') {
            texte += ' ';
        } else if (code[i] == '%' && i + 2 < code.size() && chiffreHexa(code[i + 1]) >= 0 &&
                   chiffreHexa(code[i + 2]) >= 0) {
            texte += static_cast<char>(chiffreHexa(code[i + 1]) * 16 + chiffreHexa(code[i + 2]));
            i += 2;
        } else {
            texte += code[i];
        }
    }
    return texte;
}

// One "nom=valeur" of the link, decoded.
struct Item {
    std::string nom;
    std::optional<std::string> valeur;
    // Its row in the table, if the name is a setting's.
    std::optional<std::size_t> rang;

    // As the link wrote it, for the notice.
    std::string texte() const { return valeur ? nom + "=" + *valeur : nom; }
};

std::optional<std::size_t> rangDuNom(std::string_view nom) {
    // Emscripten's library has no std::ranges::find.
    const auto r = std::find_if(tableReglages.begin(), tableReglages.end(),
                                [nom](const Reglage& reglage) { return reglage.nom == nom; });
    if (r == tableReglages.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(r - tableReglages.begin());
}

std::vector<Item> items(std::string_view recherche) {
    if (recherche.starts_with('?')) {
        recherche.remove_prefix(1);
    }
    std::vector<Item> lus;
    while (!recherche.empty()) {
        const std::size_t et = std::min(recherche.find('&'), recherche.size());
        const std::string_view brut = recherche.substr(0, et);
        recherche.remove_prefix(std::min(et + 1, recherche.size()));
        // "&&" and a closing "&" carry nothing.
        if (brut.empty()) {
            continue;
        }
        const std::size_t egal = brut.find('=');
        Item item{decoder(brut.substr(0, egal)), std::nullopt, std::nullopt};
        if (egal != std::string_view::npos) {
            item.valeur = decoder(brut.substr(egal + 1));
        }
        item.rang = rangDuNom(item.nom);
        lus.push_back(std::move(item));
    }
    return lus;
}

// The default's own name leaves the setting as it is.
bool retenir(const Reglage& reglage, Reglages& reglages, std::string_view valeur) {
    return (!reglage.valeurParDefaut.empty() && valeur == reglage.valeurParDefaut) ||
           reglage.retenir(reglages, valeur);
}

std::string texteAvis(const std::vector<std::string>& incompris) {
    if (incompris.empty()) {
        return {};
    }
    std::string avis = incompris.size() == 1 ? "Réglage non compris : " : "Réglages non compris : ";
    for (std::size_t k = 0; k < std::min(incompris.size(), itemsNommes); ++k) {
        avis += (k == 0 ? "" : ", ") + extrait(incompris[k], caracteresParItem);
    }
    if (incompris.size() > itemsNommes) {
        avis += ", …";
    }
    return avis;
}

} // namespace

LectureReglages lireReglages(std::string_view recherche) {
    const std::vector<Item> lus = items(recherche);
    std::array<std::size_t, tableReglages.size()> fois{};
    for (const Item& item : lus) {
        if (item.rang) {
            ++fois[*item.rang];
        }
    }
    LectureReglages lecture;
    std::vector<std::string> incompris;
    std::array<bool, tableReglages.size()> repeteSignale{};
    for (const Item& item : lus) {
        if (!item.rang) {
            incompris.push_back(item.texte());
        } else if (fois[*item.rang] > 1) {
            // Named once in the notice, where the link first gives it.
            if (!repeteSignale[*item.rang]) {
                repeteSignale[*item.rang] = true;
                incompris.push_back(item.nom + " (répété)");
            }
        } else if (!item.valeur ||
                   !retenir(tableReglages[*item.rang], lecture.reglages, *item.valeur)) {
            incompris.push_back(item.texte());
        }
    }
    lecture.avis = texteAvis(incompris);
    return lecture;
}

} // namespace jeu
