// The family plan's rules that need no page: the diagram's geometry, the
// cut of names, the orders of the lists, who is counted as a person.
import type { ContactPlan, ElementCarte, Membre, Rappel, RendezVousVue, RoleVue } from './types';

export const CENTRE = 160;
export const RAYON_CENTRE = 40;
// Rings drawn from the outermost; the home level has no ring.
export const ANNEAUX = [
  { niveau: 'base-arriere', rayon: 146, decalage: -25 },
  { niveau: 'commune', rayon: 110, decalage: 40 },
  { niveau: 'quartier', rayon: 74, decalage: 0 },
] as const;

// Degrees clockwise from the top of the i-th of n points of a ring.
export function anglePoint(i: number, n: number, decalage: number): number {
  return 30 + ((i + 0.5) * 300) / n + decalage;
}

export function positionSurAnneau(angle: number, rayon: number): { x: number; y: number } {
  const a = (angle * Math.PI) / 180;
  return { x: CENTRE + rayon * Math.sin(a), y: CENTRE - rayon * Math.cos(a) };
}

export type PointSchema = { point: RendezVousVue; angle: number; x: number; y: number; aDroite: boolean };

// The points of each ring, placed; home points are not drawn.
export function pointsDuSchema(points: readonly RendezVousVue[]): Map<string, PointSchema[]> {
  const parNiveau = new Map<string, PointSchema[]>();
  for (const { niveau, rayon, decalage } of ANNEAUX) {
    const siens = points.filter((p) => p.niveau === niveau);
    parNiveau.set(
      niveau,
      siens.map((point, i) => {
        const angle = anglePoint(i, siens.length, decalage);
        const { x, y } = positionSurAnneau(angle, rayon);
        return { point, angle, x, y, aDroite: x > CENTRE };
      }),
    );
  }
  return parNiveau;
}

// At most `max` characters (Unicode scalar values): past it, max − 1 and "…".
export function couper(texte: string, max: number): string {
  const caracteres = [...texte];
  return caracteres.length <= max ? texte : `${caracteres.slice(0, max - 1).join('')}…`;
}

// The call list: by call order, a contact without one counting as 99.
export function listeAppel(contacts: readonly ContactPlan[], max = 5): ContactPlan[] {
  return [...contacts].sort((a, b) => (a.ordre_appel ?? 99) - (b.ordre_appel ?? 99)).slice(0, max);
}

export const estPersonne = (m: Pick<Membre, 'categorie'>) => m.categorie !== 'animal';
export const estAdulteOuEnfant = (m: Pick<Membre, 'categorie'>) => m.categorie === 'adulte' || m.categorie === 'enfant';
export const estEnfant = (m: Pick<Membre, 'categorie'>) => m.categorie === 'enfant' || m.categorie === 'bebe';

// The people to warn on an emergency card: those with a call order or out of area.
export function aPrevenir(contacts: readonly ContactPlan[], max = 3): ContactPlan[] {
  return contacts.filter((c) => c.ordre_appel !== null || c.hors_zone).slice(0, max);
}

export function telephones(c: Pick<ContactPlan, 'telephone' | 'autre_telephone'>): string {
  return [c.telephone, c.autre_telephone].filter((x) => x.trim() !== '').join(' / ');
}

// Map elements offered for a meeting place: points and zones, meeting and
// fallback categories first.
export function elementsProposes(elements: readonly ElementCarte[]): ElementCarte[] {
  const utiles = elements.filter((e) => e.genre !== 'trace');
  const prioritaire = (e: ElementCarte) => (e.categorie === 'rendez-vous' || e.categorie === 'repli' ? 0 : 1);
  return [...utiles].sort((a, b) => prioritaire(a) - prioritaire(b));
}

// The schools' reminder: in the United Kingdom the page-18 reminder about
// school or childcare, elsewhere the page-20 one.
export function rappelEcoles(rappels: readonly Rappel[], territoire: string): Rappel | null {
  if (territoire === 'uk') {
    return rappels.find((r) => r.source.page === 18 && /school|childcare/i.test(r.texte)) ?? null;
  }
  return rappels.find((r) => r.source.page === 20) ?? null;
}

// The holder's name of a role line in the diagram.
export function nomResponsable(r: Pick<RoleVue, 'responsable'>, personne: string): string {
  return couper(r.responsable.trim() === '' ? personne : r.responsable, 14);
}

// A whole number, or nothing: what the call-order field accepts.
export function lireOrdreAppel(texte: string): { pret: boolean; valeur: number | null } {
  const t = texte.trim();
  if (t === '') return { pret: true, valeur: null };
  return /^-?\d+$/.test(t) ? { pret: true, valeur: Number(t) } : { pret: false, valeur: null };
}
