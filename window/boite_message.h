// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's modal message box.

#pragma once

#include <QString>

class QWidget;

// Shows one text with a single "OK" button, modal, and returns once the pupil has
// dismissed it by "OK", Space, Enter, Escape or the box's close button. Its text,
// button and margins grow by echelle, the scale of the window's surface.
void afficherMessage(QWidget* fenetre, const QString& titre, const QString& texte,
                     double echelle = 1);
