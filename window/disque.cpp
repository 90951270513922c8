// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The precision disc: its fill, outline and painting.

#include "disque.h"

#include "conversions.h"
#include "disposition.h"

#include <QPainter>

#include <algorithm>

namespace {

QString nomDuDisque(const QColor& couleur) {
    return enQString(jeu::nomDuDisque(versJeu(couleur)));
}

} // namespace

Disque::Disque(QColor couleur, QWidget* parent) : QWidget(parent), couleur_(couleur) {
    setAccessibleName(nomDuDisque(couleur_));
}

void Disque::colorer(QColor couleur) {
    if (couleur == couleur_) {
        return;
    }
    couleur_ = couleur;
    // Qt tells assistive tools that the name changed, so a screen reader that
    // watches the disc hears the new words.
    setAccessibleName(nomDuDisque(couleur_));
    update();
}

void Disque::entourer(QColor trait) {
    if (trait == trait_) {
        return;
    }
    trait_ = trait;
    update();
}

void Disque::cadrer(qreal echelle) {
    if (echelle == echelle_) {
        return;
    }
    echelle_ = echelle;
    update();
}

void Disque::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setBrush(couleur_);
    const int diametre = std::min(width(), height());
    if (echelle_ == 1) {
        peintre.setPen(QPen(trait_, 1));
        peintre.drawEllipse(0, 0, diametre - 1, diametre - 1);
        return;
    }
    // Grown, a one-pixel outline in steps would look thin and jagged beside the
    // smooth text around it.
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(trait_, echelle_));
    const qreal bord = echelle_ / 2;
    peintre.drawEllipse(QRectF(bord, bord, diametre - 2 * bord, diametre - 2 * bord));
}
