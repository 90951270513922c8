// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of a link's settings, and its one-line notice.

#include "lecture_reglages.h"

#include "extrait.h"
#include "pourcents.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace jeu {

namespace {

// A notice names a few items, each quoted no longer than this.
constexpr std::size_t itemsNommes = 3;
constexpr std::size_t caracteresParItem = 32;

// As a form sends it: "+" is a blank, read before the escapes, which may
// write a "+" of their own.
std::string decoder(std::string_view code) {
    std::string blancs(code);
    std::replace(blancs.begin(), blancs.end(), '+', ' ');
    return decoderPourcents(blancs);
}

// One "nom=valeur" of the link, decoded and without the blanks around either.
struct Item {
    std::string nom;
    std::optional<std::string> valeur;
    // Its row in the table, if the name is a setting's.
    std::optional<std::size_t> rang;

    // As the link wrote it, blanks around its words aside, for the notice.
    std::string texte() const { return valeur ? nom + "=" + *valeur : nom; }
};

// Blanks around a name or a value are a slip of the keyboard; a "/" or "." after
// the link's last word came with it from where it was pasted, and so may follow
// any value, since the link's end is where the last item ends. No seed, name or
// value ends with them, so nothing that could be understood is lost.
std::string rogner(std::string texte, bool enFin) {
    const std::size_t debut = std::min(texte.find_first_not_of(' '), texte.size());
    const std::size_t fin = texte.find_last_not_of(enFin ? " /." : " ");
    return fin == std::string::npos || fin < debut ? std::string()
                                                   : texte.substr(debut, fin + 1 - debut);
}

std::optional<std::size_t> rangDuNom(const std::string& nom) {
    const std::string replie = replier(nom);
    // Emscripten's library has no std::ranges::find.
    const auto r =
        std::find_if(tableReglages.begin(), tableReglages.end(),
                     [&replie](const Reglage& reglage) { return reglage.nom == replie; });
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
        const bool sansValeur = egal == std::string_view::npos;
        Item item{rogner(decoder(brut.substr(0, egal)), sansValeur), std::nullopt, std::nullopt};
        if (!sansValeur) {
            item.valeur = rogner(decoder(brut.substr(egal + 1)), true);
        } else if (item.nom.empty()) {
            // A "/" pasted after a closing "&" carries nothing either.
            continue;
        }
        item.rang = rangDuNom(item.nom);
        lus.push_back(std::move(item));
    }
    return lus;
}

// The default's own name leaves the setting as it is.
bool retenir(const Reglage& reglage, Reglages& reglages, const std::string& valeur) {
    const std::string replie = replier(valeur);
    return (!reglage.valeurParDefaut.empty() && replie == reglage.valeurParDefaut) ||
           reglage.retenir(reglages, replie);
}

// What the notice names, and what the game does instead where it knows.
struct Incompris {
    std::string texte;
    std::string_view ceQueFaitLeJeu;
};

// Characters, not bytes: what a reader counts on the line.
std::size_t caracteres(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The first item is always named, its quotation shortened to what the line leaves;
// a later one only whole, as extrait quotes it, else the notice ends with "…": no
// name is cut to make room for the next.
std::string texteAvis(const std::vector<Incompris>& incompris) {
    if (incompris.empty()) {
        return {};
    }
    std::string avis = incompris.size() == 1 ? "Réglage ignoré : " : "Réglages ignorés : ";
    const std::string_view suite = ", …";
    std::size_t k = 0;
    for (; k < std::min(incompris.size(), itemsNommes); ++k) {
        const Incompris& item = incompris[k];
        const std::string separateur = k == 0 ? "" : ", ";
        const std::string phrase =
            item.ceQueFaitLeJeu.empty() ? "" : " (" + std::string(item.ceQueFaitLeJeu) + ")";
        const std::size_t reserve = k + 1 < incompris.size() ? caracteres(suite) : 0;
        const std::size_t prises =
            caracteres(avis) + caracteres(separateur) + caracteres(phrase) + reserve;
        const std::size_t place = caracteresDeLAvis - std::min(prises, caracteresDeLAvis);
        const std::string entier = extrait(item.texte, caracteresParItem);
        if (k > 0 && caracteres(entier) > place) {
            break;
        }
        avis += separateur +
                extrait(item.texte, std::clamp<std::size_t>(place, 1, caracteresParItem)) + phrase;
    }
    if (k < incompris.size()) {
        avis += suite;
    }
    return avis;
}

} // namespace

std::string replier(std::string_view texte) {
    // Each accented letter as UTF-8 writes it, capitals and small, and its base.
    struct Pli {
        std::string_view accentuee;
        char base;
    };
    static constexpr Pli plis[] = {
        {"à", 'a'}, {"â", 'a'}, {"ä", 'a'}, {"À", 'a'}, {"Â", 'a'}, {"Ä", 'a'},
        {"ç", 'c'}, {"Ç", 'c'}, {"é", 'e'}, {"è", 'e'}, {"ê", 'e'}, {"ë", 'e'},
        {"É", 'e'}, {"È", 'e'}, {"Ê", 'e'}, {"Ë", 'e'}, {"î", 'i'}, {"ï", 'i'},
        {"Î", 'i'}, {"Ï", 'i'}, {"ô", 'o'}, {"ö", 'o'}, {"Ô", 'o'}, {"Ö", 'o'},
        {"ù", 'u'}, {"û", 'u'}, {"ü", 'u'}, {"Ù", 'u'}, {"Û", 'u'}, {"Ü", 'u'},
    };
    // A keyboard or a system that writes the accent as a mark after its letter:
    // grave, acute, circumflex, diaeresis, cedilla.
    static constexpr std::string_view marques[] = {"\u0300", "\u0301", "\u0302", "\u0308",
                                                   "\u0327"};
    std::string replie;
    for (std::size_t i = 0; i < texte.size();) {
        const std::string_view reste = texte.substr(i);
        const auto pli = std::find_if(std::begin(plis), std::end(plis), [reste](const Pli& p) {
            return reste.starts_with(p.accentuee);
        });
        const auto marque =
            std::find_if(std::begin(marques), std::end(marques),
                         [reste](std::string_view m) { return reste.starts_with(m); });
        if (pli != std::end(plis)) {
            replie += pli->base;
            i += pli->accentuee.size();
        } else if (marque != std::end(marques)) {
            i += marque->size();
        } else {
            const char c = texte[i++];
            replie += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return replie;
}

LectureReglages lireReglages(std::string_view recherche) {
    const std::vector<Item> lus = items(recherche);
    std::array<std::size_t, tableReglages.size()> fois{};
    for (const Item& item : lus) {
        if (item.rang) {
            ++fois[*item.rang];
        }
    }
    LectureReglages lecture;
    std::vector<Incompris> incompris;
    std::array<bool, tableReglages.size()> repeteSignale{};
    for (const Item& item : lus) {
        if (!item.rang) {
            incompris.push_back({item.texte(), {}});
            continue;
        }
        const Reglage& reglage = tableReglages[*item.rang];
        if (fois[*item.rang] > 1) {
            // Named once in the notice, where the link first gives it, in the table's
            // writing since the link may write it differently each time.
            if (!repeteSignale[*item.rang]) {
                repeteSignale[*item.rang] = true;
                incompris.push_back({std::string(reglage.nom) + " répété", reglage.ceQueFaitLeJeu});
            }
        } else if (!item.valeur || !retenir(reglage, lecture.reglages, *item.valeur)) {
            incompris.push_back({item.texte(), reglage.ceQueFaitLeJeu});
        }
    }
    lecture.avis = texteAvis(incompris);
    return lecture;
}

} // namespace jeu
