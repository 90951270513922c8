// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's label.

#pragma once

#include <QLabel>

// A label that fills its box with the window's background before drawing its
// text, and whose box follows its text while the text keeps its left edge and
// top. On a dense screen the box holds every device pixel of the text's ink,
// a pixel wider than the text if need be.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    Etiquette(const QString& texte, QWidget* parent);

    void ecrireTexte(const QString& texte);
    // Wraps at word boundaries within this width; the height follows the lines.
    void couperA(int largeur);
    // The text's corner, on a screen of densite device pixels per window pixel.
    void placer(QPoint coin, double densite);

protected:
    void changeEvent(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;

private:
    void ajusterBoite();

    QPoint coin_;
    double densite_ = 1;
    // The width that the text wraps within; 0 for one line.
    int coupure_ = 0;
};
