// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's message box: one text, one "OK", in the middle of the screen.

#include "boite_message.h"

#include "style.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace {

QMargins aLEchelle(const QMargins& marges, double echelle) {
    return {qRound(marges.left() * echelle), qRound(marges.top() * echelle),
            qRound(marges.right() * echelle), qRound(marges.bottom() * echelle)};
}

class BoiteMessage : public QMessageBox {
public:
    BoiteMessage(QWidget* fenetre, const QString& titre, const QString& texte, double echelle)
        : QMessageBox(QMessageBox::NoIcon, titre, texte, QMessageBox::NoButton, fenetre) {
        setTextFormat(Qt::PlainText);
        QPushButton* ok = addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        setDefaultButton(ok);
        setEscapeButton(ok);
        auto* grille = qobject_cast<QGridLayout*>(layout());
        if (grille == nullptr) {
            return;
        }
        // The title bar is the desktop's, and does not grow with the surface.
        const int largeurDuTitre = fontMetrics().horizontalAdvance(titre);
        if (echelle != 1) {
            grandir(*grille, *ok, echelle);
        }
        laisserPlaceAuTitre(*grille, largeurDuTitre);
    }

private:
    // On a scaled surface the box grows with the game's texts. Its text and its
    // button's caption follow its font; Qt takes its margins, its spacing, the
    // indent before its text and its button's least size from the style, in
    // fixed pixels, so each takes the scale here.
    void grandir(QGridLayout& grille, QPushButton& ok, double echelle) {
        const QSize bouton = ok.sizeHint();
        setFont(aLEchelle(font(), echelle));
        ok.setMinimumSize(qRound(bouton.width() * echelle), qRound(bouton.height() * echelle));
        grille.setContentsMargins(aLEchelle(grille.contentsMargins(), echelle));
        grille.setHorizontalSpacing(qRound(grille.horizontalSpacing() * echelle));
        grille.setVerticalSpacing(qRound(grille.verticalSpacing() * echelle));
        for (int i = 0; i < grille.count(); ++i) {
            if (QSpacerItem* retrait = grille.itemAt(i)->spacerItem()) {
                const QSize taille = retrait->sizeHint();
                retrait->changeSize(qRound(taille.width() * echelle),
                                    qRound(taille.height() * echelle),
                                    retrait->sizePolicy().horizontalPolicy(),
                                    retrait->sizePolicy().verticalPolicy());
            }
        }
        grille.invalidate();
    }

    // A short text makes a narrow box whose title bar cuts the title down to
    // "k… e"; the box widens until the title shows whole beside the bar's buttons.
    static void laisserPlaceAuTitre(QGridLayout& grille, int largeurDuTitre) {
        constexpr int placeDesBoutonsDuTitre = 120;
        grille.addItem(new QSpacerItem(largeurDuTitre + placeDesBoutonsDuTitre, 0,
                                       QSizePolicy::Minimum, QSizePolicy::Minimum),
                       grille.rowCount(), 0, 1, grille.columnCount());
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

void afficherMessage(QWidget* fenetre, const QString& titre, const QString& texte, double echelle) {
    BoiteMessage boite(fenetre, titre, texte, echelle);
    boite.exec();
}
