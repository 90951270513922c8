// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's label.

#pragma once

#include <QLabel>

// A label that fills its box with the window's background before drawing its
// text, and whose box follows its text while keeping its left edge and top.
class Etiquette : public QLabel {
    Q_OBJECT
public:
    Etiquette(const QString& texte, QWidget* parent);

    void ecrireTexte(const QString& texte);
    // Wraps at word boundaries within this width; the height follows the lines.
    void couperA(int largeur);

protected:
    void changeEvent(QEvent* evenement) override;

private:
    void ajusterBoite();
};
