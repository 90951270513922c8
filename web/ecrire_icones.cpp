// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run by node at build time: writes the page's icons for a tablet's home screen,
// as PNG, from the application's 32-pixel icon that the desktop shows too, so that
// the folder keeps no picture file of its own.
//   node ecrire_icones.js FOLDER SIZE...
// Each icon goes to FOLDER/icone-SIZE.png.

#include "dessins.h"

#include <emscripten/em_js.h>
#include <emscripten/em_macros.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int coteDessin = 32;
// Far beyond what a home screen asks for; it only keeps a typing slip from filling the disk.
constexpr int coteMaximal = 1024;
// The page's grey: iOS shows a transparent margin as black.
constexpr jeu::Couleur fond{240, 240, 240};

// clang-format off
// JavaScript, which clang-format would break. Node's own zlib: the build needs no
// library of its own to write a PNG.
EM_JS(int, comprimer, (const std::uint8_t* brut, int taille, std::uint8_t* sortie, int capacite), {
    const comprime = require('zlib').deflateSync(HEAPU8.subarray(brut, brut + taille), { level: 9 });
    if (comprime.length > capacite) {
        return -1;
    }
    HEAPU8.set(comprime, sortie);
    return comprime.length;
});
// clang-format on

std::uint32_t crc32(const std::vector<std::uint8_t>& octets) {
    std::uint32_t crc = 0xffffffffu;
    for (const std::uint8_t octet : octets) {
        crc ^= octet;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

void ajouter32(std::vector<std::uint8_t>& octets, std::uint32_t valeur) {
    for (int decalage = 24; decalage >= 0; decalage -= 8) {
        octets.push_back(static_cast<std::uint8_t>(valeur >> decalage));
    }
}

void ajouterBloc(std::vector<std::uint8_t>& png, const char (&type)[5],
                 const std::vector<std::uint8_t>& corps) {
    ajouter32(png, static_cast<std::uint32_t>(corps.size()));
    std::vector<std::uint8_t> somme(type, type + 4);
    somme.insert(somme.end(), corps.begin(), corps.end());
    png.insert(png.end(), somme.begin(), somme.end());
    ajouter32(png, crc32(somme));
}

// What is left around the enlarged design (10 pixels a side at 180) is the page's grey.
std::vector<std::uint8_t> lignesAgrandies(const jeu::Dessin& dessin, int cote) {
    std::vector<std::uint8_t> lignes;
    lignes.reserve(static_cast<std::size_t>(cote * (3 * cote + 1)));
    for (int ligne = 0; ligne < cote; ++ligne) {
        lignes.push_back(0); // no filter
        for (int colonne = 0; colonne < cote; ++colonne) {
            const jeu::Couleur c = jeu::pixelAgrandi(dessin, cote, colonne, ligne).value_or(fond);
            lignes.insert(lignes.end(), {c.rouge, c.vert, c.bleu});
        }
    }
    return lignes;
}

// An opaque RGB PNG, 8 bits a channel.
bool ecrirePng(const std::string& chemin, int cote, const std::vector<std::uint8_t>& lignes) {
    std::vector<std::uint8_t> comprime(lignes.size() + lignes.size() / 1000 + 64);
    const int taille = comprimer(lignes.data(), static_cast<int>(lignes.size()), comprime.data(),
                                 static_cast<int>(comprime.size()));
    if (taille < 0) {
        return false;
    }
    comprime.resize(static_cast<std::size_t>(taille));

    std::vector<std::uint8_t> entete;
    ajouter32(entete, static_cast<std::uint32_t>(cote));
    ajouter32(entete, static_cast<std::uint32_t>(cote));
    // 8 bits, RGB, deflate, adaptive filtering, not interlaced.
    entete.insert(entete.end(), {8, 2, 0, 0, 0});

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    ajouterBloc(png, "IHDR", entete);
    ajouterBloc(png, "IDAT", comprime);
    ajouterBloc(png, "IEND", {});
    std::ofstream sortie(chemin, std::ios::binary);
    sortie.write(reinterpret_cast<const char*>(png.data()),
                 static_cast<std::streamsize>(png.size()));
    return sortie.good();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: ecrire_icones FOLDER SIZE...\n", stderr);
        return 2;
    }
    // Every size is checked before anything is written: a wrong list leaves no
    // half-made set of icons behind.
    std::vector<int> cotes;
    for (int i = 2; i < argc; ++i) {
        int cote = 0;
        const char* fin = argv[i] + std::strlen(argv[i]);
        const auto [reste, erreur] = std::from_chars(argv[i], fin, cote);
        if (erreur != std::errc{} || reste != fin || cote < coteDessin || cote > coteMaximal) {
            std::fprintf(stderr, "ecrire_icones: no %s-pixel icon: a size is from %d to %d\n",
                         argv[i], coteDessin, coteMaximal);
            return 2;
        }
        cotes.push_back(cote);
    }
    const jeu::Dessin dessin = jeu::dessins::iconeApplication();
    for (const int cote : cotes) {
        const std::string chemin = std::string(argv[1]) + "/icone-" + std::to_string(cote) + ".png";
        if (!ecrirePng(chemin, cote, lignesAgrandies(dessin, cote))) {
            std::fprintf(stderr, "ecrire_icones: cannot write %s\n", chemin.c_str());
            return 1;
        }
    }
    return 0;
}
