// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's pictures as Qt images.

#pragma once

#include "dessins.h"

#include <QImage>

// The game's pictures as Qt images, in the depth they are described in: one bit
// per pixel for the line, the tick and point A, 16 colours for the rest. The
// window draws its pictures from the core's plans; only the icons go to Qt whole.
namespace dessins {

QImage versQImage(const jeu::Dessin& dessin);

inline QImage iconeFenetre() {
    return versQImage(jeu::dessins::iconeFenetre());
}
inline QImage iconeApplication() {
    return versQImage(jeu::dessins::iconeApplication());
}

} // namespace dessins
