// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop program's entry: the application and its one window.

#include "application.h"
#include "tfm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ApplicationJeu application(argc, argv);
    // Ties the window to its menu entry, where the desktop asks (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.korvelane.Korvelane"));
    Tfm fm(preparerApplication());
    fm.showMaximized();
    QApplication::exec();
    // Nothing can fail that the pupil should hear about from the shell.
    return 0;
}
