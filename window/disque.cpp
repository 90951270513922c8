#include "disque.h"

#include <QPainter>

Disque::Disque(QColor couleur, QWidget* parent) : QWidget(parent), couleur_(couleur) {}

void Disque::colorer(QColor couleur) {
    if (couleur == couleur_) {
        return;
    }
    couleur_ = couleur;
    update();
}

void Disque::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(couleur_);
    const int diametre = std::min(width(), height());
    peintre.drawEllipse(0, 0, diametre - 1, diametre - 1);
}
