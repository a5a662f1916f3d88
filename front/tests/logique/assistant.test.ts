import { describe, expect, it } from 'vitest';
import {
  ajouterAuJournal, bandeauRefus, decouperLigne, etiquette, filtreOffert, filtrerJournal, passagesMontres,
  sourceAncienne, substancesDesDoses, type EntreeJournal, type PassageReponse, type ReponseAssistant,
} from '../../src/ecrans/assistant/logique';

function passage(numero: number, document_id = 'guide', cite = false): PassageReponse {
  return { id: numero, numero, reference: `Guide ${numero}`, document_id, annee: null, langue: 'fr', texte: `texte ${numero}`, cite, conversions: [], wikipedia: null };
}

function reponse(partiel: Partial<ReponseAssistant> = {}): ReponseAssistant {
  return {
    question: 'Q', texte: 'Réponse [1].', bloquee: false, nombres_non_sources: [], doses_non_sourcees: [], refus: false,
    passages: [passage(1, 'guide', true), passage(2)], modele: 'discussion', duree_ms: 1200, conversions: [],
    equivalents: [], equivalents_etats_unis: [], equivalents_royaume_uni: [], reglementation_locale: null,
    lois_etats_unis: null, lois_royaume_uni: null, ecarts: [], palier: 'complet', ...partiel,
  };
}

describe('journal', () => {
  it('keeps the 50 newest answers', () => {
    let j: EntreeJournal[] = [];
    for (let i = 0; i < 51; i++) j = ajouterAuJournal(j, { id: i, le: '', reponse: reponse({ question: `q${i}` }) });
    expect(j).toHaveLength(50);
    expect(j[0].reponse.question).toBe('q50');
    expect(j[49].reponse.question).toBe('q1');
  });

  it('offers the filter from four entries and matches question or text', () => {
    const j = [1, 2, 3].map((i) => ({ id: i, le: '', reponse: reponse({ question: `Eau ${i}` }) }));
    expect(filtreOffert(j)).toBe(false);
    expect(filtreOffert([...j, j[0]])).toBe(true);
    expect(filtrerJournal(j, 'EAU 2')).toHaveLength(1);
    expect(filtrerJournal(j, 'réponse')).toHaveLength(3);
  });

  it('stores no text of a household or personal passage', () => {
    const sansCitation = ajouterAuJournal([], { id: 1, le: '', reponse: reponse({ passages: [passage(1, 'guide', true), passage(2, 'foyer')] }) });
    expect(sansCitation[0].reponse.passages[1].texte).toBe('');
    expect(sansCitation[0].reponse.texte).toBe('Réponse [1].');
    const citee = ajouterAuJournal([], { id: 1, le: '', reponse: reponse({ passages: [passage(1, 'perso-12', true)] }) });
    expect(citee[0].reponse.texte).toBe('');
    expect(citee[0].reponse.non_conservee).toBe(true);
  });
});

describe('answer card', () => {
  it('tags each kind of answer', () => {
    expect(etiquette(reponse({ bloquee: true }))).toEqual({ genre: 'bloquee' });
    expect(etiquette(reponse({ refus: true }))).toEqual({ genre: 'refus' });
    expect(etiquette(reponse({ palier: 'extraits-seuls' }))).toEqual({ genre: 'extraits', n: 2 });
    expect(etiquette(reponse())).toEqual({ genre: 'cites', n: 1 });
  });

  it('lists every passage when the answer cites none', () => {
    expect(passagesMontres(reponse())).toHaveLength(1);
    expect(passagesMontres(reponse({ passages: [passage(1), passage(2)] }))).toHaveLength(2);
    expect(passagesMontres(reponse({ bloquee: true }))).toHaveLength(2);
  });

  it('styles citation marks apart and puts conversions after their original, longest first', () => {
    const m = decouperLigne('Versez 2 cups d’eau, soit 2 cups [1, 3].', [
      { original: 'cups', metrique: 'x' },
      { original: '2 cups', metrique: '≈ 473 mL' },
    ]);
    expect(m.map((x) => x.genre)).toEqual(['texte', 'conversion', 'texte', 'conversion', 'texte', 'citation', 'texte']);
    expect(m[1]).toEqual({ genre: 'conversion', texte: '2 cups', metrique: '≈ 473 mL' });
    expect(m[5].texte).toBe('[1, 3]');
  });

  it('marks sources older than 15 years', () => {
    expect(sourceAncienne(2009, 2026)).toBe(true);
    expect(sourceAncienne(2011, 2026)).toBe(false);
    expect(sourceAncienne(null, 2026)).toBe(false);
  });

  it('names each substance of the dose reports once', () => {
    expect(substancesDesDoses(['1 g (paracétamol)', '2 g (paracétamol, ibuprofène)', '10 mg'])).toEqual(['paracétamol', 'ibuprofène']);
  });

  it('points refused questions about places and stocks to their screens', () => {
    expect(bandeauRefus('Où est le point d’eau le plus proche ?')).toBe('carte');
    expect(bandeauRefus('À 5 km de chez moi')).toBe('carte');
    expect(bandeauRefus('Quelle est notre autonomie ?')).toBe('foyer');
    expect(bandeauRefus('Comment faire du pain ?')).toBeNull();
  });
});
