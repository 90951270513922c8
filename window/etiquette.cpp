// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's label: its box following its text and the window's font.

#include "etiquette.h"

#include <QEvent>

Etiquette::Etiquette(const QString& texte, QWidget* parent) : QLabel(texte, parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
    ajusterBoite();
}

void Etiquette::ecrireTexte(const QString& texte) {
    if (texte == text()) {
        return;
    }
    setText(texte);
    ajusterBoite();
}

void Etiquette::couperA(int largeur) {
    setWordWrap(true);
    resize(largeur, heightForWidth(largeur));
}

void Etiquette::changeEvent(QEvent* evenement) {
    QLabel::changeEvent(evenement);
    // The window's font grows and shrinks with its surface.
    if (evenement->type() == QEvent::FontChange) {
        ajusterBoite();
    }
}

void Etiquette::ajusterBoite() {
    if (wordWrap()) {
        resize(width(), heightForWidth(width()));
        return;
    }
    // An empty label keeps the width of one space, so that it never vanishes to nothing.
    const QString mesure = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(fontMetrics().horizontalAdvance(mesure), fontMetrics().height());
}
