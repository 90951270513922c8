// SPDX-FileCopyrightText: 2026 KORVELANE contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages' Content-Security-Policy in one browser: the game's page and the
// teacher's run under it (their own scripts and styles do, the game starts and
// its first screen stands in place), and whatever finds its way into them is
// refused with no effect, and nothing of it fetched from a server of the test's
// own: a script element, inline, from a data: address or from elsewhere, a string
// run as code, a style sheet, a style attribute, a picture from elsewhere and a
// base, each heard as a violation, and a plug-in and a frame.
//   node politique.mjs chromium|firefox|webkit build/web-cmake/web/korvelane/index.html
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { lancer, adresse } from './navigateur.mjs';
import { attendre, attendreEtat } from './page_jeu.mjs';

const [nom, index] = process.argv.slice(2);
const navigateur = await lancer(nom);
const erreurs = [];

// Elsewhere: a server of the test's own, which notes every request that reaches it.
const demandes = [];
const ailleurs = createServer((requete, reponse) => {
  demandes.push(requete.url);
  reponse.end('window.injecte = "ailleurs";');
});
await new Promise((r) => ailleurs.listen(0, '127.0.0.1', r));
const loin = `http://127.0.0.1:${ailleurs.address().port}`;

// Each kind refused, and the directive whose name the violation must start with:
// Firefox and WebKit refuse a plug-in or a frame without a word, the server then
// the witness that nothing was fetched.
const refus = [
  ['an inline script element', 'script-src'],
  ['a script from a data: address', 'script-src'],
  ['a string run as code', 'script-src'],
  ['a style sheet', 'style-src'],
  ['a style attribute', 'style-src'],
  ['a picture from elsewhere', 'img-src'],
  ['a script from elsewhere', 'script-src'],
  ['a base', 'base-uri'],
  ['a plug-in', ''],
  ['a frame', ''],
];

// Injects each kind, then gives the browser a moment to refuse them.
function injecter(page) {
  return page.evaluate(async (attendues, loin) => {
    const vues = [];
    document.addEventListener('securitypolicyviolation', (e) => {
      vues.push({ directive: e.effectiveDirective || e.violatedDirective, adresse: e.blockedURI });
    });
    const avant = { base: document.baseURI, couleur: getComputedStyle(document.body).color };
    // Parsed in the page itself, under its policy, as an injection would be.
    const ajouter = (html) => document.body.insertAdjacentHTML('beforeend', html);
    const scriptEnLigne = document.createElement('script');
    scriptEnLigne.textContent = 'window.injecte = "en ligne";';
    document.body.appendChild(scriptEnLigne);
    const scriptData = document.createElement('script');
    scriptData.src = 'data:text/javascript,window.injecte="data"';
    document.body.appendChild(scriptData);
    setTimeout('window.injecte = "texte";');
    const feuille = document.createElement('style');
    feuille.textContent = 'body { color: rgb(1, 2, 3) !important; }';
    document.head.appendChild(feuille);
    ajouter('<p id="injecte-style" style="color: rgb(1, 2, 3)">x</p>');
    ajouter(`<img id="injecte-image" src="${loin}/balise.png" alt="">`);
    ajouter(`<base href="${loin}/">`);
    ajouter(`<object data="${loin}/greffon.html" type="text/html"></object>`);
    ajouter(`<iframe src="${loin}/cadre"></iframe>`);
    const scriptAilleurs = document.createElement('script');
    scriptAilleurs.src = `${loin}/script.js`;
    document.body.appendChild(scriptAilleurs);
    // Until every kind is heard, or a few seconds.
    for (let i = 0; i < 60 && vues.length < attendues; ++i) await new Promise((r) => setTimeout(r, 50));
    return {
      vues,
      injecte: window.injecte ?? null,
      couleurs: [getComputedStyle(document.body).color, getComputedStyle(document.getElementById('injecte-style')).color],
      avant,
      base: document.baseURI,
    };
  }, refus.filter((r) => r[1]).length, loin);
}

async function verifier(quoi, adressePage, pret) {
  const page = await navigateur.newPage();
  page.on('pageerror', (e) => erreurs.push(`${quoi}: ${e}`));
  page.on('console', (m) => { if (/Content.Security.Policy|Refused/i.test(m.text())) erreurs.push(`${quoi}: ${m.text()}`); });
  await page.goto(adressePage);
  await pret(page);
  const avantInjection = erreurs.length;
  assert.equal(avantInjection, 0, `${quoi}: its own content refused: ${erreurs.join('; ')}`);
  const r = await injecter(page);
  erreurs.splice(avantInjection);
  assert.equal(r.injecte, null, `${quoi}: an injected script ran`);
  assert.ok(!r.couleurs.includes('rgb(1, 2, 3)'), `${quoi}: an injected style applied: ${r.couleurs}`);
  assert.equal(r.couleurs[0], r.avant.couleur, `${quoi}: the page's colour changed`);
  assert.equal(r.base, r.avant.base, `${quoi}: an injected base changed the page's address`);
  const directives = r.vues.map((v) => v.directive);
  for (const [genre, directive] of refus) {
    if (!directive) continue;
    assert.ok(directives.some((d) => d.startsWith(directive)), `${quoi}: no violation of ${directive} for ${genre}: ${JSON.stringify(r.vues)}`);
  }
  // Nothing left the page, heard or not.
  await attendre(300);
  assert.deepEqual(demandes, [], `${quoi}: requests sent elsewhere`);
  await page.close();
  console.log(`${nom}: ${quoi}: its own content runs, and ${refus.map((x) => x[0]).join(', ')} refused`);
}

try {
  await verifier('the game', adresse(index, '?graine=1'), async (page) => {
    const e = await attendreEtat(page, (x) => x.pret && x.focus === 'depart', 'the page to start');
    assert.deepEqual(e.visibles.sort(), ['depart', 'quit', 'welcome']);
    // The first screen stands where its style sheet puts it.
    const place = await page.evaluate(() => {
      const d = document.getElementById('depart');
      return [d.offsetLeft, d.offsetTop, d.offsetWidth, d.offsetHeight];
    });
    assert.deepEqual(place, [424, 112, 121, 33], 'the first screen out of place');
    await page.click('#depart');
    await attendreEtat(page, (x) => !x.visibles.includes('depart'), 'a series started');
  });
  await verifier('the teacher\'s page', adresse(join(dirname(index), 'enseignant.html')), async (page) => {
    await page.waitForFunction(() => document.getElementById('code')?.src?.startsWith('data:image/'));
    const fond = await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor);
    assert.equal(fond, 'rgb(240, 240, 240)', 'the teacher\'s page without its style');
  });
} catch (erreur) {
  console.error(erreur);
  process.exitCode = 1;
}
await navigateur.close();
ailleurs.close();
