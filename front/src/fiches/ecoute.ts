// Listening to a document's sheets one after another, "comme un podcast":
// one listening for the whole page, outside any screen, so that it goes on
// while the user moves around. Position, speed and listened sheets are kept
// on this device (reglages.ts).
import { useSyncExternalStore } from 'react';
import { texteErreur } from '../coquille';
import { t } from '../langues';
import { abonnerLecture, arreterSiCourante, lectureCourante, parlerListe } from '../voix/lecture';
import { chargerDocument, LIBELLES } from './documents';
import { construireProgramme, minutesEcoute, type Programme } from './passages';
import { ecrireEcoute, lireEcoute, VITESSES } from './reglages';

export const LECTEUR_FICHES = 'ecoute-fiches';

export type Minuteur = null | 'fiche' | { minutes: number; fin: number };

export type EtatEcoute = {
  document: string;
  numero: number;
  titre: string;
  passage: number; // within the sheet
  passages: number; // of the sheet
  enCours: boolean;
  vitesse: number;
  minuteur: Minuteur;
  // Why the voice would not start (no audio output, no voice), until it starts.
  erreur: string | null;
};

let etat: EtatEcoute | null = null;
let index = 0; // in the document's programme
let document: string | null = null;
let minuteur: Minuteur = null;
const programmes = new Map<string, Promise<{ programme: Programme; titres: Map<number, string> }>>();
const abonnes = new Set<() => void>();
const notifier = () => abonnes.forEach((f) => f());

// The clock, swappable by the tests.
export const horloge = { maintenant: () => Date.now() };

function programmeDe(doc: string) {
  let p = programmes.get(doc);
  if (!p) {
    p = chargerDocument(doc).then((fiches) => ({
      programme: construireProgramme(fiches, { annonce: t.bibliotheque.ecoute.annonce }),
      titres: new Map([...fiches.values()].map((f) => [f.numero, f.titre])),
    }));
    p.catch(() => programmes.delete(doc));
    programmes.set(doc, p);
  }
  return p;
}

// The programme already built for a document, or null (the player bar reads it synchronously).
let charge: { document: string; programme: Programme; titres: Map<number, string> } | null = null;

export function programmeCharge(): typeof charge {
  return charge;
}

export function etatEcoute(): EtatEcoute | null {
  return etat;
}

export function abonnerEcoute(f: () => void): () => void {
  abonnes.add(f);
  return () => abonnes.delete(f);
}

export function useEcoute(): EtatEcoute | null {
  return useSyncExternalStore(abonnerEcoute, etatEcoute);
}

// Another reader taking the voice (or none) pauses the sheets.
abonnerLecture(() => {
  if (etat?.enCours && lectureCourante() !== LECTEUR_FICHES) {
    etat = { ...etat, enCours: false };
    notifier();
  }
});

function marquerEcoutee(doc: string, numero: number) {
  const r = lireEcoute();
  const liste = r.ecoutees[doc] ?? [];
  if (liste.includes(numero)) return;
  ecrireEcoute({ ...r, ecoutees: { ...r.ecoutees, [doc]: [...liste, numero] } });
}

function publier(i: number, joue: boolean) {
  if (!charge || charge.document !== document) return;
  const { programme, titres } = charge;
  const pos = programme.positions[i];
  if (!pos) return;
  index = i;
  const k = programme.numeros.indexOf(pos.numero);
  const fin = k + 1 < programme.chapitres.length ? programme.chapitres[k + 1] : programme.textes.length;
  const passages = fin - programme.chapitres[k];
  if (pos.passage === passages - 1) marquerEcoutee(charge.document, pos.numero);
  const r = lireEcoute();
  etat = {
    document: charge.document,
    numero: pos.numero,
    titre: titres.get(pos.numero) ?? '',
    passage: pos.passage,
    passages,
    enCours: joue,
    vitesse: r.vitesse,
    minuteur,
    erreur: null,
  };
  ecrireEcoute({ ...r, position: { document: charge.document, numero: pos.numero, passage: pos.passage } });
  notifier();
}

function lireDepuis(i: number) {
  if (!charge) return;
  const { programme, titres } = charge;
  if (minuteur && minuteur !== 'fiche' && minuteur.fin <= horloge.maintenant()) minuteur = null;
  const arret =
    minuteur === 'fiche' ? ({ finChapitre: true } as const) : minuteur ? { dansMs: minuteur.fin - horloge.maintenant() } : null;
  publier(i, true);
  const doc = charge.document;
  parlerListe(LECTEUR_FICHES, programme.textes, {
    debut: i,
    vitesse: lireEcoute().vitesse,
    arret,
    media: {
      chapitres: programme.chapitres,
      titres: programme.numeros.map((n) => t.bibliotheque.ecoute.titreMedia(n, titres.get(n) ?? '')),
      album: LIBELLES[doc as keyof typeof LIBELLES] ?? doc,
    },
    passage: (k) => publier(k, true),
    reprise: (k) => publier(k, true),
    deplace: (k) => publier(k, false),
    pause: (k, fini) => {
      if (fini) minuteur = null;
      publier(k, false);
    },
    terminee: () => {
      const dernier = programme.numeros[programme.numeros.length - 1];
      marquerEcoutee(doc, dernier);
      minuteur = null;
      ecrireEcoute({ ...lireEcoute(), position: null });
      etat = null;
      notifier();
    },
  }).catch((e) => {
    if (!etat) return;
    publier(index, false);
    if (etat) etat = { ...etat, erreur: texteErreur(e) };
    notifier();
  });
}

// Starts at sheet `numero`, passage `passage` of `doc`; nothing when the sheet is not in it.
export async function ecouterDepuis(doc: string, numero: number, passage = 0): Promise<void> {
  const p = await programmeDe(doc);
  const k = p.programme.numeros.indexOf(numero);
  if (k < 0) return;
  charge = { document: doc, ...p };
  document = doc;
  const debut = p.programme.chapitres[k];
  const fin = k + 1 < p.programme.chapitres.length ? p.programme.chapitres[k + 1] - 1 : p.programme.textes.length - 1;
  lireDepuis(Math.min(debut + Math.max(0, passage), fin));
}

export function jouer() {
  if (etat) lireDepuis(index);
}

export function mettreEnPause() {
  if (!etat) return;
  etat = { ...etat, enCours: false };
  arreterSiCourante(LECTEUR_FICHES);
  notifier();
}

function aller(i: number) {
  if (!etat) return;
  if (etat.enCours) lireDepuis(i);
  else publier(i, false);
}

function chapitreDe(i: number): number {
  if (!charge) return 0;
  let k = 0;
  charge.programme.chapitres.forEach((c, j) => {
    if (c <= i) k = j;
  });
  return k;
}

export function peutReculer(): boolean {
  return etat !== null && index > 0;
}

export function peutAvancerFiche(): boolean {
  return etat !== null && charge !== null && chapitreDe(index) < charge.programme.chapitres.length - 1;
}

export function peutAvancerPassage(): boolean {
  return etat !== null && charge !== null && index < charge.programme.textes.length - 1;
}

export function fichePrecedente() {
  if (!charge || !peutReculer()) return;
  const k = chapitreDe(index);
  const debut = charge.programme.chapitres[k];
  aller(index > debut ? debut : charge.programme.chapitres[Math.max(0, k - 1)]);
}

export function ficheSuivante() {
  if (!charge || !peutAvancerFiche()) return;
  aller(charge.programme.chapitres[chapitreDe(index) + 1]);
}

export function passagePrecedent() {
  if (peutReculer()) aller(index - 1);
}

export function passageSuivant() {
  if (peutAvancerPassage()) aller(index + 1);
}

// Applies a new speed or timer: the current passage again when playing.
function reappliquer() {
  if (!etat) return;
  if (etat.enCours) lireDepuis(index);
  else publier(index, false);
}

export function changerVitesse(v: number) {
  if (!(VITESSES as readonly number[]).includes(v)) return;
  ecrireEcoute({ ...lireEcoute(), vitesse: v });
  reappliquer();
}

export function choisirMinuteur(choix: null | 'fiche' | number) {
  minuteur = choix === null || choix === 'fiche' ? choix : { minutes: choix, fin: horloge.maintenant() + choix * 60_000 };
  reappliquer();
}

export function fermerEcoute() {
  arreterSiCourante(LECTEUR_FICHES);
  minuteur = null;
  etat = null;
  notifier();
}

// Minutes left: of the current sheet from the current passage, and to the end of the document.
export function restes(): { fiche: number; document: number } | null {
  if (!etat || !charge) return null;
  const { programme } = charge;
  const k = chapitreDe(index);
  const finFiche = k + 1 < programme.chapitres.length ? programme.chapitres[k + 1] : programme.textes.length;
  const somme = (a: number, b: number) => programme.mots.slice(a, b).reduce((s, m) => s + m, 0);
  return {
    fiche: minutesEcoute(somme(index, finFiche), etat.vitesse),
    document: minutesEcoute(somme(index, programme.textes.length), etat.vitesse),
  };
}

// The sheet the user asked to see from the player, for the library to open.
let demande: { document: string; numero: number } | null = null;
const abonnesDemande = new Set<() => void>();

export function demanderFicheEcoutee() {
  if (!etat) return;
  demande = { document: etat.document, numero: etat.numero };
  abonnesDemande.forEach((f) => f());
}

export function lireDemandeFiche() {
  return demande;
}

export function effacerDemandeFiche() {
  demande = null;
  abonnesDemande.forEach((f) => f());
}

export function useDemandeFiche() {
  return useSyncExternalStore(
    (f) => {
      abonnesDemande.add(f);
      return () => abonnesDemande.delete(f);
    },
    lireDemandeFiche,
  );
}

// The passage of the current sheet being read, for the open sheet view.
export function passageGlobal(): number | null {
  return etat ? index : null;
}
