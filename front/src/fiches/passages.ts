// What is read aloud of a sheet, and how long it lasts.
import type { DocumentFiches, Fiche } from './analyse';

export type TextesPassages = {
  annonce: (n: number, titre: string) => string;
};

const MOTS_PAR_MINUTE = 160;

// Source citations and web addresses are not read, nor the spaces before them.
function nettoyer(texte: string): string {
  return texte
    .replace(/\*\*/g, '')
    .replace(/\s*\([^()]*p\. \d[^()]*\)/g, '')
    .replace(/\s*(?:https?:\/\/|www\.)\S+/gi, '')
    .trim();
}

export function passagesFiche(fiche: Fiche, textes: TextesPassages): string[] {
  const bruts: string[] = [textes.annonce(fiche.numero, fiche.titre)];
  for (const b of fiche.blocs) {
    if (b.type === 'liste') bruts.push(...b.elements);
    else if (b.type === 'tableau') {
      for (const r of b.rangees) {
        const suite = r.slice(1).map((c, i) => `${(b.entetes[i + 1] ?? '').toLowerCase()}, ${c}`);
        bruts.push(`${r[0] ?? ''} : ${suite.join(' ; ')}.`);
      }
    } else bruts.push(b.texte);
  }
  return bruts.map(nettoyer).filter((p) => p !== '');
}

export const compterMots = (texte: string) => texte.split(/\s+/).filter(Boolean).length;

export function minutesEcoute(mots: number, vitesse: number): number {
  return Math.max(1, Math.round(mots / (MOTS_PAR_MINUTE * vitesse)));
}

// The listening program of a document: every passage in order, where each
// sheet starts, and the words of each passage.
export type Programme = {
  numeros: number[];
  textes: string[];
  mots: number[];
  positions: { numero: number; passage: number }[];
  chapitres: number[];
};

export function construireProgramme(doc: DocumentFiches, textes: TextesPassages): Programme {
  const p: Programme = { numeros: [], textes: [], mots: [], positions: [], chapitres: [] };
  for (const f of doc.values()) {
    const passages = passagesFiche(f, textes);
    p.numeros.push(f.numero);
    p.chapitres.push(p.textes.length);
    passages.forEach((t, i) => {
      p.textes.push(t);
      p.mots.push(compterMots(t));
      p.positions.push({ numero: f.numero, passage: i });
    });
  }
  return p;
}

// Words of a sheet's passages, for its duration on the card.
export function motsFiche(fiche: Fiche, textes: TextesPassages): number {
  return passagesFiche(fiche, textes).reduce((s, t) => s + compterMots(t), 0);
}
