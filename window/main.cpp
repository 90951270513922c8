#include "application.h"
#include "tfm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Tfm fm(preparerApplication());
    fm.showMaximized();
    application.exec();
    // Nothing can fail that the pupil should hear about from the shell.
    return 0;
}
