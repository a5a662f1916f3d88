// The sheet documents' text format: a small subset of Markdown read in one
// pass, and the inline marks of a block's text (bold, references to other
// sheets, source citations).

export type Bloc =
  | { type: 'paragraphe'; texte: string }
  | { type: 'intertitre'; texte: string }
  | { type: 'liste'; elements: string[] }
  | { type: 'tableau'; entetes: string[]; rangees: string[][] }
  | { type: 'schema'; image: string; texte: string };

export type Fiche = { numero: number; titre: string; blocs: Bloc[] };

// Sheets by number, in the order of the text.
export type DocumentFiches = Map<number, Fiche>;

const LIGNE_FICHE = /^## (\d+)\.\s+(.+)$/;
const LIGNE_SCHEMA = /^!\[([^\]]*)\]\(([A-Za-z0-9_-]+)\)$/;
const INTERTITRE_MAX = 80;

function cellules(ligne: string): string[] {
  let l = ligne;
  if (l.startsWith('|')) l = l.slice(1);
  if (l.endsWith('|')) l = l.slice(0, -1);
  return l.split('|').map((c) => c.trim());
}

const estFilet = (c: string) => /^:?-+:?$/.test(c);

export function analyserDocument(texte: string): DocumentFiches {
  const fiches: DocumentFiches = new Map();
  let courante: Fiche | null = null;
  let paragraphe: string[] = [];
  let elements: string[] = [];
  let rangees: string[][] = [];

  const vider = () => {
    if (courante) {
      if (paragraphe.length) {
        const p = paragraphe.join(' ');
        const titre = /^(.*?)\s*:$/.exec(p);
        if (p.length <= INTERTITRE_MAX && titre) courante.blocs.push({ type: 'intertitre', texte: titre[1] });
        else courante.blocs.push({ type: 'paragraphe', texte: p });
      }
      if (elements.length) courante.blocs.push({ type: 'liste', elements });
      if (rangees.length) courante.blocs.push({ type: 'tableau', entetes: rangees[0], rangees: rangees.slice(1) });
    }
    paragraphe = [];
    elements = [];
    rangees = [];
  };

  for (const brute of texte.split(/\r?\n/)) {
    const ligne = brute.trim();
    const schema = LIGNE_SCHEMA.exec(ligne);
    const fiche = LIGNE_FICHE.exec(ligne);
    if (schema) {
      if (!courante) continue;
      vider();
      courante.blocs.push({ type: 'schema', image: schema[2], texte: schema[1] });
    } else if (fiche) {
      vider();
      courante = { numero: Number(fiche[1]), titre: fiche[2].trim(), blocs: [] };
      fiches.set(courante.numero, courante);
    } else if (ligne === '' || ligne.startsWith('#')) {
      vider();
      if (ligne.startsWith('### ') && courante && ligne.slice(4).trim()) {
        courante.blocs.push({ type: 'intertitre', texte: ligne.slice(4).trim() });
      }
    } else if (ligne.startsWith('|')) {
      if (paragraphe.length || elements.length) vider();
      const c = cellules(ligne);
      if (!c.every(estFilet)) rangees.push(c);
    } else if (ligne.startsWith('- ')) {
      if (paragraphe.length || rangees.length) vider();
      elements.push(ligne.slice(2).trim());
    } else {
      if (elements.length || rangees.length) vider();
      paragraphe.push(ligne);
    }
  }
  vider();
  return fiches;
}

// The pieces of a block's text, in order.
export type Morceau =
  | { type: 'texte'; texte: string; gras: boolean }
  | { type: 'renvoi'; texte: string; numero: number; gras: boolean }
  | { type: 'citation'; texte: string; gras: boolean };

// "fiche 12", "fiches 2 à 7", "Guides 14 and 15": the word, then numbers
// joined by the connecting words the documents use.
const RENVOI = /\b(fiches?|guides?) (\d+)((?:(?:, | à | et | to | and | through | or )\d+)*)/giu;
const CITATION = /\([^()]*p\. \d[^()]*\)/gu;

function morceauxSansGras(texte: string, gras: boolean): Morceau[] {
  const sortie: Morceau[] = [];
  const repere: { debut: number; fin: number; faire: () => Morceau[] }[] = [];
  for (const m of texte.matchAll(CITATION)) {
    const debut = m.index ?? 0;
    repere.push({ debut, fin: debut + m[0].length, faire: () => [{ type: 'citation', texte: m[0], gras }] });
  }
  for (const m of texte.matchAll(RENVOI)) {
    const debut = m.index ?? 0;
    const fin = debut + m[0].length;
    if (repere.some((r) => debut < r.fin && fin > r.debut)) continue;
    repere.push({
      debut,
      fin,
      faire: () => {
        // Each number becomes its own piece; the words between stay text.
        const pieces: Morceau[] = [];
        let pos = 0;
        for (const n of m[0].matchAll(/\d+/g)) {
          const i = n.index ?? 0;
          if (i > pos) pieces.push({ type: 'texte', texte: m[0].slice(pos, i), gras });
          pieces.push({ type: 'renvoi', texte: n[0], numero: Number(n[0]), gras });
          pos = i + n[0].length;
        }
        return pieces;
      },
    });
  }
  repere.sort((a, b) => a.debut - b.debut);
  let pos = 0;
  for (const r of repere) {
    if (r.debut > pos) sortie.push({ type: 'texte', texte: texte.slice(pos, r.debut), gras });
    sortie.push(...r.faire());
    pos = r.fin;
  }
  if (pos < texte.length) sortie.push({ type: 'texte', texte: texte.slice(pos), gras });
  return sortie;
}

export function morceaux(texte: string): Morceau[] {
  const sortie: Morceau[] = [];
  const parties = texte.split('**');
  // A mark left open is kept as typed.
  if (parties.length % 2 === 0) parties.splice(-2, 2, `${parties.at(-2)}**${parties.at(-1)}`);
  parties.forEach((partie, i) => {
    if (!partie) return;
    sortie.push(...morceauxSansGras(partie, i % 2 === 1));
  });
  return sortie;
}
