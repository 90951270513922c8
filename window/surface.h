#pragma once

#include <QWidget>

// The window's client area, on which every control stands at its designed place.
// Its extent, the least size that the scroll area gives it before it shows
// scroll bars, is the bounding box of the visible controls from its origin, and
// follows them as they are shown, hidden, moved or resized.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface();

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void suivreLesControles();

    QSize etendue_;
};
