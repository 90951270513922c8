// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's QApplication, deaf to the command line, and its set-up.

#pragma once

#include <QApplication>
#include <QString>

#include <array>

// The game's QApplication. The game takes no command line, but Qt would read
// options of its own there (-reverse mirrors the slider against point A, -style,
// -stylesheet, -qwindowtitle...): it is handed the program's name alone.
// Environment variables such as QT_QPA_PLATFORM still act.
class ApplicationJeu {
public:
    // Keeps argv[0] alone, if there is one.
    ApplicationJeu(int argc, char* argv[]);

private:
    int argc_;
    std::array<char*, 2> argv_;
    QApplication application_;
};

// Sets up the running QApplication as the game needs it (style, hint timing,
// what screen readers are told, application icon) and gives the title that its
// messages carry.
QString preparerApplication();
