// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's application as the window tests need it.

#pragma once

#include "application.h"

#include <chrono>

// The game's application as the window tests need it: headless unless told
// otherwise (also when ctest lists a program's cases at build time), set up as the
// program sets it up (its buttons' clock aside), and still running after a test closes its last
// window. Like the program's, it reads nothing of the command line, which is Qt Test's.
class ApplicationEssai {
public:
    ApplicationEssai(int& argc, char** argv);

    // The buttons' clock unless a test sets its own: the time it takes a pupil to
    // read each question passes between any two readings, so that no press of a
    // test that does not say when it comes is held back as too early.
    static std::chrono::milliseconds horlogeDUnEleveQuiLit();

private:
    static int& sansEcranParDefaut(int& argc);

    ApplicationJeu application_;
};

// main() for a Qt Test class that drives the game's window.
#define KORVELANE_QTEST_MAIN(Classe)                                                               \
    int main(int argc, char* argv[]) {                                                             \
        ApplicationEssai application(argc, argv);                                                  \
        Classe essai;                                                                              \
        return QTest::qExec(&essai, argc, argv);                                                   \
    }
