// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The messages' title from the program file's path, whichever the separators.

#include "titre.h"

#include "titre_application.h"

QString titreApplication(const QString& cheminProgramme) {
    // Both separators count, so that a Windows path gives the same title.
    const qsizetype debut =
        std::max(cheminProgramme.lastIndexOf(u'/'), cheminProgramme.lastIndexOf(u'\\')) + 1;
    return QString::fromStdString(jeu::titreApplication(cheminProgramme.mid(debut).toStdString()));
}
