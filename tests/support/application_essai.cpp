// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application_essai.h"

ApplicationEssai::ApplicationEssai(int& argc, char** argv)
    : application_(sansEcranParDefaut(argc), argv) {
    QApplication::setQuitOnLastWindowClosed(false);
    preparerApplication();
}

// Runs before QApplication reads the platform.
int& ApplicationEssai::sansEcranParDefaut(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    return argc;
}
