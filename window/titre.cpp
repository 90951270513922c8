#include "titre.h"

QString titreApplication(const QString& cheminProgramme) {
    // Both separators count, so that a Windows path gives the same title.
    const qsizetype debut =
        std::max(cheminProgramme.lastIndexOf(u'/'), cheminProgramme.lastIndexOf(u'\\')) + 1;
    QString nom = cheminProgramme.mid(debut);
    nom.truncate(nom.indexOf(u'.') < 0 ? nom.size() : nom.indexOf(u'.'));
    return nom.left(1) + nom.mid(1).toLower();
}
