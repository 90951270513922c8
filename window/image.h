// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture control, drawn from the core's pictures.

#pragma once

#include "dessins.h"
#include "traits.h"

#include <QRect>
#include <QRgb>
#include <QWidget>

#include <map>

// One of the game's pictures at the top-left corner of its box, shrunk to it and
// drawn from the core's plan of its runs. One colour of it is left undrawn, so
// whatever lies behind the box shows through: white for a one-bit picture,
// otherwise the colour of its bottom-left pixel.
class Image : public QWidget {
    Q_OBJECT

public:
    Image(jeu::Dessin dessin, QWidget* parent);

    // Draws every pixel of each key colour in the colour it maps to. Each call
    // starts again from the picture's own colours, so an empty map brings them back.
    void recolorer(const std::map<QRgb, QRgb>& couleurs);
    // On a surface scaled by echelle, whose design's corner stands at origine,
    // the picture keeps place, its box in the design: it is shrunk to fit that
    // box, and each of its pixels spans echelle window pixels from its unrounded
    // place, wherever rounding has put the control. An empty place, at the
    // design's own scale, gives back the control's own box.
    void cadrer(qreal echelle, QRect place, QPoint origine);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QSize boiteDuDessin() const;
    // Plans the picture as it shows in its box.
    void afficher();

    jeu::Dessin dessin_;
    std::map<QRgb, QRgb> couleurs_;
    jeu::Plan plan_;
    qreal echelle_ = 1;
    // Empty at the surface's own scale, where the box is the control's.
    QRect place_;
    QPoint origine_;
};
