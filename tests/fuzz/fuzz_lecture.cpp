// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the judging of a typed answer. The first byte is the value
// asked, in tenths, as a signed byte; the rest is the answer. An answer is right
// exactly when it is the value's writing, or "+" and the writing for a value above
// 0. The expected verdict is worked out here by reading the answer back, not by
// building the writing, so that the two sides cannot share a mistake.

#include "jugement.h"
#include "texte_valeur.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace {

struct Lecture {
    bool plus = false;
    bool moins = false;
    int dixiemes = 0;
};

// Reads "+"?, "-"?, a whole part without a leading zero, then "," and one digit
// other than 0 if there is a tenth; nothing else, not a blank.
std::optional<Lecture> lire(std::string_view t) {
    Lecture l;
    std::size_t i = 0;
    if (i < t.size() && t[i] == '+') {
        l.plus = true;
        ++i;
    }
    if (i < t.size() && t[i] == '-') {
        l.moins = true;
        ++i;
    }
    const std::size_t debut = i;
    int entier = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        // More than three digits cannot be a signed byte of tenths anyway.
        if (i - debut == 3) {
            return std::nullopt;
        }
        entier = entier * 10 + (t[i] - '0');
        ++i;
    }
    const std::size_t chiffres = i - debut;
    if (chiffres == 0 || (chiffres > 1 && t[debut] == '0')) {
        return std::nullopt;
    }
    int dixieme = 0;
    if (i < t.size()) {
        if (t.size() != i + 2 || t[i] != ',' || t[i + 1] < '1' || t[i + 1] > '9') {
            return std::nullopt;
        }
        dixieme = t[i + 1] - '0';
    }
    l.dixiemes = (l.moins ? -1 : 1) * (entier * 10 + dixieme);
    return l;
}

[[noreturn]] void faute(const char* quoi, int v, std::string_view texte) {
    std::fprintf(stderr, "%s: v=%d, text of %zu bytes: \"", quoi, v, texte.size());
    for (unsigned char c : texte) {
        std::fprintf(stderr, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
    }
    std::fprintf(stderr, "\"\n");
    std::abort();
}

// The writing of v: the sign only for a negative value, and the value back.
void verifierEcriture(std::int8_t v) {
    const std::string ecriture = jeu::texteValeur(v);
    const auto l = lire(ecriture);
    if (!l || l->plus || l->moins != (v < 0) || l->dixiemes != v) {
        faute("texteValeur is not the one writing of the value", v, ecriture);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::set<std::string> ecritures;
    for (int v = -128; v <= 127; ++v) {
        verifierEcriture(static_cast<std::int8_t>(v));
        ecritures.insert(jeu::texteValeur(static_cast<std::int8_t>(v)));
    }
    if (ecritures.size() != 256) {
        faute("two values share a writing", 0, {});
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    if (taille == 0) {
        return 0;
    }
    const auto v = static_cast<std::int8_t>(donnees[0]);
    const std::string_view reponse(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    verifierEcriture(v);

    const auto l = lire(reponse);
    const bool attendu = l && l->dixiemes == v && !(l->plus && l->moins) && (!l->moins || v < 0) &&
                         (!l->plus || v > 0);
    const std::string ecriture = jeu::texteValeur(v);
    const bool commeEcrit = reponse == ecriture || (v > 0 && reponse == "+" + ecriture);
    const bool accepte = jeu::lectureJuste(reponse, v);
    if (accepte != attendu) {
        faute(accepte ? "accepted, but not a writing of the value"
                      : "refused, but a writing of the value",
              v, reponse);
    }
    if (attendu != commeEcrit) {
        faute("the reading back and the writing disagree", v, reponse);
    }
    return 0;
}
