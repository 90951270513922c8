// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's application as the window tests set it up.

#include "application_essai.h"

#include "attente.h"
#include "bouton.h"

ApplicationEssai::ApplicationEssai(int& argc, char** argv)
    : application_(sansEcranParDefaut(argc), argv) {
    QApplication::setQuitOnLastWindowClosed(false);
    preparerApplication();
    Bouton::remplacerHorloge(horlogeDUnEleveQuiLit);
}

std::chrono::milliseconds ApplicationEssai::horlogeDUnEleveQuiLit() {
    static std::chrono::milliseconds maintenant{0};
    maintenant += jeu::attenteAvantPression;
    return maintenant;
}

// Runs before QApplication reads the platform.
int& ApplicationEssai::sansEcranParDefaut(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return argc;
}
