import { describe, expect, test } from 'vitest';
import { reetiqueterCatalogue, reetiqueterPlan } from '../../src/client/libelles-moteur';
import {
  anglePoint, aPrevenir, couper, elementsProposes, listeAppel, lireOrdreAppel, pointsDuSchema, rappelEcoles,
} from '../../src/ecrans/planfamilial/logique';
import type { ContactPlan, RendezVousVue } from '../../src/ecrans/planfamilial/types';
import { en } from '../../src/langues/en';
import { enGB } from '../../src/langues/en-GB';
import { fr, type Textes } from '../../src/langues/fr';
import { fusion } from '../../src/langues/fusion';

const contact = (nom: string, ordre_appel: number | null, hors_zone = false): ContactPlan => ({
  id: nom.length, nom, lien: '', telephone: '', autre_telephone: '', indicatif_radio: '', adresse: '', role: '',
  hors_zone, ordre_appel, notes: '',
});
const point = (id: number, niveau: string): RendezVousVue => ({
  id, niveau, nom: `P${id}`, adresse: '', element_carte_id: null, habitation_id: null, trajet_fait_le: null, notes: '',
  contact_id: null, libelle_niveau: '', element: null, habitation: null, accueil: null,
});

describe('family plan diagram', () => {
  test('three commune points sit at 120°, 220° and 320°; home points are not drawn', () => {
    expect([0, 1, 2].map((i) => anglePoint(i, 3, 40))).toEqual([120, 220, 320]);
    const places = pointsDuSchema([point(1, 'commune'), point(2, 'domicile'), point(3, 'commune'), point(4, 'commune')]);
    expect(places.get('commune')!.map((p) => [p.point.id, p.angle])).toEqual([[1, 120], [3, 220], [4, 320]]);
    expect([...places.values()].flat().some((p) => p.point.niveau === 'domicile')).toBe(false);
    expect(places.get('base-arriere')).toEqual([]);
  });

  test('a point right of the centre is labelled on its right', () => {
    const [seul] = pointsDuSchema([point(1, 'quartier')]).get('quartier')!;
    // One point: 30 + 150 = 180°, straight below the centre, labelled on the left.
    expect(seul.angle).toBe(180);
    expect(seul.x).toBeCloseTo(160);
    expect(seul.y).toBeCloseTo(160 + 74);
    expect(seul.aDroite).toBe(false);
    const [a, b] = pointsDuSchema([point(1, 'base-arriere'), point(2, 'base-arriere')]).get('base-arriere')!;
    expect([a.angle, b.angle]).toEqual([80, 230]);
    expect([a.aDroite, b.aDroite]).toEqual([true, false]);
  });

  test.each([
    ['Alexandrine-Marie Dupont', 22, 'Alexandrine-Marie Dup…'],
    ['Exactement vingt-deux c', 22, 'Exactement vingt-deux…'],
    ['Court', 22, 'Court'],
    ['Salle polyvalente des Tilleuls', 18, 'Salle polyvalente…'],
    ['Éloïse 👩‍👧 Martin', 9, 'Éloïse 👩…'],
  ])('%j cut to %i shows %j', (texte, max, attendu) => {
    expect(couper(texte, max)).toBe(attendu);
    expect([...couper(texte, max)].length).toBeLessThanOrEqual(max);
  });

  test('the call list sorts by call order, none counting as 99, and keeps five', () => {
    const liste = listeAppel([contact('a', null), contact('bb', 2), contact('ccc', 1), contact('dddd', 99), contact('e', null), contact('ff', 3)]);
    expect(liste.map((c) => c.nom)).toEqual(['ccc', 'bb', 'ff', 'a', 'dddd']);
  });
});

describe('family plan lists', () => {
  test('a card warns at most three contacts that have a call order or live out of area', () => {
    const c = [contact('a', null), contact('bb', null, true), contact('ccc', 1), contact('dddd', 2), contact('eeeee', 3)];
    expect(aPrevenir(c).map((x) => x.nom)).toEqual(['bb', 'ccc', 'dddd']);
  });

  test('map elements: no tracks, meeting and fallback categories first', () => {
    const e = (id: number, genre: string, categorie: string) => ({ id, genre, categorie, nom: String(id) });
    expect(elementsProposes([e(1, 'point', 'eau'), e(2, 'trace', 'rendez-vous'), e(3, 'zone', 'repli'), e(4, 'point', 'rendez-vous')]).map((x) => x.id))
      .toEqual([3, 4, 1]);
  });

  test('the schools reminder: page 20, or in the United Kingdom page 18 about school or childcare', () => {
    const r = (page: number, texte: string) => ({ texte, source: { document: 'd', libelle: 'l', page, article: null } });
    const rappels = [r(18, 'Write the plan down'), r(20, 'Children at school'), r(18, "Check that your child's school has your numbers")];
    expect(rappelEcoles(rappels, 'fr')?.texte).toBe('Children at school');
    expect(rappelEcoles(rappels, 'uk')?.texte).toBe("Check that your child's school has your numbers");
    expect(rappelEcoles([r(18, 'Write the plan down')], 'uk')).toBeNull();
  });

  test.each([
    ['', true, null],
    [' 2 ', true, 2],
    ['0', true, 0],
    ['2.5', false, null],
    ['deux', false, null],
  ])('call order %j: ready %s, value %s', (texte, pret, valeur) => {
    expect(lireOrdreAppel(texte)).toEqual({ pret, valeur });
  });
});

describe('engine labels in the interface language', () => {
  const gb = fusion<Textes>(en, enGB);
  const catalogue = {
    taches: [{ id: 'sacs', libelle: 'Take the grab bag', detail: '' }, { id: 'nouvelle', libelle: 'Reçue', detail: '' }],
    niveaux: [{ id: 'base-arriere', libelle: 'Base arrière, hors de la zone exposée' }],
  };

  test('tasks and levels take the dictionary label of their id, else keep the one received', () => {
    const c = reetiqueterCatalogue(catalogue, fr.moteur.planFamilial);
    expect(c.taches!.map((x) => x.libelle)).toEqual(["Prendre les sacs d'évacuation", 'Reçue']);
    expect(reetiqueterCatalogue(catalogue, en.moteur.planFamilial).niveaux![0].libelle).toBe('Rear base, outside the exposed area');
    expect(reetiqueterCatalogue(catalogue, gb.moteur.planFamilial).taches![0].libelle).toBe('Take the grab bag');
    expect(reetiqueterCatalogue(catalogue, en.moteur.planFamilial).taches![0].libelle).toBe('Take the go-bags');
  });

  test('a role of task autre keeps its own label; meeting places get the level label', () => {
    const plan = {
      roles: [{ tache: 'autre', libelle: 'Fermer les volets' }, { tache: 'radio', libelle: 'Écouter la radio' }],
      rendez_vous: [{ niveau: 'quartier', libelle_niveau: 'Hors du quartier' }],
    };
    const p = reetiqueterPlan(plan, gb.moteur.planFamilial);
    expect(p.roles!.map((r) => r.libelle)).toEqual(['Fermer les volets', 'Listen to the radio']);
    expect(p.rendez_vous![0].libelle_niveau).toBe('Outside the neighbourhood');
  });

  test('every dictionary labels the nine tasks and four levels, and suggests 11, 12 and 10 contact roles', () => {
    for (const d of [fr, en, gb]) {
      expect(Object.keys(d.moteur.planFamilial.taches)).toHaveLength(9);
      expect(Object.keys(d.moteur.planFamilial.niveaux)).toEqual(['domicile', 'quartier', 'commune', 'base-arriere']);
      expect(d.planFamilial.rolesContact).toHaveLength(11);
      expect(d.planFamilial.rolesContactEtatsUnis).toHaveLength(12);
      expect(d.planFamilial.rolesContactRoyaumeUni).toHaveLength(10);
    }
    expect(fr.planFamilial.rolesContact[0]).toBe('Point de contact familial');
    expect(fr.planFamilial.rolesContact[10]).toBe('École');
  });
});
