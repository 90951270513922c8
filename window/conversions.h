// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's texts and colours as Qt takes them, and back.

#pragma once

#include "couleur.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <string_view>

inline QString enQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

inline QColor versQt(jeu::Couleur c) {
    return {c.rouge, c.vert, c.bleu};
}

inline jeu::Couleur versJeu(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}
