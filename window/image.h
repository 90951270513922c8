// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture control and the size it shows at.

#pragma once

#include "traits.h"

#include <QImage>
#include <QSize>
#include <QWidget>

#include <map>

// The size at which a picture shows in a box: its own when it fits; otherwise
// shrunk to the box, keeping its proportions, each side rounded down. Never
// enlarged.
QSize tailleAffichee(QSize image, QSize boite);

// A picture at the top-left corner of its box. One colour of it is left undrawn,
// so whatever lies behind the box shows through: white for a one-bit picture,
// otherwise the colour of its bottom-left pixel.
class Image : public QWidget {
    Q_OBJECT

public:
    Image(QImage image, QWidget* parent);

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
    // Shrinks the recoloured picture to its box, as it shows.
    void afficher();

    QImage transparente_;
    QImage recoloree_;
    QImage affichee_;
    jeu::Plan plan_;
    qreal echelle_ = 1;
    // Empty at the surface's own scale, where the box is the control's.
    QRect place_;
    QPoint origine_;
};
