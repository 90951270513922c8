// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser hands its events to JavaScript: each listener that the window asks
// for passes its event on to the window in C++, except while a message box is up,
// when no handler of the game may start. A key listener may name the only keys
// (KeyboardEvent.key) that the window wants: any other stays the browser's without
// a trip into the game's code. Returns what removes the listener.
Module['relayer'] = function (cible, type, fenetre, code, touches) {
  function relais(evenement) {
    if (!Module['boiteOuverte'] && (!touches || touches.indexOf(evenement.key) >= 0)) {
      Module['_korvelaneEvenement'](fenetre, code, Emval.toHandle(evenement));
    }
  }
  cible.addEventListener(type, relais);
  return function () { cible.removeEventListener(type, relais); };
};

// A click on one of the game's buttons, unless it is the second press of a double
// press: "Valider" and "OK" stand at the same place, and that press would judge the
// question that the first has just posed, before the pupil saw it. The mouse's
// double click is the browser's own count (UIEvent.detail), with the system's
// interval; a tap that some browsers count as a first press of its own is the
// second of a double tap when it follows the last tap on a game button within the
// usual double-tap interval. Either is a double press only where both presses fell
// at one place: WebKit's automation counts two quick clicks anywhere as a double.
// A slower second tap, the impatient pupil's, is no press either while its button
// is held back (retenirPressions): for `attente` milliseconds after the game
// brought the button to the pupil, no pointer's press on it counts, however far
// from the first. Space and Enter (a click of detail 0) are always presses.
// Returns what removes the listener.
var intervalleDoubleTap = 500;
var ecartDoublePression = 24;
// The last press on the page and the one before, heard before any element may stop
// them: a click does not say in every browser whether a finger made it.
var appui = null;
var appuiPrecedent = null;
var dernierTap = -Infinity;
// Each held button and when the game brought it to the pupil (performance.now()).
var retenus = new Map();
Module['retenirPressions'] = function (bouton) {
  retenus.set(bouton, performance.now());
};
Module['relayerBouton'] = function (cible, fenetre, code, attente) {
  if (!appui) {
    appui = { genre: '', temps: -Infinity, x: 0, y: 0 };
    document.addEventListener('pointerdown', function (e) {
      appuiPrecedent = appui;
      appui = { genre: e.pointerType, temps: e.timeStamp, x: e.clientX, y: e.clientY };
    }, true);
  }
  function auMemeEndroit() {
    return Math.abs(appui.x - appuiPrecedent.x) <= ecartDoublePression &&
      Math.abs(appui.y - appuiPrecedent.y) <= ecartDoublePression;
  }
  function second(evenement) {
    if (evenement.detail >= 2) {
      return !appuiPrecedent || auMemeEndroit();
    }
    if (evenement.detail !== 1 || (appui.genre !== 'touch' && appui.genre !== 'pen')) {
      return false;
    }
    var precedent = dernierTap;
    dernierTap = appui.temps;
    return appui.temps > precedent && appui.temps - precedent < intervalleDoubleTap &&
      auMemeEndroit();
  }
  // The press is the pointer's going down, which the click follows at its release.
  function retenu(evenement) {
    if (evenement.detail < 1 || !retenus.has(cible)) {
      return false;
    }
    var presse = appui.temps > -Infinity ? appui.temps : evenement.timeStamp;
    if (presse - retenus.get(cible) < attente) {
      return true;
    }
    retenus.delete(cible);
    return false;
  }
  function relais(evenement) {
    if (!second(evenement) && !retenu(evenement) && !Module['boiteOuverte']) {
      Module['_korvelaneEvenement'](fenetre, code, Emval.toHandle(evenement));
    }
  }
  cible.addEventListener('click', relais);
  return function () { cible.removeEventListener('click', relais); };
};

// The slider's keys: handed over as the rank of the key's name (KeyboardEvent.key)
// in noms, the keys that the window handles, rather than as the event, so that a
// key step takes no trip back out of the game's code to read the name, nor a
// handle to free. garder: the page keeps each of those keys for itself, its
// default stopped. Returns what removes the listener.
Module['relayerTouches'] = function (cible, type, fenetre, code, noms, garder) {
  function relais(evenement) {
    var rang = noms.indexOf(evenement.key);
    if (rang >= 0 && !Module['boiteOuverte']) {
      if (garder) {
        evenement.preventDefault();
      }
      Module['_korvelaneEvenement'](fenetre, code, rang);
    }
  }
  cible.addEventListener(type, relais);
  return function () { cible.removeEventListener(type, relais); };
};

// A desktop's answer box shows its selection only while it has the focus. A press
// on nothing gives the focus to the page, and the browser would leave a word
// selected in the box, which is no longer the pupil's: it goes with the focus,
// from the page's selection (Chromium's, WebKit's) and from the box's own
// (Firefox's), the caret left at the end. Returns what removes the listener.
Module['deselectionnerEnPartant'] = function (saisie) {
  function deselectionner() {
    saisie.setSelectionRange(saisie.value.length, saisie.value.length);
    getSelection().removeAllRanges();
  }
  saisie.addEventListener('blur', deselectionner);
  return function () { saisie.removeEventListener('blur', deselectionner); };
};

// Tells the window of every change of the area it is shown in: the window's
// size, the visible part of it (an on-screen keyboard, a pinch), the screen's
// density (a zoom, a move to another screen), the focus (the answer box decides
// how far the game may shrink). Several of these come with one change: the window
// hears of them once, at the next frame, and not while a pointer is pressed: the
// press on "Valider" that takes the focus from the answer box would otherwise
// fit the game afresh, or give way to the notice, before its release reached the
// button. The density's query is a narrow band around the present one, since an
// exact match may never come (Firefox's 110 % is 1.0909...), laid afresh at each
// change, never beside the old one. Unlike the game's events, these pass while a
// message box is up: fitting the surface runs no handler of the game. Returns
// what stops listening.
Module['suivreLEcran'] = function (fenetre, code) {
  var requete = null;
  var prevu = 0;
  var appuis = new Set();
  var retenu = false;
  function prevoir() {
    if (appuis.size) {
      retenu = true;
    } else if (!prevu) {
      prevu = requestAnimationFrame(function () {
        prevu = 0;
        Module['_korvelaneEvenement'](fenetre, code, Emval.toHandle(null));
      });
    }
  }
  function appui(e) {
    appuis.add(e.pointerId);
  }
  // A window left while pressed may never hear of the release.
  function lache(e) {
    if (e.type === 'blur') {
      appuis.clear();
    } else {
      appuis.delete(e.pointerId);
    }
    if (!appuis.size && retenu) {
      retenu = false;
      prevoir();
    }
  }
  function ecouterLaDensite() {
    var d = devicePixelRatio;
    requete = matchMedia('(min-resolution: ' + (d - 0.001) + 'dppx) and (max-resolution: ' +
      (d + 0.001) + 'dppx)');
    requete.addEventListener('change', densiteChangee);
  }
  function densiteChangee() {
    requete.removeEventListener('change', densiteChangee);
    ecouterLaDensite();
    prevoir();
  }
  var sources = [[window, 'resize'], [document, 'focusin'], [document, 'focusout']];
  if (window.visualViewport) {
    sources.push([visualViewport, 'resize'], [visualViewport, 'scroll']);
  }
  // The presses heard before any element may stop them; the window's own blur
  // only, not its elements' on their way down.
  var pression = [['pointerdown', appui, true], ['pointerup', lache, true],
    ['pointercancel', lache, true], ['blur', lache, false]];
  sources.forEach(function (s) { s[0].addEventListener(s[1], prevoir); });
  pression.forEach(function (p) { window.addEventListener(p[0], p[1], p[2]); });
  ecouterLaDensite();
  return function () {
    requete.removeEventListener('change', densiteChangee);
    sources.forEach(function (s) { s[0].removeEventListener(s[1], prevoir); });
    pression.forEach(function (p) { window.removeEventListener(p[0], p[1], p[2]); });
    cancelAnimationFrame(prevu);
  };
};

// The pointer's moves kept on the element while it is pressed there. A pointer
// already released, or one that a script made up, cannot be captured: the release
// is heard on the whole document all the same, so the press goes on without it.
Module['capturer'] = function (element, pointeur) {
  try {
    element.setPointerCapture(pointeur);
  } catch (e) {
    // Nothing to keep: see above.
  }
};

// A timer whose end comes to the window as an event of its own, unless a message
// box is up. Returns the timer's number for clearTimeout.
Module['plusTard'] = function (delai, fenetre, code) {
  return setTimeout(function () {
    if (!Module['boiteOuverte']) {
      Module['_korvelaneEvenement'](fenetre, code, Emval.toHandle(null));
    }
  }, delai);
};

// The game's hints keep the desktop's timing, which the browser's own tooltips
// (the title attribute) cannot: shown after `attenteMs` of rest on a control that
// has one, at once while another is up, gone after `dureeMs`, at a key or a
// click, or when the pointer leaves the control.
Module['installerBulles'] = function (document, attenteMs, dureeMs) {
  var bulle = document.createElement('div');
  bulle.className = 'bulle';
  bulle.setAttribute('role', 'tooltip');
  bulle.hidden = true;
  document.body.appendChild(bulle);
  var attente = 0;
  var duree = 0;
  var cible = null;
  // Every key comes here: the timers and the page are touched only when a hint
  // is due or up.
  function cacher() {
    if (attente) {
      clearTimeout(attente);
      attente = 0;
    }
    if (duree) {
      clearTimeout(duree);
      duree = 0;
    }
    if (!bulle.hidden) {
      bulle.hidden = true;
    }
  }
  function montrer(x, y) {
    bulle.textContent = cible.getAttribute('data-bulle');
    bulle.style.left = x + 'px';
    bulle.style.top = (y + 20) + 'px';
    bulle.hidden = false;
    // Wrapped within the window (its width is bounded by the page's style), and
    // moved left where it would cross the window's right edge.
    var deborde = bulle.getBoundingClientRect().right - (document.documentElement.clientWidth - 2);
    if (deborde > 0) {
      bulle.style.left = Math.max(2, x - deborde) + 'px';
    }
    duree = setTimeout(cacher, dureeMs);
  }
  document.addEventListener('pointermove', function (e) {
    if (e.pointerType !== 'mouse') {
      return;
    }
    var sous = e.target.closest ? e.target.closest('[data-bulle]') : null;
    if (sous !== cible) {
      var dejaUne = !bulle.hidden;
      cacher();
      cible = sous;
      if (cible && dejaUne) {
        montrer(e.clientX, e.clientY);
      }
    }
    if (cible && bulle.hidden) {
      clearTimeout(attente);
      var x = e.clientX;
      var y = e.clientY;
      attente = setTimeout(function () { montrer(x, y); }, attenteMs);
    }
  }, true);
  document.addEventListener('keydown', cacher, true);
  document.addEventListener('pointerdown', cacher, true);
};

// The farewell's button where the page has no browser controls to reload it with:
// the page loaded afresh, a new game from the start.
Module['recommencerAuClic'] = function (bouton) {
  bouton.addEventListener('click', function () { location.reload(); });
};

// The presses that the first screen kept while the game's script loaded, played
// on the game's own buttons in their order, in a task of their own after the
// start-up, each on a button still shown: "Nouvelle série" pressed twice starts
// one series.
Module['rejouerLesClics'] = function (ids) {
  setTimeout(function () {
    ids.forEach(function (id) {
      var bouton = document.getElementById(id);
      if (bouton && bouton.style.display !== 'none' && !Module['boiteOuverte']) {
        bouton.click();
      }
    });
  });
};
