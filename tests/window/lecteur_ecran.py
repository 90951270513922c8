#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 KORVELANE contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears of the real program, read through the accessibility
bus (AT-SPI) as Orca reads it: the controls' roles, names and values at idle, then
a series started with "Nouvelle série", point A moved through the slider's value,
the disc's words and the event that tells of each change, and the gauge after a
right answer. Needs a session bus and an X server: lecteur_ecran.sh gives both.

Usage: lecteur_ecran.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The longest any one wait may take, in seconds: a slow machine takes longer,
# a broken program never gets there.
DELAI = 10

PRECIS = "Précision : assez précis"
IMPRECIS = "Précision : pas assez précis"

ACCUEIL = (
    "Bienvenue dans KORVELANE. Vous devez placer ou lire des nombres décimaux sur une "
    "droite graduée. Cliquez sur Nouvelle série. Vous aurez 10 nombres à placer ou à lire, "
    "chaque bonne réponse rapporte 1 point."
)

# The window's 24 controls: the name the game knows each by, its role as a
# screen reader says it, its name in a window just opened (None where the game
# rewrites it before the pupil can hear it), and its top-left corner in the
# window, which tells the rewritten labels apart. The window makes a control
# only when the game first uses it, so the bus lists those made so far.
CONTROLES = [
    ("dg", "image", "Droite graduée", (72, 344)),
    ("g01", "image", "Graduation -2", (110, 328)),
    ("g02", "image", "Graduation -1", (310, 328)),
    ("g03", "image", "Graduation 0", (510, 328)),
    ("g04", "image", "Graduation 1", (711, 328)),
    ("welcome", "label", ACCUEIL, (64, 8)),
    ("pt", "image", "Point A", (62, 343)),
    ("consigne", "label", None, (56, 232)),
    (
        "indic",
        "label",
        "(utilisez la barre de progression pour changer la position de A de droite à gauche)",
        (56, 584),
    ),
    ("absc", "label", None, (456, 232)),
    ("l01", "label", "0", (504, 296)),
    ("l02", "label", "1", (712, 296)),
    ("Label1", "label", "Précision ", (440, 428)),
    ("pt2", "image", "Bonne position du point A", (30, 343)),
    ("preciz", "image", None, (528, 428)),
    ("Label2", "label", "Votre score", (640, 264)),
    ("g05", "image", "Graduation 2", (910, 328)),
    ("depart", "push button", "Nouvelle série", (424, 112)),
    ("potard", "slider", "Position du point A", (72, 400)),
    ("valid", "push button", "Valider", (440, 472)),
    ("ok", "push button", "OK", (440, 472)),
    ("jarre", "progress bar", "Votre score", (736, 120)),
    ("quit", "push button", "Quitter", (784, 576)),
    ("rep", "text", "Abscisse du point A", (344, 224)),
]
PAR_NOM = {nom: (role, entendu, coin) for nom, role, entendu, coin in CONTROLES}

VISIBLES_AU_REPOS = {"welcome", "depart", "quit"}


class Echec(Exception):
    pass


def verifier(condition, message):
    if not condition:
        raise Echec(message)


def attendre(condition, quoi):
    """Polls until condition() gives a true value, handling the bus's events
    meanwhile, and gives that value; fails after DELAI seconds."""
    fin = time.monotonic() + DELAI
    contexte = GLib.MainContext.default()
    while True:
        while contexte.iteration(False):
            pass
        valeur = condition()
        if valeur:
            return valeur
        if time.monotonic() > fin:
            raise Echec(f"{quoi}: still not so after {DELAI} s")
        time.sleep(0.02)


def montre(objet):
    return objet.getState().contains(pyatspi.STATE_SHOWING)


def appuyer(bouton):
    action = bouton.queryAction()
    noms = [action.getName(i) for i in range(action.nActions)]
    verifier("Press" in noms, f"{bouton.name}: no Press action among {noms}")
    action.doAction(noms.index("Press"))


def valeur(objet):
    return objet.queryValue().currentValue


def texte_valeur(dixiemes):
    """The game's writing of a value in tenths: "-1,3", "0", "2"."""
    signe = "-" if dixiemes < 0 else ""
    entiers, dixieme = divmod(abs(dixiemes), 10)
    return f"{signe}{entiers}" + (f",{dixieme}" if dixieme else "")


def dixiemes_de(texte):
    signe = -1 if texte.startswith("-") else 1
    entiers, _, dixieme = texte.lstrip("-").partition(",")
    return signe * (int(entiers) * 10 + int(dixieme or 0))


class Partie:
    """The program seen from the bus: its controls by the game's names."""

    def __init__(self, programme):
        self.noms_entendus = []
        pyatspi.Registry.registerEventListener(
            self.nom_change, "object:property-change:accessible-name"
        )
        environnement = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environnement.pop("QT_QPA_PLATFORM", None)
        self.processus = subprocess.Popen([programme], env=environnement)
        self.application = None
        self.controles = {}

    def trouver(self):
        """Waits for the program on the bus and names its controls."""
        self.application = attendre(self.chercher_application, "the program on the bus")
        self.surface = attendre(
            lambda: self.chercher_surface(self.application), "the window's surface on the bus"
        )

    def nom_change(self, evenement):
        # Qt sends the object itself along, not its new name: ask it.
        self.noms_entendus.append(evenement.source.name)

    def chercher_application(self):
        bureau = pyatspi.Registry.getDesktop(0)
        for application in bureau:
            if application is not None and application.get_process_id() == self.processus.pid:
                return application
        return None

    @staticmethod
    def chercher_surface(objet):
        """The one element whose children are the window's controls: the parent of
        "Nouvelle série"."""
        for enfant in objet:
            if enfant is None:
                continue
            if enfant.getRoleName() == "push button" and enfant.name == "Nouvelle série":
                return objet
            trouve = Partie.chercher_surface(enfant)
            if trouve is not None:
                return trouve
        return None

    def coin(self, objet):
        x, y = objet.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        x0, y0 = self.surface.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
        return (x - x0, y - y0)

    def faits(self):
        """The controls made so far, by the game's names."""
        for enfant in self.surface:
            if enfant is not None and enfant not in self.controles.values():
                nom = self.reconnaitre(enfant)
                if nom is not None:
                    self.controles[nom] = enfant
        return self.controles

    def reconnaitre(self, objet):
        """A control's game name, from its role and its name; the two labels that
        the game rewrites, from their place while they show (a hidden control's
        place reads as the window's)."""
        role = objet.getRoleName()
        for nom, (role_attendu, entendu, coin) in PAR_NOM.items():
            if role != role_attendu:
                continue
            if nom == "preciz":
                if objet.name in (PRECIS, IMPRECIS):
                    return nom
            elif entendu is not None:
                if objet.name == entendu:
                    return nom
            elif montre(objet) and self.coin(objet) == coin:
                return nom
        return None

    def __getitem__(self, nom):
        return attendre(lambda: self.faits().get(nom), f"{nom} on the bus")

    def visibles(self):
        return {nom for nom, objet in self.faits().items() if montre(objet)}

    def fermer_le_message(self):
        """Dismisses the score message with its "OK" and waits for the idle window."""

        def bouton_ok():
            for fenetre in self.application:
                if fenetre is not None and fenetre.getRoleName() == "alert":
                    return pyatspi.findDescendant(
                        fenetre, lambda o: o.getRoleName() == "push button" and o.name == "OK"
                    )
            return None

        appuyer(attendre(bouton_ok, "the score message's OK"))
        attendre(lambda: "depart" in self.visibles(), "Nouvelle série shown after the message")

    def fermer(self):
        if self.processus.poll() is None:
            self.processus.kill()
        self.processus.wait()


def au_repos(partie):
    faits = partie.faits()
    verifier(
        set(faits) == VISIBLES_AU_REPOS and partie.surface.childCount == len(VISIBLES_AU_REPOS),
        f"made at idle: {sorted(faits)} of {partie.surface.childCount}, "
        f"not {sorted(VISIBLES_AU_REPOS)}",
    )
    verifier(
        partie.visibles() == VISIBLES_AU_REPOS,
        f"showing at idle: {sorted(partie.visibles())}, not {sorted(VISIBLES_AU_REPOS)}",
    )
    roles_et_noms(partie)


def roles_et_noms(partie):
    """Every control made so far says its role, and the name it has until the
    game rewrites it."""
    faits = partie.faits()
    verifier(
        len(faits) == partie.surface.childCount,
        f"{partie.surface.childCount} controls on the bus, {len(faits)} known: {sorted(faits)}",
    )
    for nom, objet in faits.items():
        role, entendu, _ = PAR_NOM[nom]
        lu = objet.getRoleName()
        verifier(lu == role, f"{nom}: role {lu!r}, not {role!r}")
        if entendu is not None:
            verifier(objet.name == entendu, f"{nom}: name {objet.name!r}, not {entendu!r}")
    if "preciz" in faits:
        verifier(faits["preciz"].name in (PRECIS, IMPRECIS), "the disc says neither of its words")


def placer_au_curseur(partie, position):
    """Moves point A as a screen reader user does, through the slider's value."""
    partie["potard"].queryValue().currentValue = position
    attendre(lambda: valeur(partie["potard"]) == position, f"the slider at {position}")


def disque_dit(partie, mots, position):
    attendre(lambda: partie["preciz"].name == mots, f"the disc at {position} saying {mots!r}")


def question_a_placer(partie):
    """Moves point A to an imprecise place, then onto the asked value, hearing
    the disc at each."""
    potard = partie["potard"].queryValue()
    verifier((potard.minimumValue, potard.maximumValue) == (0, 900), "the slider's range")
    verifier(valeur(partie["potard"]) == 0, "the slider does not start at 0")
    juste = 20 * dixiemes_de(partie["absc"].name) + 440

    placer_au_curseur(partie, juste + 5)
    disque_dit(partie, IMPRECIS, juste + 5)
    partie.noms_entendus.clear()
    placer_au_curseur(partie, juste + 1)
    disque_dit(partie, PRECIS, juste + 1)
    attendre(lambda: PRECIS in partie.noms_entendus, "the bus telling of the disc's new name")
    placer_au_curseur(partie, juste)
    disque_dit(partie, PRECIS, juste)


def question_a_lire(partie):
    """Reads point A's place against the line's and types its value."""
    x_point = partie["pt"].queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0]
    x_droite = partie["dg"].queryComponent().getPosition(pyatspi.DESKTOP_COORDS)[0]
    # Point A's left edge stands 20 × v + 430 pixels right of the line's.
    dixiemes, reste = divmod(x_point - x_droite - 430, 20)
    verifier(reste == 0, f"point A stands between two tenths ({x_point - x_droite})")
    partie["rep"].queryEditableText().setTextContents(texte_valeur(dixiemes))


def une_serie(partie):
    """Answers right until a place question has been heard; False when the series
    ended without one, ten read questions in a row (one chance in 1024)."""
    appuyer(partie["depart"])
    attendre(lambda: "valid" in partie.visibles(), "Valider shown after Nouvelle série")
    verifier("depart" not in partie.visibles(), "Nouvelle série still shown in a series")
    roles_et_noms(partie)
    jarre = partie["jarre"].queryValue()
    verifier(
        (jarre.currentValue, jarre.minimumValue, jarre.maximumValue) == (0, 0, 10),
        "the gauge does not read 0 out of 0..10",
    )

    for numero in range(1, 11):
        a_placer = "potard" in partie.visibles()
        verifier(
            a_placer != ("rep" in partie.visibles()),
            f"question {numero}: the slider and the answer box shown together or neither",
        )
        if a_placer:
            question_a_placer(partie)
        else:
            question_a_lire(partie)
        appuyer(partie["valid"])
        attendre(lambda: valeur(partie["jarre"]) == numero, f"the gauge at {numero}")
        if a_placer:
            return True
    partie.fermer_le_message()
    return False


def jouer(partie):
    au_repos(partie)
    for _ in range(3):
        if une_serie(partie):
            return
    raise Echec("three series of read questions only: no place question to hear the disc")


def main():
    partie = Partie(sys.argv[1])
    try:
        partie.trouver()
        jouer(partie)
        appuyer(partie["quit"])
        # Its exit code is bout_en_bout's to check, without the accessibility bridge.
        attendre(lambda: partie.processus.poll() is not None, "the program ended by Quitter")
    except Echec as echec:
        print(f"FAIL: {echec}", file=sys.stderr)
        return 1
    finally:
        partie.fermer()
    print("ok: roles, names, the slider, the disc's words and the gauge, as the bus reads them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
