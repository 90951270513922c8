#include "tfm.h"

#include "boite_message.h"
#include "bornes_restaurees.h"
#include "bouton.h"
#include "bulles.h"
#include "dessins.h"
#include "disque.h"
#include "etiquette.h"
#include "image.h"
#include "potard.h"
#include "surface.h"

#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollArea>

#include <algorithm>
#include <limits>

using jeu::Controle;

namespace {

// The slider may be taller than its designed 9 pixels for Qt to draw its ticks,
// but must stop short of "Précision " below it.
constexpr int hauteurMaxPotard = 28;

QFont policeDuJeu() {
    QFont police;
    police.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    police.setPixelSize(16);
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

template <typename Widget> Widget* place(Widget* w, int gauche, int haut) {
    w->move(gauche, haut);
    return w;
}

template <typename Widget>
Widget* place(Widget* w, int gauche, int haut, int largeur, int hauteur) {
    w->setGeometry(gauche, haut, largeur, hauteur);
    return w;
}

} // namespace

Tfm::Tfm(const QString& titre, jeu::Jeu::Horloge horloge)
    : titre_(titre), jeu_(*this, std::move(horloge)) {
    setWindowTitle(QStringLiteral("KORVELANE"));
    setWindowIcon(QPixmap::fromImage(dessins::iconeFenetre()));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setFont(policeDuJeu());

    // Scroll bars appear when the client area is smaller than the extent of the
    // visible controls; the controls keep their coordinates inside it.
    auto* zone = new QScrollArea(this);
    zone->setFrameShape(QFrame::NoFrame);
    zone->setFocusPolicy(Qt::NoFocus);
    zone->setWidgetResizable(true);
    surface_ = new Surface;
    zone->setWidget(surface_);
    setCentralWidget(zone);

    creerControles();
    relierEvenements();
    // Both owned by the window.
    new Bulles(this);
    new BornesRestaurees(this, QRect(102, -10, 865, 705));
    FormCreate();
}

Tfm::~Tfm() = default;

void Tfm::creerControles() {
    QWidget* s = surface_;
    dg = place(new Image(dessins::droite(), s), 72, 344, 905, 25);
    g01 = place(new Image(dessins::trait(), s), 110, 328, 9, 41);
    g02 = place(new Image(dessins::trait(), s), 310, 328, 9, 41);
    g03 = place(new Image(dessins::trait(), s), 510, 328, 9, 41);
    g04 = place(new Image(dessins::trait(), s), 711, 328, 9, 41);
    welcome = place(
        new Etiquette(QStringLiteral("Bienvenue dans KORVELANE. Vous devez placer ou lire des "
                                     "nombres décimaux sur une droite graduée. Cliquez sur "
                                     "Nouvelle série. Vous aurez 10 nombres à placer ou à lire, "
                                     "chaque bonne réponse rapporte 1 point."),
                      s),
        64, 8);
    welcome->couperA(745);
    pt = place(new Image(dessins::pointA(), s), 62, 343, 25, 57);
    consigne = place(
        new Etiquette(QStringLiteral("Placez le point A de façon à ce que son abscisse soit :"), s),
        56, 232);
    indic = place(new Etiquette(QStringLiteral("(utilisez la barre de progression pour changer la "
                                               "position de A de droite à gauche)"),
                                s),
                  56, 584);
    absc = place(new Etiquette(QString(), s), 456, 232);
    l01 = place(new Etiquette(QStringLiteral("0"), s), 504, 296);
    l02 = place(new Etiquette(QStringLiteral("1"), s), 712, 296);
    Label1 = place(new Etiquette(QStringLiteral("Précision "), s), 440, 428);
    pt2 = place(new Image(dessins::pointJuste(), s), 30, 343, 25, 57);
    preciz = place(new Disque(versQt(jeu::rouge), s), 528, 428, 25, 25);
    Label2 = place(new Etiquette(QStringLiteral("Votre score"), s), 640, 264);
    g05 = place(new Image(dessins::trait(), s), 910, 328, 9, 41);
    depart = place(new Bouton(QStringLiteral("Nouvelle série"), s), 424, 112, 121, 33);
    potard = new Potard(s);
    potard->setGeometry(72, 400, 913, std::min(potard->sizeHint().height(), hauteurMaxPotard));
    valid = place(new Bouton(QStringLiteral("Valider"), s), 440, 472, 113, 33);
    ok = place(new Bouton(QStringLiteral("OK"), s), 440, 472, 113, 33);
    jarre = place(new QProgressBar(s), 736, 120, 153, 169);
    quit = place(new Bouton(QStringLiteral("Quitter"), s), 784, 576, 121, 33);
    rep = place(new QLineEdit(s), 344, 224, 73, 31);

    // Each label number keeps a font of its own, equal to the window's.
    l01->setFont(policeDuJeu());
    l02->setFont(policeDuJeu());

    potard->setToolTip(QStringLiteral(
        "Vous pouvez déplacer le curseur avec la souris (maintenez le clic gauche) ou avec les "
        "touches CTRL flèches droites et gauches."));
    preciz->setToolTip(
        QStringLiteral("Quand le disque est vert, vous pouvez valider votre réponse"));
    for (QWidget* avecBulle : {static_cast<QWidget*>(potard), static_cast<QWidget*>(preciz)}) {
        avecBulle->setToolTipDuration(2500);
    }

    // What a screen reader says of the controls that show no text of their own;
    // the buttons and labels are read by their captions and texts.
    dg->setAccessibleName(QStringLiteral("Droite graduée"));
    const std::array graduations{g01, g02, g03, g04, g05};
    for (std::size_t i = 0; i < graduations.size(); ++i) {
        graduations[i]->setAccessibleName(
            QStringLiteral("Graduation %1").arg(static_cast<int>(i) - 2));
    }
    pt->setAccessibleName(QStringLiteral("Point A"));
    pt2->setAccessibleName(QStringLiteral("Bonne position du point A"));
    potard->setAccessibleName(QStringLiteral("Position du point A"));
    rep->setAccessibleName(QStringLiteral("Abscisse du point A"));
    jarre->setAccessibleName(QStringLiteral("Votre score"));
    preciz->setAccessibleName(QStringLiteral("Précision"));

    jarre->setOrientation(Qt::Vertical);
    jarre->setRange(0, 10);
    jarre->setValue(0);
    jarre->setTextVisible(false);
    jarre->setFocusPolicy(Qt::NoFocus);

    // The answer box has no length limit of its own: Qt's default would cut at 32767.
    rep->setMaxLength(std::numeric_limits<int>::max());

    controles_ = {dg,     g01,   g02,    g03,      g04,    welcome, depart, potard,
                  pt,     valid, ok,     consigne, indic,  absc,    l01,    l02,
                  Label1, pt2,   preciz, jarre,    Label2, quit,    rep,    g05};
    for (Controle c : jeu::tousLesControles) {
        controle(c)->setObjectName(QString::fromUtf8(jeu::nomControle(c)));
    }

    // Controls that are windows of their own lie above every picture and label.
    for (QWidget* w :
         std::initializer_list<QWidget*>{depart, potard, valid, ok, jarre, quit, rep}) {
        w->raise();
    }
    QWidget::setTabOrder(depart, potard);
    QWidget::setTabOrder(potard, valid);
    QWidget::setTabOrder(valid, ok);
    QWidget::setTabOrder(ok, quit);
    QWidget::setTabOrder(quit, rep);

    for (Controle c : jeu::tousLesControles) {
        if (c != Controle::welcome && c != Controle::depart && c != Controle::quit) {
            controle(c)->hide();
        }
    }
    depart->setFocus();
}

void Tfm::relierEvenements() {
    connect(depart, &QPushButton::clicked, this, &Tfm::departClick);
    connect(valid, &QPushButton::clicked, this, &Tfm::validClick);
    connect(ok, &QPushButton::clicked, this, &Tfm::okClick);
    connect(quit, &QPushButton::clicked, this, &Tfm::quitClick);
    connect(potard, &QSlider::valueChanged, this, &Tfm::potardChange);
    connect(potard, &Potard::pasSurPlace, this, &Tfm::potardChange);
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
        surface_->prendreLeFocus();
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
    const QString qtexte = QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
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
    afficherMessage(this, titre_,
                    QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size())));
}

void Tfm::fermer() {
    close();
}
