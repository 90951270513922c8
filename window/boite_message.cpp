#include "boite_message.h"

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
