// The writing-aid panel's states: idle, writing (the latest streamed text
// shown in place of the previous one), or written with its note state.
export type ResultatAide = {
  texte: string;
  nombres_ajoutes: string[];
  nombres_perdus: string[];
  lignes_ignorees: number;
};

export type LigneDatee = { heure: string; texte: string };

export type EtatRedaction =
  | { phase: 'repos'; erreur: string | null }
  | { phase: 'redaction'; texte: string | null }
  | { phase: 'fini'; resultat: ResultatAide; note: 'aucune' | 'envoi' | 'notee'; erreur: string | null };

export type EvenementRedaction =
  | { type: 'commencer' }
  | { type: 'message'; texte: string }
  | { type: 'reponse'; resultat: ResultatAide }
  | { type: 'echec'; erreur: string }
  | { type: 'noter' }
  | { type: 'notee' }
  | { type: 'echecNote'; erreur: string }
  | { type: 'fermer' };

export const REPOS: EtatRedaction = { phase: 'repos', erreur: null };

export function redaction(etat: EtatRedaction, e: EvenementRedaction): EtatRedaction {
  switch (e.type) {
    case 'commencer':
      return { phase: 'redaction', texte: null };
    case 'message':
      // Each message is the whole text so far: it replaces the last one.
      return etat.phase === 'redaction' ? { phase: 'redaction', texte: e.texte } : etat;
    case 'reponse':
      return etat.phase === 'redaction' ? { phase: 'fini', resultat: e.resultat, note: 'aucune', erreur: null } : etat;
    case 'echec':
      return etat.phase === 'redaction' ? { phase: 'repos', erreur: e.erreur } : etat;
    case 'noter':
      return etat.phase === 'fini' && etat.note === 'aucune' ? { ...etat, note: 'envoi', erreur: null } : etat;
    case 'notee':
      return etat.phase === 'fini' ? { ...etat, note: 'notee' } : etat;
    case 'echecNote':
      // The written text stays: only the note failed.
      return etat.phase === 'fini' ? { ...etat, note: 'aucune', erreur: e.erreur } : etat;
    case 'fermer':
      return REPOS;
  }
}

// What is copied or noted: the heading, a line feed, the text.
export function texteANoter(titre: string, texte: string): string {
  return `${titre}\n${texte}`;
}

// The part of the `statut` answer that says whether the writing aids can run.
export type Statut = {
  dictee?: boolean;
  micro?: boolean | null;
  assistant?: { index_present?: boolean; modele_recherche?: boolean | null; palier?: string | null };
} | null;

export function disponibilite(s: Statut) {
  const a = s?.assistant;
  return {
    dictee: Boolean(s?.dictee),
    // Only a back end that looked and found none says false.
    micro: s?.micro !== false,
    redaction: Boolean(a?.index_present) && a?.modele_recherche !== false && a?.palier !== 'extraits-seuls',
  };
}
