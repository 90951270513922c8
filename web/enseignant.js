// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's page: the link to the game with the settings of the form, made
// again at each change, shown whole, drawn as a QR code and copied on request.
// The button opens the game by the link relative to this page, which works from
// a USB stick too; what is copied and scanned is the whole address, for another
// device. While the seed is not one the game takes, the link says it is left out
// and no QR code shows: a code is only ever of the link in view.
'use strict';

(function () {
  const formulaire = document.getElementById('reglages');
  const lien = document.getElementById('lien');
  const ouvrir = document.getElementById('ouvrir');
  const copier = document.getElementById('copier');
  const annonce = document.getElementById('annonce');
  const code = document.getElementById('code');
  const sansGraine = document.getElementById('lien-sans-graine');
  const jeu = 'index.html';

  // Digits only, up to the largest seed the game keeps.
  function verifierGraine(champ) {
    const texte = champ.value;
    const trop = /^[0-9]+$/.test(texte) && BigInt(texte) > BigInt(champ.dataset.max);
    champ.setCustomValidity(trop ? 'Nombre trop grand' : '');
  }

  // What a field gives the link: nothing for the game as designed (a default
  // choice's empty value, a blank seed), nor for a number that the game would
  // not take, which the field's error line then tells.
  function valeurDe(champ) {
    if (champ.type === 'radio') {
      return champ.checked ? champ.value : '';
    }
    verifierGraine(champ);
    const valide = champ.validity.valid;
    document.getElementById(champ.getAttribute('aria-errormessage')).hidden = valide;
    if (valide) {
      champ.removeAttribute('aria-invalid');
    } else {
      champ.setAttribute('aria-invalid', 'true');
    }
    // As the game reads it: "007" is 7.
    return valide && champ.value !== '' ? BigInt(champ.value).toString() : '';
  }

  function graineValide() {
    const champ = formulaire.elements.namedItem('graine');
    return champ.validity.valid;
  }

  function lienRelatif() {
    const reglages = new URLSearchParams();
    for (const champ of formulaire.elements) {
      const valeur = champ.name ? valeurDe(champ) : '';
      if (valeur !== '') {
        reglages.append(champ.name, valeur);
      }
    }
    const recherche = reglages.toString();
    return recherche === '' ? jeu : jeu + '?' + recherche;
  }

  // Error correction M: a code shown on a whiteboard or a sheet still reads
  // with a glare or a smudge on it.
  function dessinerCode(texte) {
    const qr = qrcode(0, 'M');
    qr.addData(texte);
    qr.make();
    code.src = qr.createDataURL(8, 32);
  }

  // The whole link in view, however many lines it takes: the height of its text
  // and its borders, and a pixel more, since the browser rounds the text's
  // height, a fraction of a pixel more at some font sizes.
  function montrerLien(texte) {
    lien.value = texte;
    lien.style.height = 'auto';
    lien.style.height = lien.scrollHeight + lien.offsetHeight - lien.clientHeight + 1 + 'px';
  }

  function mettreAJour() {
    const relatif = lienRelatif();
    const absolu = new URL(relatif, location.href).href;
    const complet = graineValide();
    ouvrir.setAttribute('href', relatif);
    montrerLien(absolu);
    sansGraine.hidden = complet;
    code.hidden = !complet;
    if (complet) {
      dessinerCode(absolu);
    } else {
      code.removeAttribute('src');
    }
    annonce.textContent = '';
  }

  // An address of this computer alone: a tablet that opens it finds itself.
  function adresseLocale() {
    const hote = location.hostname;
    return hote === 'localhost' || hote.endsWith('.localhost') || /^127\./.test(hote)
      || hote === '[::1]';
  }

  // Emptied first, so that a second copy is told again.
  function dire(texte) {
    annonce.textContent = '';
    setTimeout(() => { annonce.textContent = texte; }, 50);
  }

  // The clipboard's own call where the browser gives it (a secure page: https,
  // localhost, a file); else the link selected and copied as by the keyboard.
  async function copierLeLien() {
    try {
      await navigator.clipboard.writeText(lien.value);
      dire('Lien copié');
      return;
    } catch {
      // No clipboard here, or not allowed: the selection below.
    }
    lien.focus();
    lien.setSelectionRange(0, lien.value.length);
    let copie = false;
    try {
      copie = document.execCommand('copy');
    } catch {
      // Refused as well: the link stays selected for the teacher to copy.
    }
    dire(copie ? 'Lien copié' : 'Copie impossible : le lien est sélectionné, copiez-le.');
  }

  document.getElementById('hors-site').hidden = location.protocol !== 'file:';
  document.getElementById('adresse-locale').hidden = location.protocol === 'file:' || !adresseLocale();
  formulaire.addEventListener('input', mettreAJour);
  formulaire.addEventListener('change', mettreAJour);
  // Enter in the seed's field would send the form, which goes nowhere.
  formulaire.addEventListener('submit', (e) => e.preventDefault());
  copier.addEventListener('click', copierLeLien);
  // The form as the browser gives it back on a return to the page.
  addEventListener('pageshow', mettreAJour);
  addEventListener('resize', () => montrerLien(lien.value));
  mettreAJour();

  // From a web space, this page opened first keeps the folder offline as the
  // game's does, by the same worker, asked for once the page has loaded, as the
  // game's page asks for it; without one (a plain http: site, a private window)
  // it works on all the same.
  if ((location.protocol === 'http:' || location.protocol === 'https:') && 'serviceWorker' in navigator) {
    const inscrire = () => navigator.serviceWorker.register('hors-ligne.js', { updateViaCache: 'none' }).catch(() => {});
    if (document.readyState === 'complete') {
      inscrire();
    } else {
      addEventListener('load', inscrire);
    }
  }
})();
