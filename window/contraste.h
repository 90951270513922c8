// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How far apart two colours stand for the eye.

#pragma once

#include <QColor>

// How far apart two colours stand for the eye, as the Web Content Accessibility
// Guidelines measure it: from 1 (the same) to 21 (black on white). Texts want
// 4.5, the strokes of a picture 3.

// The light that the colour gives on a screen, from 0 (black) to 1 (white),
// each sRGB channel turned back into linear light first.
double luminanceRelative(const QColor& couleur);

// The lighter colour's luminance plus 0.05 over the darker's: the same whichever
// comes first.
double rapportDeContraste(const QColor& a, const QColor& b);

// Black or white, whichever stands further from the background. One of them
// always reaches 4.58, the square root of 21.
QColor extremeLePlusContraste(const QColor& fond);
