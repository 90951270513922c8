#pragma once

#include "fenetre.h"
#include "jeu.h"

#include <QMainWindow>

#include <array>

class Bouton;
class Disque;
class Etiquette;
class Image;
class Potard;
class QLineEdit;
class QProgressBar;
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

    Image* dg;
    Image* g01;
    Image* g02;
    Image* g03;
    Image* g04;
    Etiquette* welcome;
    Bouton* depart;
    Potard* potard;
    Image* pt;
    Bouton* valid;
    Bouton* ok;
    Etiquette* consigne;
    Etiquette* indic;
    Etiquette* absc;
    Etiquette* l01;
    Etiquette* l02;
    Etiquette* Label1;
    Image* pt2;
    Disque* preciz;
    QProgressBar* jarre;
    Etiquette* Label2;
    Bouton* quit;
    QLineEdit* rep;
    Image* g05;

    void departClick();
    void FormCreate();
    void potardChange();
    void validClick();
    void okClick();
    void quitClick();

    QWidget* controle(jeu::Controle c) const { return controles_[jeu::indice(c)]; }
    const jeu::Jeu& partie() const { return jeu_; }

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

private:
    void creerControles();
    void relierEvenements();

    Surface* surface_;
    std::array<QWidget*, jeu::tousLesControles.size()> controles_{};
    QString titre_;
    jeu::Jeu jeu_;
};
