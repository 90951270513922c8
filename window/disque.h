#pragma once

#include <QColor>
#include <QWidget>

// The precision disc: a circle outlined in black, filled with the colour it is given.
class Disque : public QWidget {
    Q_OBJECT
public:
    Disque(QColor couleur, QWidget* parent);

    void colorer(QColor couleur);
    QColor couleur() const { return couleur_; }

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor couleur_;
};
