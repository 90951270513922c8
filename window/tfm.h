// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's one window and the window operations the game drives it by.

#pragma once

#include "disposition.h"
#include "doigt.h"
#include "fenetre.h"
#include "jeu.h"
#include "lisibilite.h"
#include "placement.h"

#include <QMainWindow>

#include <array>

class Bouton;
class Bulles;
class Disque;
class Etiquette;
class Image;
class Potard;
class QLineEdit;
class QProgressBar;
class QScrollArea;
class QWidget;
class Surface;

// The game's one window: its 24 controls at their fixed places, and the window
// interface through which the game core drives them.
class Tfm : public QMainWindow, public jeu::Fenetre {
    Q_OBJECT
public:
    // titre captions the message boxes; horloge seeds the draw when the window is made.
    explicit Tfm(const QString& titre, jeu::Jeu::Horloge horloge = jeu::graineDuJour);
    ~Tfm() override;

    // A control reached through its name, as through a pointer. The window makes a
    // control that is hidden at start only when it is first used, so reaching a
    // member makes its control if need be.
    template <typename Widget> class Membre {
    public:
        Membre(const Tfm* fm, jeu::Controle c) : fm_(fm), c_(c) {}
        Widget* operator->() const { return get(); }
        operator Widget*() const { return get(); }

    private:
        Widget* get() const { return static_cast<Widget*>(fm_->controle(c_)); }

        const Tfm* fm_;
        jeu::Controle c_;
    };

    Membre<Image> dg{this, jeu::Controle::dg};
    Membre<Image> g01{this, jeu::Controle::g01};
    Membre<Image> g02{this, jeu::Controle::g02};
    Membre<Image> g03{this, jeu::Controle::g03};
    Membre<Image> g04{this, jeu::Controle::g04};
    Membre<Etiquette> welcome{this, jeu::Controle::welcome};
    Membre<Bouton> depart{this, jeu::Controle::depart};
    Membre<Potard> potard{this, jeu::Controle::potard};
    Membre<Image> pt{this, jeu::Controle::pt};
    Membre<Bouton> valid{this, jeu::Controle::valid};
    Membre<Bouton> ok{this, jeu::Controle::ok};
    Membre<Etiquette> consigne{this, jeu::Controle::consigne};
    Membre<Etiquette> indic{this, jeu::Controle::indic};
    Membre<Etiquette> absc{this, jeu::Controle::absc};
    Membre<Etiquette> l01{this, jeu::Controle::l01};
    Membre<Etiquette> l02{this, jeu::Controle::l02};
    Membre<Etiquette> Label1{this, jeu::Controle::Label1};
    Membre<Image> pt2{this, jeu::Controle::pt2};
    Membre<Disque> preciz{this, jeu::Controle::preciz};
    Membre<QProgressBar> jarre{this, jeu::Controle::jarre};
    Membre<Etiquette> Label2{this, jeu::Controle::Label2};
    Membre<Bouton> quit{this, jeu::Controle::quit};
    Membre<QLineEdit> rep{this, jeu::Controle::rep};
    Membre<Image> g05{this, jeu::Controle::g05};

    void departClick();
    void FormCreate();
    void potardChange();
    void validClick();
    void okClick();
    void quitClick();

    // Makes the control first if it has not been made yet.
    QWidget* controle(jeu::Controle c) const;
    const jeu::Jeu& partie() const { return jeu_; }
    // The scale of the surface, and where its design's top-left corner stands in
    // it: 1 and the origin unless the window is maximised or full screen on a
    // screen larger than the design.
    double echelle() const { return placement_.echelle(); }
    QPoint origine() const { return placement_.origine(); }

    void montrer(jeu::Controle c, bool visible) override;
    void placerGauche(jeu::Controle c, int gauche) override;
    int gauche(jeu::Controle c) const override;
    void ecrire(jeu::Controle c, std::string_view texte) override;
    std::string texteRep() const override;
    void placerPotard(int position) override;
    int positionPotard() const override;
    void colorerDisque(jeu::Couleur couleur) override;
    jeu::Couleur couleurDisque() const override;
    void placerJarre(int position) override;
    int positionJarre() const override;
    void message(std::string_view texte) override;
    void fermer() override;
    void retenirPressions(jeu::Controle bouton) override;

protected:
    bool event(QEvent* evenement) override;
    void changeEvent(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Makes a control as its line in the layout describes it.
    QWidget* creer(const jeu::Disposition& d);
    // What differs between the kinds of control.
    QWidget* creerControle(const jeu::Disposition& d);
    // Sets a control's place, at the left edge where the game last put it.
    void placer(const jeu::Disposition& d, QWidget* w);
    // Follows the client area after a resize or a change of state: where the
    // surface's fit has changed, every control is placed anew.
    void suivreLaZone();
    // Where a control made late goes among those already made.
    void ranger(const jeu::Disposition& d, QWidget* w);
    Encres encres() const;
    void encrer(const jeu::Disposition& d, QWidget* w, const Encres& encres);
    // The pictures' black and red in colours that stand out from the window's.
    void encrerDessins();

    QScrollArea* zone_;
    Surface* surface_;
    Placement placement_;
    Bulles* bulles_;
    BoutonsDuDoigt boutonsDuDoigt_;
    // Every control's left edge in design pixels, as the game last placed it.
    std::array<int, jeu::tousLesControles.size()> gauches_{};
    // Empty until the control is made.
    mutable std::array<QWidget*, jeu::tousLesControles.size()> controles_{};
    QString titre_;
    jeu::Jeu jeu_;
};
