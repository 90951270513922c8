// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's controls and their names.

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace jeu {

// The window's controls, in the order in which the window class declares them.
enum class Controle : std::uint8_t {
    dg,
    g01,
    g02,
    g03,
    g04,
    welcome,
    depart,
    potard,
    pt,
    valid,
    ok,
    consigne,
    indic,
    absc,
    l01,
    l02,
    Label1,
    pt2,
    preciz,
    jarre,
    Label2,
    quit,
    rep,
    g05,
};

inline constexpr std::array<Controle, 24> tousLesControles{
    Controle::dg,      Controle::g01,      Controle::g02,    Controle::g03,    Controle::g04,
    Controle::welcome, Controle::depart,   Controle::potard, Controle::pt,     Controle::valid,
    Controle::ok,      Controle::consigne, Controle::indic,  Controle::absc,   Controle::l01,
    Controle::l02,     Controle::Label1,   Controle::pt2,    Controle::preciz, Controle::jarre,
    Controle::Label2,  Controle::quit,     Controle::rep,    Controle::g05,
};

constexpr std::size_t indice(Controle c) {
    return static_cast<std::size_t>(c);
}

std::string_view nomControle(Controle c);

} // namespace jeu
