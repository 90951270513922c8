// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's QApplication and its set-up: style, screen readers, icon and title.

#include "application.h"

#include "accessibilite.h"
#include "dessins_qt.h"
#include "style.h"
#include "titre.h"

#include <QApplication>
#include <QPixmap>

ApplicationJeu::ApplicationJeu(int argc, char* argv[])
    : argc_(argc > 0 ? 1 : 0), argv_{argc > 0 ? argv[0] : nullptr, nullptr},
      application_(argc_, argv_.data()) {}

QString preparerApplication() {
    QApplication::setStyle(new StyleJeu);
    installerAccessibilite();
    QApplication::setWindowIcon(QPixmap::fromImage(dessins::iconeApplication()));
    return titreApplication(QCoreApplication::applicationFilePath());
}
