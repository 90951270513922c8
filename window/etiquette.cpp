// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's label: its box following its text and the window's font, and holding its ink.

#include "etiquette.h"

#include "placement.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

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
    coupure_ = largeur;
    ajusterBoite();
}

void Etiquette::placer(QPoint coin, double densite) {
    coin_ = coin;
    densite_ = densite;
    ajusterBoite();
}

void Etiquette::changeEvent(QEvent* evenement) {
    QLabel::changeEvent(evenement);
    // The window's font grows and shrinks with its surface.
    if (evenement->type() == QEvent::FontChange) {
        ajusterBoite();
    }
}

// QLabel clips its text to the rectangle inside its margins, rounded onto the
// device, where the ink of a text drawn from its unrounded place may reach a
// device pixel further; the label's box, grown to hold that ink, clips it instead.
void Etiquette::paintEvent(QPaintEvent* /*evenement*/) {
    QPainter peintre(this);
    peintre.setPen(palette().color(foregroundRole()));
    const int drapeaux =
        Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | (wordWrap() ? Qt::TextWordWrap : 0);
    peintre.drawText(contentsRect(), drapeaux, text());
}

void Etiquette::ajusterBoite() {
    // An empty label keeps the width of one space, so that it never vanishes to nothing.
    const QString mesure = text().isEmpty() ? QStringLiteral(" ") : text();
    // Wrapped lines stay within their width; one line takes its advance.
    const QSize texte =
        coupure_ > 0 ? QSize(coupure_, 0)
                     : QSize(fontMetrics().horizontalAdvance(mesure), fontMetrics().height());
    const double avance = coupure_ > 0 ? coupure_ : QFontMetricsF(font()).horizontalAdvance(mesure);
    const QRect boite = boiteDEtiquette(coin_, texte, avance, densite_);
    // Qt's margins keep the text at its corner inside a box grown around it, and
    // wrap it within the same width.
    setContentsMargins(coin_.x() - boite.left(), coin_.y() - boite.top(),
                       boite.right() + 1 - coin_.x() - texte.width(), 0);
    const int hauteur = coupure_ > 0 ? heightForWidth(boite.width()) : boite.height();
    setGeometry(boite.left(), boite.top(), boite.width(), hauteur);
}
