import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, expect, test } from 'vitest';
import {
  ageMembre, apparenceAvatar, basculerBesoin, departementDuCodePostal, echelleCharge, estLame, etatSac, hauteurRelative, nomCourt, nomsAffiches,
  nomParDefaut, nouveauMembre, ordreRangee, trancheMembre, type ArticleSac, type Avatar, type Membre, type Sac,
} from '../../src/ecrans/foyer/regles-foyer';
import { catalogueSac, GENRES_EXCLUS_ROYAUME_UNI, plier, type ObjetCatalogue } from '../../src/ecrans/foyer/sac/catalogue-sac';
import { LISTES_BASE } from '../../src/ecrans/foyer/sac/listes-base';
import { commencePdf, papiersAlerte, validitePapier } from '../../src/ecrans/foyer/papiers/regles-papiers';
import { changerLitres, formuleDepart, membreActif } from '../../src/ecrans/foyer/sac/regles-sac';

const ANNEE = 2026;
let prochainId = 1;
const m = (categorie: Membre['categorie'], annee: number | null = null, prenom = `M${prochainId}`): Membre => ({
  ...nouveauMembre(prenom, categorie), id: prochainId++, annee_naissance: annee,
});

describe('age and band', () => {
  test.each([
    ['enfant', ANNEE, 'bebe', 0],
    ['enfant', ANNEE - 2, 'bebe', 2],
    ['enfant', ANNEE - 3, 'petit-enfant', 3],
    ['enfant', ANNEE - 6, 'enfant', 6],
    ['adulte', ANNEE - 12, 'adolescent', 12],
    ['enfant', ANNEE - 18, 'adulte', 18],
    ['bebe', null, 'bebe', null],
    ['enfant', null, 'enfant', null],
    ['adulte', null, 'adulte', null],
    ['enfant', ANNEE + 1, 'enfant', null],
    ['bebe', 1900, 'bebe', null],
    ['animal', ANNEE - 1, 'animal', 1],
  ] as const)('%s born %s is %s, age %s', (categorie, annee, tranche, age) => {
    expect(trancheMembre({ categorie, annee_naissance: annee }, ANNEE)).toBe(tranche);
    expect(ageMembre(annee, ANNEE)).toBe(age);
  });
});

describe('avatars', () => {
  const apparence = (membres: Membre[], avatars: Avatar[] = []) =>
    membres.map((x) => {
      const a = apparenceAvatar(membres, avatars, ANNEE).get(x.id!)!;
      return [a.modele, a.couleur, a.personnage];
    });

  test('two adults without stored avatars get olive then slate; animals stay olive and alternate dog and cat', () => {
    const liste = [m('adulte', 1990), m('animal'), m('adulte', 1985), m('animal'), m('animal')];
    expect(apparence(liste)).toEqual([
      ['adulte', 'olive', 'adulte-olive'],
      ['chien', 'olive', 'chien'],
      ['adulte', 'ardoise', 'adulte-ardoise'],
      ['chat', 'olive', 'chat'],
      ['chien', 'olive', 'chien'],
    ]);
  });

  test.each([
    ['adult aged 65 without a model', m('adulte', ANNEE - 65), [], 'aine-olive'],
    ['adult aged 64', m('adulte', ANNEE - 64), [], 'adulte-olive'],
    ['stored older name', m('adulte', 1980), [{ modele: 'grand-mere', origine: 'brique' }], 'ainee-brique'],
    ['stored model of another group', m('adulte', 1980), [{ modele: 'chat', origine: 'moutarde' }], 'adulte-moutarde'],
    ['stored colour not in the list', m('adulte', 1980), [{ modele: 'femme', origine: 'rose' }], 'femme-olive'],
    ['baby of 2', m('enfant', ANNEE - 2), [], 'bambin-olive'],
    ['baby under 2', m('bebe', ANNEE - 1), [], 'bebe-olive'],
    ['teenager', m('enfant', ANNEE - 14), [], 'ado-olive'],
    ['small child', m('enfant', ANNEE - 4), [], 'petit-enfant-olive'],
    ['child of unknown age', m('enfant', null), [], 'enfant-olive'],
    ['stored animal model', m('animal'), [{ modele: 'lapin', origine: 'olive' }], 'lapin'],
  ] as [string, Membre, Omit<Avatar, 'membre_id'>[], string][])('%s is drawn as %s', (_cas, x, stockes, personnage) => {
    const avatars = stockes.map((a) => ({ ...a, membre_id: x.id! }));
    expect(apparenceAvatar([x], avatars, ANNEE).get(x.id!)!.personnage).toBe(personnage);
  });

  test('the colour counter runs over every person, stored colour or not', () => {
    const a = m('adulte', 1980);
    const b = m('adulte', 1980);
    const c = m('enfant', ANNEE - 8);
    const couleurs = [a, b, c].map((x) => apparenceAvatar([a, b, c], [{ membre_id: a.id!, modele: 'adulte', origine: 'moutarde' }], ANNEE).get(x.id!)!.couleur);
    expect(couleurs).toEqual(['moutarde', 'ardoise', 'brique']);
  });

  test('relative heights follow the model and a child drawing grows with the age', () => {
    expect(hauteurRelative('femme-olive', null)).toBe(0.95);
    expect(hauteurRelative('bebe-brique', 0)).toBe(0.27);
    expect(hauteurRelative('ado-olive', null)).toBeCloseTo((77 + 6.2 * 14) / 172);
    expect(hauteurRelative('enfant-olive', 30)).toBe(1);
  });
});

const article = (present: boolean, confie = false): ArticleSac => ({
  id: prochainId++, membre_id: 0, nom: 'x', quantite: 1, poids_g: null, peremption: null, present, litres: null, energie_le: null,
  batterie_modele: null, piles: null, confie, leger: false,
});

describe('bag readiness', () => {
  const sac = (tranche: Sac['tranche'], articles: ArticleSac[], portes: ArticleSac[] = []) =>
    ({ tranche, articles, affaires_portees: portes.length ? [{ membre_id: 9, prenom: 'Zoé', tranche: 'bebe', poids_g: 0, litres_eau: 0, articles: portes }] : [] }) as Sac;

  test.each([
    ['empty', sac('adulte', []), { pourcent: 0, etat: 'rouge', vide: true, commence: false }],
    ['half', sac('adulte', [article(true), article(false)]), { pourcent: 50, etat: 'orange', vide: false, commence: true }],
    ['a third', sac('adulte', [article(true), article(false), article(false)]), { pourcent: 33, etat: 'rouge', vide: false, commence: true }],
    ['full', sac('enfant', [article(true)]), { pourcent: 100, etat: 'vert', vide: false, commence: true }],
    // A baby's articles handed to the carrier do not count in the baby's bag...
    ['baby with handed articles', sac('bebe', [article(true), article(false, true), article(false, true)]), { pourcent: 100, etat: 'vert', vide: false, commence: true }],
    ['baby with everything handed', sac('bebe', [article(false, true)]), { pourcent: 0, etat: 'rouge', vide: true, commence: false }],
    // ...they count in the carrier's.
    ['carrier of a baby', sac('adulte', [article(true)], [article(false, true), article(false, true), article(true, true)]), { pourcent: 50, etat: 'orange', vide: false, commence: true }],
    ['teenager keeps handed flags of its own', sac('adolescent', [article(true, true), article(false, true)]), { pourcent: 50, etat: 'orange', vide: false, commence: true }],
  ])('%s', (_cas, s, attendu) => {
    expect(etatSac(s)).toEqual(attendu);
  });

  test('with only animals the row has nobody to draw', () => {
    expect(ordreRangee([m('animal'), m('animal')], ANNEE)).toEqual([]);
  });

  test('the row puts adults first in list order, then the others oldest first', () => {
    const bebe = m('bebe', null, 'Bébé');
    const ado = m('enfant', ANNEE - 15, 'Ado');
    const a1 = m('adulte', 1990, 'A1');
    const enfant = m('enfant', null, 'Enfant');
    const a2 = m('adulte', null, 'A2');
    expect(ordreRangee([bebe, ado, a1, m('animal'), enfant, a2], ANNEE).map((x) => x.prenom)).toEqual(['A1', 'A2', 'Ado', 'Enfant', 'Bébé']);
  });

  test('the active member is the chosen one, else the first adult, else the first', () => {
    const e = m('enfant', ANNEE - 8);
    const a = m('adulte', 1980);
    expect(membreActif([e, a], null)).toBe(a);
    expect(membreActif([e, a], e.id)).toBe(e);
    expect(membreActif([e], 999)).toBe(e);
    expect(formuleDepart('adulte', false)).toBe('complet');
    expect(formuleDepart('adulte', true)).toBe('leger');
    expect(formuleDepart('enfant', false)).toBe('leger');
  });

  test('the load gauge keeps room for the share and the benchmark', () => {
    expect(echelleCharge(0.12, 0.1)).toBeCloseTo(0.25);
    expect(echelleCharge(0.3, 0.1)).toBeCloseTo(0.345);
    expect(echelleCharge(0.05, 0.2)).toBeCloseTo(0.32);
  });
});

describe('bag articles', () => {
  test.each([
    ['Couteau multifonctions', true],
    ['Folding saw', true],
    ['Multi-tool', true],
    ['Ciseaux à bouts ronds', true],
    ['Lame de rasoir', true],
    ['Sawdust bag', false],
    ['Lamelles de bois', false],
    ['Gourde', false],
  ])('%s is a blade: %s', (nom, lame) => {
    expect(estLame(nom)).toBe(lame);
  });

  test.each([
    ['Eau (6 litres en bouteille)', 'Eau'],
    ['Pochette étanche : photocopies des papiers', 'Pochette étanche'],
    ['Savon, gel hydroalcoolique', 'Savon'],
    ['Water (3 gallons: 1 gallon per day)', 'Water'],
    ['Sifflet', 'Sifflet'],
  ])('short name of %s', (nom, court) => {
    expect(nomCourt(nom)).toBe(court);
  });

  test.each([
    ['1.5 L at 1500 g set to 2 L follows', { litres: 1.5, poids_g: 1500 }, 2, { litres: 2, poids_g: 2000 }],
    ['weighed 1600 g keeps its weight', { litres: 1.5, poids_g: 1600 }, 2, { litres: 2 }],
    ['no weight takes the computed one', { litres: null, poids_g: null }, 0.5, { litres: 0.5, poids_g: 500 }],
    ['under 5 mL is ignored', { litres: 1.5, poids_g: 1500 }, 1.504, null],
    ['a gallon is kept to 3 decimals', { litres: 1, poids_g: 1000 }, 3.785411784, { litres: 3.785, poids_g: 3785 }],
  ])('%s', (_cas, avant, litres, attendu) => {
    expect(changerLitres(avant, litres)).toEqual(attendu);
  });
});

describe('bag catalogue by theme', () => {
  const libelles: Record<string, string> = {
    couteau: 'Couteau', 'couteau-survie': 'Couteau de survie', 'pince-multifonction': 'Pince multifonction',
    'scie-pliante': 'Scie pliante', 'kit-survie': 'Kit de survie', sifflet: 'Sifflet', 'sac-a-dos': 'Sac à dos',
    tente: 'Tente', 'groupe-electrogene': 'Groupe électrogène', boussole: 'Boussole', 'lampe-frontale': 'Lampe frontale',
  };
  const objet = (genre: string, famille: string, poids_g: number | null, a_pied = 2): ObjetCatalogue => ({ genre, famille, poids_g, utilite: { a_pied } });
  const catalogue = [
    objet('couteau', 'outils', 100), objet('couteau-survie', 'outils', 250), objet('pince-multifonction', 'outils', 200),
    objet('scie-pliante', 'outils', 300), objet('kit-survie', 'securite', 400), objet('sifflet', 'securite', 10),
    objet('sac-a-dos', 'outils', 1200), objet('tente', 'outils', 6000), objet('groupe-electrogene', 'energie', 25000, 0),
    objet('boussole', 'information', 50, 3), objet('lampe-frontale', 'eclairage', 90, 3),
  ];
  const libelle = (g: string) => libelles[g] ?? g;
  const tous = (r: ReturnType<typeof catalogueSac>) => [...r.values()].flat();

  test('in the United Kingdom no blade or survival kit is offered', () => {
    const genres = tous(catalogueSac('uk', catalogue, [], libelle)).map((x) => x.genre);
    for (const g of GENRES_EXCLUS_ROYAUME_UNI) expect(genres).not.toContain(g);
    expect(genres).toContain('sifflet');
    const france = tous(catalogueSac('fr', catalogue, [], libelle)).map((x) => x.genre);
    expect(france).toEqual(expect.arrayContaining(['couteau', 'scie-pliante', 'kit-survie']));
  });

  test('containers and objects useless on foot are left out; heavy ones are kept at home', () => {
    const elements = tous(catalogueSac('fr', catalogue, [], libelle));
    expect(elements.map((x) => x.genre)).not.toContain('sac-a-dos');
    expect(elements.map((x) => x.genre)).not.toContain('groupe-electrogene');
    expect(elements.find((x) => x.genre === 'tente')).toMatchObject({ aPorter: false });
    expect(catalogueSac('fr', catalogue, [], libelle).get('abri')!.at(-1)).toMatchObject({ genre: 'tente', aPorter: false });
  });

  test('basic entries take the matched object; entries already in the bag are skipped', () => {
    const r = catalogueSac('fr', catalogue, [{ nom: 'Sifflet' }], libelle);
    const elements = tous(r);
    expect(elements.map((x) => x.nom)).not.toContain('Sifflet');
    const boussole = elements.find((x) => x.nom === 'Boussole')!;
    expect(boussole).toMatchObject({ genre: 'boussole', utilite: 3, poids_g: 50, aPorter: true });
    expect(elements.filter((x) => x.genre === 'boussole')).toHaveLength(1);
    const eau = r.get('eau')!.find((x) => x.nom === 'Eau (6 litres en bouteille)')!;
    expect(eau).toMatchObject({ litres: 1.5, poids_g: 1500, utilite: 2 });
  });

  test('within a theme: to carry first, then usefulness, rank, weight and name', () => {
    const orientation = catalogueSac('fr', catalogue, [], libelle).get('orientation')!.map((x) => x.nom);
    expect(orientation[0]).toBe('Boussole');
    expect(orientation).toEqual(['Boussole', 'Carte routière papier', 'Carnet et crayon']);
  });

  test('papers of the French administration are offered to French households only', () => {
    const papiers = [objet('livret-famille', 'papiers', 60), objet('carte-identite', 'papiers', 10), objet('passeport', 'papiers', 40)];
    const offerts = (territoire: 'fr' | 'us' | 'uk') =>
      tous(catalogueSac(territoire, papiers, [], libelle)).map((x) => x.genre).filter((g) => g !== null).sort();
    expect(offerts('fr')).toEqual(['carte-identite', 'livret-famille', 'passeport']);
    expect(offerts('us')).toEqual(['carte-identite', 'passeport']);
    expect(offerts('uk')).toEqual(['passeport']);
  });

  // Every list the bag screen shows, built from every basic list with the
  // whole catalogue's objects: no two tiles of a theme read the same.
  test.each(['fr', 'us', 'uk'] as const)('no two items of a theme read the same in %s', (territoire) => {
    for (const [theme, elements] of catalogueSac(territoire, catalogue, [], libelle)) {
      const noms = nomsAffiches(elements.map((x) => x.nom));
      expect(noms.filter((n, i) => noms.indexOf(n) !== i), `${territoire} ${theme}`).toEqual([]);
    }
  });

  test.each([
    [['Bottled water (3 litres, for one day)', 'Bottled water (9 litres: 3 litres a day for 3 days)', 'Whistle'],
      ['Bottled water (3 litres, for one day)', 'Bottled water (9 litres: 3 litres a day for 3 days)', 'Whistle']],
    [['Refillable water bottle', "Refillable water bottle (the rest of the child's water in an adult's bag)", 'Savon, gel hydroalcoolique'],
      ['Refillable water bottle', "Refillable water bottle (the rest of the child's water in an adult's bag)", 'Savon']],
    [['Eau (6 litres en bouteille)'], ['Eau']],
  ])('names shown for %j', (noms, attendus) => {
    expect(nomsAffiches(noms)).toEqual(attendus);
  });

  test('folding drops case, accents and word-final s', () => {
    expect(plier('Lampes Frontales Électriques')).toBe('lampe frontale electrique');
  });
});

describe('basic bag lists', () => {
  // The lists are the recommended lists the engine holds: every name of the
  // engine's lists is in the page's list of its territory, and nothing else.
  // The build writes the engine's names (ecrire_listes_sac).
  const fichier = join(process.env.KAVELO_BUILD ?? join(import.meta.dirname, '../../../build'), 'listes-sac.json');
  const moteur: Record<'fr' | 'us' | 'uk', string[]> = existsSync(fichier) ? JSON.parse(readFileSync(fichier, 'utf8')) : { fr: [], us: [], uk: [] };
  test('the build has written the engine\'s names', () => {
    expect(existsSync(fichier), `${fichier}: build the project first`).toBe(true);
  });
  test.each(['fr', 'us', 'uk'] as const)('%s', (territoire) => {
    const attendus = new Set(moteur[territoire]);
    expect(attendus.size).toBeGreaterThan(0);
    const page = LISTES_BASE[territoire].map((e) => e.nom);
    expect(new Set(page)).toEqual(attendus);
    expect(page.length).toBe(attendus.size);
    // Each entry's pattern recognises its own name.
    for (const e of LISTES_BASE[territoire]) expect(e.motif.test(e.nom), e.nom).toBe(true);
  });
});

describe('set-up helpers', () => {
  test.each([
    ['20190', '2A'],
    ['20199', '2A'],
    ['20200', '2B'],
    ['97411', '974'],
    ['98800', '988'],
    ['75011', '75'],
    ['2019', null],
    ['2019A', null],
    [' 69001 ', '69'],
  ])('postcode %j gives %s', (cp, dep) => {
    expect(departementDuCodePostal(cp)).toBe(dep);
  });

  test('default names grow past taken ones', () => {
    const a = (prenom: string, categorie: Membre['categorie'] = 'adulte') => ({ prenom, categorie });
    expect(nomParDefaut('adulte', 'Adulte', [])).toBe('Adulte 1');
    expect(nomParDefaut('adulte', 'Adulte', [a('Adulte 1')])).toBe('Adulte 2');
    expect(nomParDefaut('adulte', 'Adulte', [a('Marie'), a('Adulte 2')])).toBe('Adulte 3');
    expect(nomParDefaut('animal', 'Animal', [a('Adulte 1'), a('Animal 1', 'enfant')])).toBe('Animal 2');
  });

  test('special needs keep their fixed order', () => {
    expect(basculerBesoin(['sans-voiture'], 'aines', true)).toEqual(['aines', 'sans-voiture']);
    expect(basculerBesoin(['aines', 'sans-voiture'], 'aines', false)).toEqual(['sans-voiture']);
    expect(basculerBesoin(['aines'], 'aines', true)).toEqual(['aines']);
  });
});

describe('papers', () => {
  test.each([
    [-3, 'expire', true],
    [0, 'dernier', true],
    [1, 'bientot', true],
    [90, 'bientot', true],
    [91, 'valable', false],
  ])('%s days left: %s', (jours, genre, alerte) => {
    const v = validitePapier({ expire_le: '2026-05-01', jours_restants: jours });
    expect(v).toMatchObject({ genre, alerte, date: '2026-05-01' });
    expect(papiersAlerte([{ expire_le: '2026-05-01', jours_restants: jours }]).length).toBe(alerte ? 1 : 0);
  });

  test('no validity without an end date', () => {
    expect(validitePapier({ expire_le: null, jours_restants: null })).toBeNull();
    expect(validitePapier({ expire_le: '2026-05-01', jours_restants: null })).toBeNull();
  });

  test('a PDF is known by its first bytes, not its name', () => {
    expect(commencePdf(new TextEncoder().encode('%PDF-1.7\n'))).toBe(true);
    expect(commencePdf(new Uint8Array([0xff, 0xd8, 0xff, 0xe0, 0]))).toBe(false);
    expect(commencePdf(new TextEncoder().encode('%PDF'))).toBe(false);
  });
});
