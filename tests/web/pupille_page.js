// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The random pupil's inside: loaded into the game's page by pupille.mjs, it draws
// the gestures from a seeded generator, plays most of them as DOM events
// dispatched from inside the page (untrusted: the browser's own default actions,
// such as Tab moving the focus or the range input following the mouse, do not
// happen), hands the others to the driver to play as real input events, and checks
// the game's rules after every gesture and in every message box, under the settings
// that the driver put in the page's link: the kinds and values of the questions, and
// the recap of each series, which it expects from what it played.
/* exported pupille */
'use strict';

window.pupille = (() => {
  const droite = ['dg', 'g01', 'g02', 'g03', 'g04', 'g05', 'l01', 'l02', 'Label2', 'jarre', 'consigne', 'absc', 'quit'];
  const curseur = ['potard', 'pt', 'preciz', 'Label1', 'indic'];
  const phases = {
    accueil: ['welcome', 'depart', 'quit'],
    placer: [...droite, ...curseur, 'valid'],
    lire: [...droite, 'valid', 'rep', 'pt'],
    correctionPlacer: [...droite, ...curseur, 'ok', 'pt2'],
    correctionLire: [...droite, 'ok', 'rep', 'pt'],
    repos: ['depart', 'quit'],
  };
  const tous = [...new Set(Object.values(phases).flat())];
  const cle = (l) => [...l].sort().join(' ');
  const parVisibles = Object.fromEntries(Object.entries(phases).map(([n, l]) => [cle(l), n]));
  const enSerie = (p) => !['accueil', 'repos'].includes(p);
  const aPlacer = (p) => p === 'placer' || p === 'correctionPlacer';
  const correction = (p) => p === 'correctionPlacer' || p === 'correctionLire';

  // The rules of the line, written out again rather than taken from the game.
  const textes = {
    placer: 'Placez le point A de façon à ce que son abscisse soit :',
    lire: "Quelle est l'abscisse du point A ?",
    correction: "L'abscisse de A est :",
    imprecis: "Le placement n'est pas assez précis. Décalez le point A.",
    faux: 'Non, regardez...',
    fin: (score) => `C'est terminé, votre score est ${score} sur 10`,
    bilan: 'Bilan de la série',
    colonnes: ['N°', 'Question', 'Nombre', 'Réponse', 'Résultat'],
    score: (score) => `Score : ${score} sur 10`,
  };
  const vert = 'rgb(0, 255, 0)';
  const rouge = 'rgb(255, 0, 0)';
  // Positions and places are by mark, counted from the one under the designed "0".
  const positionDe = (r) => 20 * r + 440;
  const repereDuPoint = (gauche) => (gauche - 502) / 20;
  const couleurDe = (p) => ([0, 1, 19].includes(p % 20) ? vert : rouge);
  // Values are whole numbers of marks of the link's graduation: 127 is 1,27 on a
  // hundredths line.
  const decimales = () => ({ centiemes: 2, milliemes: 3 })[reglages.graduation] ?? 1;
  const unite = () => 10 ** decimales();
  function texteValeur(v) {
    const a = Math.abs(v);
    const chiffres = String(a % unite()).padStart(decimales(), '0').replace(/0+$/, '');
    return (v < 0 ? '-' : '') + Math.floor(a / unite()) + (chiffres ? ',' + chiffres : '');
  }
  // A label's or a value's writing back into marks.
  function valeurDuTexte(texte) {
    const [entier, fraction = ''] = texte.replace('-', '').split(',');
    const v = Number(entier) * unite() + Number(fraction.padEnd(decimales(), '0'));
    return texte.startsWith('-') ? -v : v;
  }
  // The value under the designed "0", as the pupil reads it from the labels.
  const origine = () => (decimales() === 1 ? 0 : valeurDuTexte(el('l01').textContent));
  const clavierPotard = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End'];

  // The events that reach the game through the page's relay, by the order of the
  // window's EvenementPage: the four buttons, then the slider's.
  const boutonsDuRelais = ['depart', 'valid', 'ok', 'quit'];
  const evenementsDuRelais = [...boutonsDuRelais, 'saisie', 'touche', 'toucheLevee', 'appui', 'bouge', 'lache', 'repetition', 'ecran', 'clavier', 'doigt', 'doigtLache', 'repetitionDoigt', 'doigtBouge'];

  let s = 0;
  let n = 0;
  let titre = '';
  // As the link gives them: { questions: 'lire', nombres: 'positifs', bilan: 'oui' }, or fewer.
  let reglages = {};
  let modele;
  let compte;
  let erreur = null;
  let boitesVues;
  let derniereTouche = '';
  let journal = [];

  // mulberry32: small, seeded, the same on every machine.
  function hasard() {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = s;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  }
  const entier = (k) => Math.floor(hasard() * k);
  const parmi = (l) => l[entier(l.length)];
  function tirer(poids) {
    const total = poids.reduce((t, g) => t + g[0], 0);
    let x = hasard() * total;
    return (poids.find((g) => (x -= g[0]) < 0) ?? poids[0])[1];
  }

  class Echec extends Error {}
  const exiger = (vrai, quoi) => { if (!vrai) throw new Echec(quoi); };
  const noter = (quoi) => { journal.push(`${n}: ${quoi}`); if (journal.length > 12) journal.shift(); };

  const el = (id) => document.getElementById(id);
  // As the page wrote it: the computed style keeps six digits.
  // The finger's step buttons, where the screen is touched and the slider shows.
  const doigtsVisibles = () => [...document.querySelectorAll('.doigt')]
    .filter((b) => getComputedStyle(b).display !== 'none').map((b) => b.id);
  const echelleDeLaSurface = () => Number(/scale\((.*)\)/.exec(el('surface').style.transform)?.[1] ?? 1);
  // The controls that take the focus, in tab order.
  const ordreTab = ['depart', 'potard', 'valid', 'ok', 'quit', 'rep'];
  // After a Tab pressed with no control focused, where the focus must be.
  let focusAttendu = null;
  const aucunFocus = () => !document.activeElement || document.activeElement === document.body;
  function arretDeTab(e, arriere) {
    const arrets = ordreTab.filter((id) => e.visibles.includes(id));
    return arriere ? arrets[arrets.length - 1] : arrets[0];
  }
  const boite = () => document.querySelector('dialog[open]');
  const occupe = () => !!Module.boiteOuverte;

  function releve() {
    const visibles = tous.filter((id) => el(id) && getComputedStyle(el(id)).display !== 'none');
    const phase = parVisibles[cle(visibles)];
    exiger(document.querySelector('#surface .fin') || phase, `visible controls fit no phase: ${visibles.join(' ')}`);
    return {
      visibles,
      phase,
      termine: !!document.querySelector('#surface .fin'),
      consigne: el('consigne')?.textContent,
      absc: el('absc')?.textContent,
      rep: el('rep')?.value,
      position: el('potard') ? Number(el('potard').value) : 0,
      gauchePt: el('pt') ? parseInt(el('pt').style.left, 10) : 0,
      gauchePt2: el('pt2') ? parseInt(el('pt2').style.left, 10) : 0,
      // A control never made yet reads as the game starts it: the disc is red.
      disque: el('preciz') ? getComputedStyle(el('preciz')).backgroundColor : rouge,
      jarre: el('jarre') ? Number(el('jarre').getAttribute('aria-valuenow')) : 0,
      l01: el('l01')?.textContent,
      l02: el('l02')?.textContent,
      origine: el('l01') ? origine() : 0,
    };
  }

  // The question on screen, as the pupil reads it.
  // Its value and its mark on the line.
  function question(e) {
    const o = e.origine;
    if (aPlacer(e.phase)) {
      const v = valeurDuTexte(e.absc);
      return { placer: true, v, r: v - o };
    }
    const r = repereDuPoint(e.gauchePt);
    return { placer: false, v: o + r, r };
  }
  // On a hundredths or thousandths line, the writing with zeros after its last
  // decimal, up to the line's: "1,3", "1,30".
  function ecrituresJustes(v) {
    const juste = texteValeur(v);
    const ecritures = [juste];
    if (decimales() > 1) {
      const ecrites = juste.includes(',') ? juste.split(',')[1].length : 0;
      for (let k = ecrites + 1; k <= decimales(); ++k) {
        ecritures.push((juste.includes(',') ? juste : juste + ',') + '0'.repeat(k - ecrites));
      }
    }
    return v > 0 ? [...ecritures, ...ecritures.map((t) => '+' + t)] : ecritures;
  }
  function reponseJuste(e) {
    const q = question(e);
    if (q.placer) {
      return e.disque === vert && Math.abs(e.position - positionDe(q.r)) <= 1;
    }
    return ecrituresJustes(q.v).includes(e.rep);
  }

  // Everything that passes the relay is counted on its way into the game.
  function espionner() {
    // Emscripten's export replaces itself at its first call: the setter keeps
    // what it puts there behind the spy.
    let vers = Module._korvelaneEvenement;
    let appuye = false;
    let doigt = false;
    const espion = (fenetre, code, evenement) => {
      const quoi = evenementsDuRelais[code];
      if (boutonsDuRelais.includes(quoi)) {
        ++compte[quoi];
      }
      // What surely runs the slider's change: a move of its thumb, one of its
      // keys or their release, the release of a press on it.
      const touche = ['touche', 'toucheLevee'].includes(quoi) && clavierPotard.includes(derniereTouche.key);
      // A step button steps as a key does, and reports once more at its release.
      const pasDuDoigt = quoi === 'doigt' || quoi === 'repetitionDoigt' || (quoi === 'doigtLache' && doigt);
      if (quoi === 'doigt' || quoi === 'doigtLache') {
        doigt = quoi === 'doigt';
      }
      if (quoi === 'saisie' || touche || (quoi === 'lache' && appuye) || pasDuDoigt) {
        compte.potard += 1;
      }
      if (quoi === 'appui' || quoi === 'lache') {
        appuye = quoi === 'appui';
      }
      return vers(fenetre, code, evenement);
    };
    Object.defineProperty(Module, '_korvelaneEvenement', { get: () => espion, set: (f) => { vers = f; } });
    for (const type of ['keydown', 'keyup', 'pointerdown', 'input']) {
      window.addEventListener(type, (e) => { derniereTouche = { type, key: e.key }; }, true);
    }
    window.addEventListener('error', (e) => { erreur = String(e.message); });
    window.addEventListener('unhandledrejection', (e) => { erreur = String(e.reason); });
  }

  // --- The rules ---------------------------------------------------------

  function verifierEtat(e) {
    exiger(!erreur, `page error ${erreur}`);
    // Only the answer box's text may be selected.
    exiger(document.activeElement === el('rep') || String(getSelection()) === '',
      `text selected: "${String(getSelection()).slice(0, 40)}"`);
    const echelle = echelleDeLaSurface();
    // Behind the notice the surface and its canvases are out of the page.
    const toiles = el('avis').hidden ? document.querySelectorAll('.dessins canvas') : [];
    for (const toile of toiles) {
      const gauche = el('surface').getBoundingClientRect().left;
      // The style gives the scale to six digits only: either side of it.
      const largeurs = [-1e-6, 1e-6].map((e) => Math.round(8 * Math.ceil((gauche + 985 * (echelle + e)) / 8) * devicePixelRatio));
      exiger(largeurs.includes(toile.width),
        `a canvas ${toile.width} pixels wide at scale ${echelle} and density ${devicePixelRatio}`);
    }
    if (focusAttendu !== null) {
      const vu = document.activeElement?.id ?? '';
      exiger(vu === focusAttendu, `Tab with no control focused went to "${vu}", not "${focusAttendu}"`);
      focusAttendu = null;
    }
    if (e.termine) {
      exiger(e.visibles.length === 0, '"Quitter" left controls');
      exiger(!bilanAffiche(), '"Quitter" left the recap');
      return;
    }
    verifierBilan();
    const p = e.phase;
    if (compte.potard > 0 || e.position !== 0) {
      exiger(e.disque === couleurDe(e.position), `disc ${e.disque} at slider ${e.position}`);
    } else {
      exiger(e.disque === rouge, 'the disc changed before the slider moved');
    }
    if (!enSerie(p)) {
      exiger(modele.score === 0 && modele.reponses === 0, `score ${modele.score} outside a series`);
      return;
    }
    exiger(e.jarre === modele.score, `gauge ${e.jarre}, score ${modele.score}`);
    exiger(modele.score <= modele.reponses && modele.reponses <= (correction(p) ? 10 : 9),
      `${modele.reponses} answers, ${modele.score} right, and still in the series`);
    exiger(reglages.questions !== (aPlacer(p) ? 'lire' : 'placer'), `${p} with questions=${reglages.questions}`);
    verifierEtiquettes(e);
    if (aPlacer(p)) {
      exiger(e.gauchePt === e.position + 62, `point A at ${e.gauchePt} for slider ${e.position}`);
      exiger(e.consigne === textes.placer, `place question says "${e.consigne}"`);
      const q = question(e);
      exiger(dansLaPlage(q) && e.absc === texteValeur(q.v), `value to place "${e.absc}"`);
    } else {
      exiger(dansLaPlage(question(e)), `point A to read at ${e.gauchePt}`);
      exiger(e.consigne === (p === 'lire' ? textes.lire : textes.correction), `read question says "${e.consigne}"`);
      exiger(e.absc === '', 'a value shown with a read question');
    }
    if (p === 'correctionPlacer') {
      exiger(e.gauchePt2 === gaucheSurRepere(modele.repere), `right place marker at ${e.gauchePt2}`);
    }
  }
  const gaucheSurRepere = (r) => 20 * r + 502;
  // The values a series may ask, by the link's settings: on the line as designed
  // from -1,8 to 2,2; on a finer one within -2 and 2, or 0 and 10, or -2 and 0;
  // never on an end of the line.
  function dansLaPlage(q) {
    const u = unite();
    const [bas, haut] = decimales() === 1
      ? ({ positifs: [0, 22], negatifs: [-18, -1] }[reglages.nombres] ?? [-18, 22])
      : ({ positifs: [0, 10 * u - 1], negatifs: [-2 * u, -1] }[reglages.nombres] ?? [-2 * u, 2 * u]);
    return Number.isInteger(q.v) && q.v >= bas && q.v <= haut && q.r >= -18 && q.r <= 22;
  }
  // The line as designed keeps "0" and "1"; a finer one names the values of its
  // window's two longer ticks, as the game writes them, and no other mark.
  function verifierEtiquettes(e) {
    if (decimales() === 1) {
      exiger(e.l01 === '0' && e.l02 === '1', `labels "${e.l01}" and "${e.l02}" on the tenths line`);
      return;
    }
    exiger(e.origine % 10 === 0 && e.l01 === texteValeur(e.origine) && e.l02 === texteValeur(e.origine + 10),
      `labels "${e.l01}" and "${e.l02}"`);
  }

  // The recap as the page shows it, or null.
  function bilanAffiche() {
    const table = document.querySelector('#bilan > table');
    if (!table) return null;
    const textesDe = (r) => [...r.cells].map((c) => c.textContent);
    return {
      titre: table.caption?.textContent,
      entetes: [...table.tHead.rows].map(textesDe),
      lignes: [...table.tBodies[0].rows].map(textesDe),
      score: [...table.tFoot.rows].map(textesDe),
    };
  }
  function verifierBilan() {
    const vu = bilanAffiche();
    const attendu = modele.bilan && {
      titre: textes.bilan, entetes: [textes.colonnes], lignes: modele.bilan.lignes, score: [[textes.score(modele.bilan.score)]],
    };
    exiger(JSON.stringify(vu) === JSON.stringify(attendu),
      `recap ${JSON.stringify(vu)?.slice(0, 400)}, expected ${JSON.stringify(attendu)?.slice(0, 400)}`);
  }

  // What one gesture did: the buttons that reached the game, the boxes it showed,
  // the window before and after.
  function verifierTransition(avant, apres, d) {
    const boutons = boutonsDuRelais.reduce((t, b) => t + d[b], 0);
    exiger(boutons <= 1, `one gesture ran ${boutons} button handlers`);
    const boites = boitesVues;
    const meme = (phase) => {
      exiger(apres.phase === phase, `expected ${phase}, saw ${apres.phase}`);
      if (phase !== 'accueil' && phase !== 'repos' && !aPlacer(phase)) {
        exiger(apres.gauchePt === avant.gauchePt, 'the point to read moved');
      }
      if (aPlacer(phase)) exiger(apres.absc === avant.absc, 'the value to place changed');
    };
    const posee = () => {
      exiger(['placer', 'lire'].includes(apres.phase), `no question posed: ${apres.phase}`);
      exiger(apres.phase === 'placer' ? apres.position === 0 : apres.rep === '',
        'a question posed on the slider or answer of the one before');
    };
    const suivante = () => {
      if (modele.reponses < 10) {
        posee();
        return;
      }
      exiger(cle(boites) === cle([textes.fin(modele.score)]), `no end of series with score ${modele.score}: ${boites}`);
      exiger(apres.phase === 'repos', `the end of a series leads to ${apres.phase}`);
      modele.bilan = reglages.bilan === 'oui' ? { lignes: modele.lignes, score: modele.score } : null;
      modele.score = 0;
      modele.reponses = 0;
      ++modele.series;
    };
    if (apres.termine) {
      exiger(d.quit === 1, 'the game ended without "Quitter"');
      return;
    }
    if (boutons === 0 || d.quit === 1) {
      exiger(boites.length === 0, `a box without a button: ${boites}`);
      meme(avant.phase);
      return;
    }
    if (d.depart) {
      exiger(!enSerie(avant.phase), '"Nouvelle série" during a series');
      exiger(boites.length === 0, 'a box as a series starts');
      modele.score = 0;
      modele.reponses = 0;
      modele.lignes = [];
      modele.bilan = null;
      posee();
      return;
    }
    if (d.ok) {
      exiger(correction(avant.phase), '"OK" outside a correction');
      exiger(boites.length === (modele.reponses === 10 ? 1 : 0), `boxes after "OK": ${boites}`);
      suivante();
      return;
    }
    exiger(enSerie(avant.phase) && !correction(avant.phase), '"Valider" outside a question');
    const q = question(avant);
    if (q.placer && avant.disque !== vert) {
      exiger(cle(boites) === cle([textes.imprecis]), `red disc, boxes: ${boites}`);
      meme('placer');
      return;
    }
    ++modele.reponses;
    // The recap's row: a reading as typed, a placement as the mark nearest to point A.
    const juste = reponseJuste(avant);
    const reponse = q.placer ? texteValeur(avant.origine + Math.round(repereDuPoint(avant.gauchePt))) : avant.rep;
    modele.lignes.push([String(modele.reponses), q.placer ? 'placer' : 'lire', texteValeur(q.v), reponse, juste ? 'Juste' : 'Faux']);
    if (juste) {
      ++modele.score;
      exiger(boites.length === (modele.reponses === 10 ? 1 : 0), `boxes after a right answer: ${boites}`);
      suivante();
      return;
    }
    exiger(cle(boites) === cle([textes.faux]), `a wrong answer without "${textes.faux}" alone: ${boites}`);
    exiger(apres.phase === (q.placer ? 'correctionPlacer' : 'correctionLire'), `no correction but ${apres.phase}`);
    modele.repere = q.r;
    if (!q.placer) {
      exiger(apres.rep === texteValeur(q.v), `the correction shows "${apres.rep}"`);
    }
  }

  // A box up: its title, text and one "OK"; then what the window does behind it.
  function verifierBoite(b) {
    exiger(b.querySelector('.titre').textContent === titre, `box titled "${b.querySelector('.titre').textContent}"`);
    const boutons = b.querySelectorAll('button');
    exiger(boutons.length === 1 && boutons[0].textContent === 'OK', 'the box has not one "OK"');
    // Whatever the pupil pressed, and the second press of a double that opened it.
    exiger(document.activeElement === boutons[0], `the box's "OK" has not the focus, ${document.activeElement?.tagName} has`);
    exiger(String(getSelection()) === '', `"${getSelection()}" selected while the box is up`);
    const texte = b.querySelector('p').textContent;
    exiger([textes.imprecis, textes.faux].includes(texte) || /^C'est terminé, votre score est \d+ sur 10$/.test(texte),
      `a box not of the game: "${texte}"`);
    boitesVues.push(texte);
    noter(`box "${texte}"`);
  }

  // Clicks and keys on the window behind the box reach no handler.
  function essayerDerriere() {
    const avant = releve();
    const c = { ...compte };
    for (const id of ['valid', 'depart', 'ok', 'quit']) el(id)?.click();
    for (const key of ['End', 'Home']) el('potard')?.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true }));
    const apres = releve();
    exiger(Object.keys(c).every((k) => c[k] === compte[k]) && cle(apres.visibles) === cle(avant.visibles)
      && apres.position === avant.position, 'an event passed behind the box');
  }

  // --- The gestures in the DOM -------------------------------------------

  // The mouse's own pointer, which the page may capture: Firefox numbers it 0, the others 1.
  const souris = /Firefox/.test(navigator.userAgent) ? 0 : 1;
  function pointeur(type, cible, x, y, boutons) {
    const o = { bubbles: true, cancelable: true, composed: true, clientX: x, clientY: y, button: 0, buttons: boutons, pointerId: souris, pointerType: 'mouse', isPrimary: true };
    // Pointer events alone: the page listens to no mouse event, and WebKit would
    // run the range input's own drag on a made-up one, never to end it.
    const e = new PointerEvent('pointer' + type, o);
    cible.dispatchEvent(e);
    return e;
  }

  // A click where the pupil points: on whatever the browser finds there, which
  // takes the focus if it can, as a real click gives it. Its detail is the
  // browser's count of quick presses at one place: 0 for the click a key makes.
  function cliquerEn(x, y, detail = 0) {
    const cible = document.elementFromPoint(x, y) ?? document.body;
    noter(`click ${detail} at (${x}, ${y}) on ${cible.id || cible.tagName}`);
    pointeur('down', cible, x, y, 1);
    if (cible.matches('button, input') && document.activeElement !== cible) cible.focus();
    pointeur('up', cible, x, y, 0);
    cible.dispatchEvent(new MouseEvent('click', { bubbles: true, cancelable: true, clientX: x, clientY: y, detail }));
  }
  // Two presses at one place inside the double-click time, each on whatever is
  // there when it lands: the first may have opened a box or posed a question.
  function doublerEn(x, y) {
    cliquerEn(x, y, 1);
    cliquerEn(x, y, 2);
  }
  // "Valider" pressed to answer, now and then twice in a row.
  function validerEn(x, y) {
    (hasard() < 0.3 ? doublerEn : cliquerEn)(x, y);
  }
  function dansLeMilieu(id) {
    const r = el(id).getBoundingClientRect();
    return [Math.round(r.left + 3 + hasard() * (r.width - 6)), Math.round(r.top + 3 + hasard() * (r.height - 6))];
  }
  function toucheSur(cible, key) {
    noter(`key ${key} on ${cible.id || cible.tagName}`);
    cible.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
    cible.dispatchEvent(new KeyboardEvent('keyup', { key, bubbles: true, cancelable: true }));
  }
  // Where the slider's thumb stands for a position, in the page's pixels.
  function pointDuPotard(position) {
    const r = el('potard').getBoundingClientRect();
    const pouce = 16 * echelleDeLaSurface();
    return [r.left + pouce / 2 + (r.width - pouce) * position / 900, r.top + r.height / 2];
  }
  // The thumb pressed, then moved through a few positions, each an input event as
  // the range input sends while the mouse drags it, and released.
  function glisserVers(cible) {
    const p = el('potard');
    const depart = Number(p.value);
    const [x, y] = pointDuPotard(depart);
    noter(`drag from ${depart} to ${cible}`);
    pointeur('down', p, x, y, 1);
    if (document.activeElement !== p) p.focus();
    const pas = 1 + entier(4);
    for (let i = 1; i <= pas; ++i) {
      p.value = String(Math.round(depart + (cible - depart) * i / pas));
      p.dispatchEvent(new Event('input', { bubbles: true }));
    }
    pointeur('up', p, ...pointDuPotard(cible), 0);
  }
  function taper(texte) {
    const rep = el('rep');
    if (document.activeElement !== rep) rep.focus();
    rep.value = texte;
    rep.dispatchEvent(new InputEvent('input', { bubbles: true, data: texte }));
    noter(`type "${texte}"`);
  }
  function texteASaisir(e) {
    const v = question(e).v;
    const juste = texteValeur(v);
    // On a finer line, the writings a pupil who counts marks gives: the mark's
    // digits after the unit or the tick's value (1,03 for 1,3), and the full one.
    const fautes = decimales() === 1 ? [] : [ecrituresJustes(v).at(-1), juste + '0', texteValeur(v + 10), texteValeur(v - 1)];
    return parmi([juste, juste, juste, '+' + juste, texteValeur(v + 1), '', ' ' + juste, juste + ' ', 'abc', juste.replace(',', '.'), '-' + juste, ...fautes]);
  }
  function cibleVisee(e) {
    return Math.max(0, Math.min(900, positionDe(question(e).r) + parmi([0, 0, 0, 1, -1, 2, -2, 5, 20, -20])));
  }

  const touchesAuHasard = ['Enter', ' ', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End', 'a', '5', ',', 'Escape'];

  function gestesPossibles(e) {
    const boutons = ['depart', 'valid', 'ok'].filter((b) => e.visibles.includes(b));
    const g = [
      [6, 'clic'],
      [1, 'clic au hasard'],
      [2, 'double'],
      [3, 'touche'],
      [0.02, 'quitter'],
    ];
    if (aPlacer(e.phase)) g.push([4, 'glisser'], [3, 'touches potard'], [2, 'piste']);
    if (doigtsVisibles().length) g.push([4, 'doigt']);
    if (e.phase === 'placer') g.push([5, 'viser']);
    if (e.phase === 'lire' || e.phase === 'correctionLire') g.push([8, 'saisir']);
    // Right after the game hid the focused control, or a click on nothing.
    if (aucunFocus() && !e.termine) g.push([4, 'tabulation']);
    return { g, boutons };
  }

  function jouerDansLaPage(e) {
    const { g, boutons } = gestesPossibles(e);
    const geste = tirer(g);
    switch (geste) {
    case 'clic':
      if (boutons.length) cliquerEn(...dansLeMilieu(parmi(boutons)));
      break;
    case 'clic au hasard':
      cliquerEn(entier(985), entier(609));
      break;
    case 'double':
      doublerEn(...(boutons.length && hasard() < 0.7 ? dansLeMilieu(parmi(boutons)) : [entier(985), entier(609)]));
      break;
    case 'touche': {
      const key = parmi(touchesAuHasard);
      const cible = document.activeElement ?? document.body;
      // Space or Enter on a focused button presses it: the browser's own action,
      // which an untrusted key does not have.
      if ((key === 'Enter' || key === ' ') && cible.tagName === 'BUTTON') {
        noter(`key ${key} presses ${cible.id}`);
        cible.click();
      } else {
        toucheSur(cible, key);
      }
      break;
    }
    case 'quitter':
      cliquerEn(...dansLeMilieu('quit'));
      break;
    case 'glisser':
      glisserVers(entier(901));
      break;
    case 'piste': {
      // A press on the track, one page towards the pointer unless it is on the thumb.
      const [vise, y] = pointDuPotard(entier(901));
      const avantPiste = Number(el('potard').value);
      const [pouce] = pointDuPotard(avantPiste);
      // WebKit keeps a made-up event's coordinates in whole pixels.
      const x = pointeur('down', el('potard'), vise, y, 1).clientX;
      pointeur('up', el('potard'), x, y, 0);
      const attendu = Math.abs(x - pouce) <= 8 * echelleDeLaSurface() ? avantPiste : Math.max(0, Math.min(900, avantPiste + (x < pouce ? -2 : 2)));
      exiger(Number(el('potard').value) === attendu, `a press on the track at ${x.toFixed(0)} took the thumb from ${avantPiste} to ${el('potard').value}`);
      break;
    }
    case 'tabulation': {
      const arriere = hasard() < 0.3;
      focusAttendu = arretDeTab(e, arriere);
      noter(`${arriere ? 'Shift+' : ''}Tab with no control focused`);
      document.body.dispatchEvent(new KeyboardEvent('keydown', { key: 'Tab', shiftKey: arriere, bubbles: true, cancelable: true }));
      break;
    }
    case 'doigt': {
      // A finger on a step button: one step, reported again at its release.
      const b = document.getElementById(parmi(doigtsVisibles()));
      const pas = Number(b.getAttribute('data-pas'));
      const avantDoigt = Number(el('potard').value);
      const [x, y] = dansLeMilieu(b.id);
      const o = { bubbles: true, cancelable: true, clientX: x, clientY: y, button: 0, buttons: 1, pointerId: 7, pointerType: 'touch', isPrimary: true };
      noter(`finger on ${b.id}`);
      b.dispatchEvent(new PointerEvent('pointerdown', o));
      b.dispatchEvent(new PointerEvent('pointerup', { ...o, buttons: 0 }));
      const attendu = Math.max(0, Math.min(900, avantDoigt + pas));
      exiger(Number(el('potard').value) === attendu, `the step button ${pas} took the thumb from ${avantDoigt} to ${el('potard').value}`);
      break;
    }
    case 'touches potard':
      el('potard').focus();
      for (let i = entier(4); i >= 0; --i) toucheSur(el('potard'), parmi(clavierPotard));
      break;
    case 'viser': {
      const cible = cibleVisee(e);
      glisserVers(cible);
      avant = releve();
      validerEn(...dansLeMilieu('valid'));
      break;
    }
    case 'saisir':
      taper(texteASaisir(e));
      if (e.phase === 'lire' && hasard() < 0.8) {
        avant = releve();
        validerEn(...dansLeMilieu('valid'));
      }
      break;
    }
    return geste;
  }

  // --- The gestures by real input, played by the driver ---------------------

  // Anywhere in the viewport, which a gesture of another screen may have made smaller
  // than the game's own size: the driver refuses a point outside it.
  const auHasardDansLaVue = () => [entier(document.documentElement.clientWidth), entier(document.documentElement.clientHeight)];

  function planReel(e) {
    const { g, boutons } = gestesPossibles(e);
    if (!e.termine) g.push([2, 'balayer'], [2, 'densite'], [2, 'ecran']);
    const geste = tirer(g);
    const centre = (id) => dansLeMilieu(id);
    switch (geste) {
    case 'clic':
      return boutons.length ? { geste, clic: centre(parmi(boutons)) } : { geste };
    case 'clic au hasard':
      return { geste, clic: auHasardDansLaVue() };
    case 'double': {
      // On any kind of control: a button, the slider, the answer box, a step button, or anything.
      const cibles = [...boutons, ...doigtsVisibles(), ...['rep'].filter((id) => e.visibles.includes(id))].map(centre);
      if (aPlacer(e.phase)) cibles.push(pointDuPotard(entier(901)));
      return { geste, double: parmi([...cibles, auHasardDansLaVue()]) };
    }
    case 'touche':
      return { geste, touches: [parmi([...touchesAuHasard, 'Tab', 'Tab', 'Shift+Tab'])] };
    case 'quitter':
      return { geste, clic: centre('quit') };
    case 'glisser':
      return { geste, glisser: [pointDuPotard(e.position), pointDuPotard(entier(901)), 1 + entier(4)] };
    case 'piste':
      return { geste, clic: pointDuPotard(entier(901)) };
    case 'touches potard':
      return { geste, focus: 'potard', touches: Array.from({ length: 1 + entier(4) }, () => parmi(clavierPotard)) };
    case 'tabulation': {
      const arriere = hasard() < 0.3;
      focusAttendu = arretDeTab(e, arriere);
      return { geste, touches: [arriere ? 'Shift+Tab' : 'Tab'] };
    }
    case 'balayer':
      // The mouse dragged across the texts and pictures, as a pupil sweeps the screen.
      return { geste, glisser: [auHasardDansLaVue(), auHasardDansLaVue(), 2 + entier(6)] };
    case 'densite':
      return { geste, densite: parmi([1, 60 / 55, 1.2, 4 / 3, 1.5, 1.6, 2]) };
    case 'ecran':
      // Classroom screens, each large enough for the game.
      return { geste, ecran: parmi([[985, 609], [1920, 1080], [1366, 768], [1024, 768], [768, 1024], [800, 600]]) };
    case 'doigt':
      return { geste, tape: dansLeMilieu(parmi(doigtsVisibles())) };
    case 'viser':
      return { geste, glisser: [pointDuPotard(e.position), pointDuPotard(cibleVisee(e)), 1], clicApres: centre('valid'), doubleApres: hasard() < 0.3 };
    case 'saisir':
      return { geste, triple: centre('rep'), texte: texteASaisir(e), clicApres: e.phase === 'lire' && hasard() < 0.8 ? centre('valid') : null, doubleApres: hasard() < 0.3 };
    }
    return { geste };
  }

  // --- Settling after a gesture --------------------------------------------

  // One turn of the browser's event loop, without the clamping of setTimeout.
  const tour = () => new Promise((r) => { const c = new MessageChannel(); c.port1.onmessage = r; c.port2.postMessage(0); });

  // Waits until the game rests: a box up and its handler waiting, or no box and
  // no handler waiting.
  async function repos() {
    const fin = performance.now() + 5000;
    while (performance.now() < fin) {
      const b = boite();
      if (b ? occupe() : !occupe() && !document.querySelector('dialog')) return b;
      await tour();
    }
    throw new Echec(`the game never came to rest: ${document.querySelectorAll('dialog').length} dialogs, open ${!!boite()}, waiting ${occupe()}`);
  }

  const congesDansLaPage = [
    ['"OK" clicked', (b) => b.querySelector('button').click()],
    ['closed', (b) => b.close()],
  ];
  const congesReels = ['clic', 'Enter', ' ', 'Escape'];

  let avant;
  let compteAvant;
  let boiteVerifiee = null;

  function commencer() {
    avant = releve();
    compteAvant = { ...compte };
    boitesVues = [];
  }

  function conclure() {
    const apres = releve();
    const d = Object.fromEntries(Object.keys(compte).map((k) => [k, compte[k] - compteAvant[k]]));
    verifierTransition(avant, apres, d);
    verifierEtat(apres);
    ++n;
    return apres;
  }

  function nouvelleBoite(b) {
    if (b === boiteVerifiee) return false;
    boiteVerifiee = b;
    verifierBoite(b);
    if (hasard() < 0.05) essayerDerriere();
    return true;
  }

  // A broken rule, or anything else that stopped the pupil, with what led to it.
  function echec(x) {
    const message = x instanceof Echec ? x.message : `the pupil stopped: ${x}`;
    return { echec: message, geste: n + 1, journal, etat: (() => { try { return releve(); } catch { return null; } })() };
  }

  return {
    // From the driver: the generator's state, the gestures so far and the model,
    // carried over when "Quitter" ends a game and the page is loaded again.
    demarrer(reprise) {
      ({ s, n, titre, reglages } = reprise);
      // A page loaded again starts a new game, and has forgotten any recap.
      modele = { score: 0, reponses: 0, series: reprise.modele?.series ?? 0, valeur: 0, lignes: [], bilan: null };
      compte = { depart: 0, valid: 0, ok: 0, quit: 0, potard: 0 };
      journal = [];
      espionner();
      try {
        const e = releve();
        exiger(e.phase === 'accueil', `the page opens on ${e.phase}`);
        exiger(document.activeElement === el('depart'), '"Nouvelle série" has not the focus at start');
        verifierEtat(e);
      } catch (x) { return echec(x); }
      return {};
    },
    etatReprise: () => ({ s, n, titre, reglages, modele }),

    // Plays up to combien gestures in the page, each settled and checked; stops
    // early when the game has ended.
    async jouer(combien) {
      try {
        for (let i = 0; i < combien; ++i) {
          commencer();
          const geste = jouerDansLaPage(avant);
          noter(geste);
          for (let b = await repos(); b; b = await repos()) {
            nouvelleBoite(b);
            const [quoi, conge] = parmi(congesDansLaPage);
            noter(`box ${quoi}`);
            conge(b);
          }
          if (conclure().termine) return { termine: true };
        }
        return {};
      } catch (x) { return echec(x); }
    },

    // A gesture for the driver to play by real input.
    tirerReel() {
      try {
        commencer();
        const plan = planReel(avant);
        noter(`real ${JSON.stringify(plan)}`);
        return plan;
      } catch (x) { return echec(x); }
    },
    // Just before the click that ends a real gesture: what it will judge.
    avantClic() {
      try { avant = releve(); return {}; } catch (x) { return echec(x); }
    },
    // After a real gesture: a box to dismiss by real input, or the end of the gesture.
    async regarder() {
      try {
        const b = await repos();
        if (b) {
          if (nouvelleBoite(b)) {
            const conge = parmi(congesReels);
            noter(`box dismissed by ${conge}`);
            return { conge };
          }
          return { conge: 'Escape' };
        }
        return { fini: true, termine: conclure().termine };
      } catch (x) { return echec(x); }
    },
  };
})();
