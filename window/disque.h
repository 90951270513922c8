// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The precision disc.

#pragma once

#include <QColor>
#include <QWidget>

// The precision disc: a circle filled with the colour it is given, outlined in
// black unless told otherwise. Screen readers hear its name, which says in words
// what the colour tells: "Précision : assez précis" when green.
class Disque : public QWidget {
    Q_OBJECT
public:
    Disque(QColor couleur, QWidget* parent);

    void colorer(QColor couleur);
    QColor couleur() const { return couleur_; }
    // The outline's colour; the fill is the game's and stays as given.
    void entourer(QColor trait);
    // On a scaled surface the outline grows with the disc.
    void cadrer(qreal echelle);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor couleur_;
    QColor trait_ = Qt::black;
    qreal echelle_ = 1;
};
