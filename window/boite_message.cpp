// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message box: one text, one "OK", in the middle of the screen.

#include "boite_message.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

class BoiteMessage : public QMessageBox {
public:
    BoiteMessage(QWidget* fenetre, const QString& titre, const QString& texte)
        : QMessageBox(QMessageBox::NoIcon, titre, texte, QMessageBox::NoButton, fenetre) {
        setTextFormat(Qt::PlainText);
        QPushButton* ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        setDefaultButton(ok);
        setEscapeButton(ok);
        laisserPlaceAuTitre(titre);
    }

private:
    // A short text makes a narrow box whose title bar cuts the title down to
    // "k… e"; the box widens until the title shows whole beside the bar's buttons.
    void laisserPlaceAuTitre(const QString& titre) {
        constexpr int placeDesBoutonsDuTitre = 120;
        auto* grille = qobject_cast<QGridLayout*>(layout());
        if (grille == nullptr) {
            return;
        }
        const int largeur = fontMetrics().horizontalAdvance(titre) + placeDesBoutonsDuTitre;
        grille->addItem(new QSpacerItem(largeur, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                        grille->rowCount(), 0, 1, grille->columnCount());
    }

protected:
    // Qt centres a dialog on its parent; the game's boxes stand in the middle of the screen.
    void showEvent(QShowEvent* evenement) override {
        QMessageBox::showEvent(evenement);
        const QWidget* parent = parentWidget();
        const QScreen* ecran = parent != nullptr ? parent->screen() : screen();
        move(ecran->geometry().center() - rect().center());
    }
};

} // namespace

void afficherMessage(QWidget* fenetre, const QString& titre, const QString& texte) {
    BoiteMessage boite(fenetre, titre, texte);
    boite.exec();
}
