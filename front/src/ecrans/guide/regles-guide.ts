// The guide's sections for a territory, the search, and the links between sections.
import type { PartieGuide, SectionGuide } from '../../langues/fr/guide';
import { ciblesDuTexte, correspondGuide } from '../../navigation/liens';

export function partiesDuTerritoire(parties: readonly PartieGuide[], territoire: string): PartieGuide[] {
  return parties
    .map((p) => ({ ...p, sections: p.sections.filter((s) => !s.territoire || s.territoire === territoire) }))
    .filter((p) => p.sections.length > 0);
}

const textesSection = (s: SectionGuide) => [s.titre, s.resume, ...s.texte.flat()];

export function chercherGuide(parties: readonly PartieGuide[], requete: string): PartieGuide[] {
  if (requete.trim() === '') return [...parties];
  return parties
    .map((p) => ({ ...p, sections: p.sections.filter((s) => correspondGuide(requete, ...textesSection(s))) }))
    .filter((p) => p.sections.length > 0);
}

// The sections a section's texts and actions point to.
function sectionsCitees(s: SectionGuide): string[] {
  return [...s.texte.flat(), ...(s.actions ?? [])]
    .flatMap(ciblesDuTexte)
    .flatMap((c) => (c.genre === 'section' ? [c.id] : []));
}

export type Renvois = { voirAussi: SectionGuide[]; citeDans: SectionGuide[] };

// "See also" keeps the ids this territory's guide has; "cited in" lists the
// sections pointing here that "see also" does not already show.
export function renvois(section: SectionGuide, toutes: readonly SectionGuide[]): Renvois {
  const parId = new Map(toutes.map((s) => [s.id, s]));
  const voirAussi = (section.voirAussi ?? []).flatMap((id) => (parId.has(id) ? [parId.get(id)!] : []));
  const deja = new Set(voirAussi.map((s) => s.id));
  const citeDans = toutes.filter(
    (s) => s.id !== section.id && !deja.has(s.id) && (sectionsCitees(s).includes(section.id) || (s.voirAussi ?? []).includes(section.id)),
  );
  return { voirAussi, citeDans };
}
