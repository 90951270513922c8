#include "tfm.h"

#include "boite_message.h"
#include "bouton.h"
#include "dessins_qt.h"
#include "disposition.h"
#include "disque.h"
#include "etiquette.h"
#include "image.h"
#include "potard.h"

#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>

#include <algorithm>
#include <limits>
#include <vector>

using jeu::Controle;

namespace {

// The slider may be taller than its designed 9 pixels for Qt to draw its ticks,
// but must stop short of "Précision " below it.
constexpr int hauteurMaxPotard = 28;

QString enQString(std::string_view texte) {
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

QFont policeDuJeu() {
    QFont police;
    QStringList familles;
    for (std::string_view famille : jeu::famillesDePolice) {
        familles.append(enQString(famille));
    }
    police.setFamilies(familles);
    police.setPixelSize(jeu::taillePolicePixels);
    police.setWeight(QFont::Normal);
    police.setItalic(false);
    police.setUnderline(false);
    return police;
}

QColor versQt(jeu::Couleur c) {
    return {c.rouge, c.vert, c.bleu};
}

jeu::Couleur versJeu(const QColor& c) {
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

} // namespace

Tfm::Tfm(const QString& titre, jeu::Jeu::Horloge horloge)
    : titre_(titre), jeu_(*this, std::move(horloge)) {
    setWindowTitle(enQString(jeu::titreFenetre));
    setWindowIcon(QPixmap::fromImage(dessins::iconeFenetre()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFont(policeDuJeu());

    // Scroll bars appear when the client area is smaller than the drawing; the
    // controls keep their coordinates inside it.
    auto* zone = new QScrollArea(this);
    zone->setFrameShape(QFrame::NoFrame);
    zone->setFocusPolicy(Qt::NoFocus);
    zone->setWidgetResizable(true);
    surface_ = new QWidget;
    surface_->setMinimumSize(jeu::tailleDuDessin.largeur, jeu::tailleDuDessin.hauteur);
    surface_->setAutoFillBackground(true);
    zone->setWidget(surface_);
    setCentralWidget(zone);

    creerControles();
    relierEvenements();
    move(102, -10);
    resize(865, 705);
    FormCreate();
}

Tfm::~Tfm() = default;

QWidget* Tfm::creerControle(const jeu::Disposition& d) {
    const QString texte = enQString(d.texte);
    const jeu::Rectangle& r = d.place;
    QWidget* w = nullptr;
    switch (d.genre) {
    case jeu::Genre::image:
        w = new Image(dessins::versQImage(jeu::dessinDe(d.motif)), surface_);
        break;
    case jeu::Genre::etiquette: {
        // A label's box follows its text: only its corner is placed.
        auto* etiquette = new Etiquette(texte, surface_);
        etiquette->move(r.gauche, r.haut);
        if (d.coupure > 0) {
            etiquette->couperA(d.coupure);
        }
        return etiquette;
    }
    case jeu::Genre::forme:
        w = new Disque(versQt(jeu::rouge), surface_);
        break;
    case jeu::Genre::bouton:
        w = new Bouton(texte, surface_);
        break;
    case jeu::Genre::potard: {
        auto* curseur = new Potard(surface_);
        curseur->setGeometry(r.gauche, r.haut, r.largeur,
                             std::min(curseur->sizeHint().height(), hauteurMaxPotard));
        return curseur;
    }
    case jeu::Genre::jauge:
        w = new QProgressBar(surface_);
        break;
    case jeu::Genre::saisie:
        w = new QLineEdit(surface_);
        break;
    }
    w->setGeometry(r.gauche, r.haut, r.largeur, r.hauteur);
    return w;
}

void Tfm::creerControles() {
    for (const jeu::Disposition& d : jeu::disposition) {
        QWidget* w = creerControle(d);
        w->setObjectName(enQString(jeu::nomControle(d.controle)));
        if (!d.bulle.empty()) {
            w->setToolTip(enQString(d.bulle));
            w->setToolTipDuration(2500);
        }
        // What a screen reader says of the controls that show no text of their own;
        // the buttons and labels are read by their captions and texts.
        if (!d.nomAccessible.empty()) {
            w->setAccessibleName(enQString(d.nomAccessible));
        }
        controles_[jeu::indice(d.controle)] = w;
    }
    nommerControles();

    // Each label number keeps a font of its own, equal to the window's.
    l01->setFont(policeDuJeu());
    l02->setFont(policeDuJeu());

    jarre->setOrientation(Qt::Vertical);
    jarre->setRange(0, 10);
    jarre->setValue(0);
    jarre->setTextVisible(false);
    jarre->setFocusPolicy(Qt::NoFocus);

    // The answer box has no length limit of its own: Qt's default would cut at 32767.
    rep->setMaxLength(std::numeric_limits<int>::max());

    // Controls that are windows of their own lie above every picture and label.
    for (QWidget* w :
         std::initializer_list<QWidget*>{depart, potard, valid, ok, jarre, quit, rep}) {
        w->raise();
    }
    ordonnerTabulation();

    for (const jeu::Disposition& d : jeu::disposition) {
        if (!d.visibleAuDepart) {
            controle(d.controle)->hide();
        }
    }
    depart->setFocus();
}

void Tfm::nommerControles() {
    const auto de = [this]<typename Widget>(Controle c, Widget*& membre) {
        membre = static_cast<Widget*>(controle(c));
    };
    de(Controle::dg, dg);
    de(Controle::g01, g01);
    de(Controle::g02, g02);
    de(Controle::g03, g03);
    de(Controle::g04, g04);
    de(Controle::welcome, welcome);
    de(Controle::depart, depart);
    de(Controle::potard, potard);
    de(Controle::pt, pt);
    de(Controle::valid, valid);
    de(Controle::ok, ok);
    de(Controle::consigne, consigne);
    de(Controle::indic, indic);
    de(Controle::absc, absc);
    de(Controle::l01, l01);
    de(Controle::l02, l02);
    de(Controle::Label1, Label1);
    de(Controle::pt2, pt2);
    de(Controle::preciz, preciz);
    de(Controle::jarre, jarre);
    de(Controle::Label2, Label2);
    de(Controle::quit, quit);
    de(Controle::rep, rep);
    de(Controle::g05, g05);
}

void Tfm::ordonnerTabulation() {
    std::vector<const jeu::Disposition*> arrets;
    for (const jeu::Disposition& d : jeu::disposition) {
        if (d.ordreTab >= 0) {
            arrets.push_back(&d);
        }
    }
    std::ranges::sort(arrets, {}, &jeu::Disposition::ordreTab);
    for (std::size_t i = 1; i < arrets.size(); ++i) {
        QWidget::setTabOrder(controle(arrets[i - 1]->controle), controle(arrets[i]->controle));
    }
}

void Tfm::relierEvenements() {
    connect(depart, &QPushButton::clicked, this, &Tfm::departClick);
    connect(valid, &QPushButton::clicked, this, &Tfm::validClick);
    connect(ok, &QPushButton::clicked, this, &Tfm::okClick);
    connect(quit, &QPushButton::clicked, this, &Tfm::quitClick);
    connect(potard, &QSlider::valueChanged, this, &Tfm::potardChange);
    connect(potard, &Potard::actionTerminee, this, &Tfm::potardChange);
}

void Tfm::departClick() {
    jeu_.departClick();
}
void Tfm::FormCreate() {
    jeu_.FormCreate();
}
void Tfm::potardChange() {
    jeu_.potardChange();
}
void Tfm::validClick() {
    jeu_.validClick();
}
void Tfm::okClick() {
    jeu_.okClick();
}
void Tfm::quitClick() {
    jeu_.quitClick();
}

void Tfm::montrer(Controle c, bool visible) {
    QWidget* w = controle(c);
    if (w->isHidden() != visible) {
        return;
    }
    // Qt would hand the focus on to the next control; the game leaves it with the
    // window until the pupil clicks a control or presses Tab. Asked of the window
    // rather than of the control: just after a message box the window is not
    // active yet, and would give the focus to the next control ("OK", "Quitter")
    // once active again.
    if (!visible && w == focusWidget()) {
        surface_->setFocus();
    }
    w->setVisible(visible);
}

void Tfm::placerGauche(Controle c, int gauche) {
    QWidget* w = controle(c);
    w->move(gauche, w->y());
}

int Tfm::gauche(Controle c) const {
    return controle(c)->x();
}

void Tfm::ecrire(Controle c, std::string_view texte) {
    const QString qtexte = enQString(texte);
    if (c == Controle::rep) {
        if (rep->text() != qtexte) {
            rep->setText(qtexte);
        }
        return;
    }
    static_cast<Etiquette*>(controle(c))->ecrireTexte(qtexte);
}

std::string Tfm::texteRep() const {
    return rep->text().toStdString();
}

void Tfm::placerPotard(int position) {
    potard->setValue(position);
}

int Tfm::positionPotard() const {
    return potard->value();
}

void Tfm::colorerDisque(jeu::Couleur couleur) {
    preciz->colorer(versQt(couleur));
}

jeu::Couleur Tfm::couleurDisque() const {
    return versJeu(preciz->couleur());
}

void Tfm::placerJarre(int position) {
    // QProgressBar ignores a value outside its range; the gauge keeps it within.
    jarre->setValue(std::clamp(position, jarre->minimum(), jarre->maximum()));
}

int Tfm::positionJarre() const {
    return jarre->value();
}

void Tfm::message(std::string_view texte) {
    afficherMessage(this, titre_, enQString(texte));
}

void Tfm::fermer() {
    close();
}
