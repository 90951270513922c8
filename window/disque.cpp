#include "disque.h"

#include "couleur.h"

#include <QPainter>

namespace {

// What the colour tells the pupil who cannot see it: green when point A stands
// close enough to a tenth for the answer to be judged.
QString sens(const QColor& couleur) {
    const QColor vert(jeu::vert.rouge, jeu::vert.vert, jeu::vert.bleu);
    return couleur == vert ? QStringLiteral("assez précis") : QStringLiteral("pas assez précis");
}

} // namespace

Disque::Disque(QColor couleur, QWidget* parent) : QWidget(parent), couleur_(couleur) {
    setAccessibleDescription(sens(couleur_));
}

void Disque::colorer(QColor couleur) {
    if (couleur == couleur_) {
        return;
    }
    couleur_ = couleur;
    setAccessibleDescription(sens(couleur_));
    update();
}

void Disque::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setPen(QPen(Qt::black, 1));
    peintre.setBrush(couleur_);
    const int diametre = std::min(width(), height());
    peintre.drawEllipse(0, 0, diametre - 1, diametre - 1);
}
