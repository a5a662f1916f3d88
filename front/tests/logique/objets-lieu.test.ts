import { describe, expect, test } from 'vitest';
import {
  annulerDecompte, decompter, lignesDuPanneau, peutDecompter, quantiteRapportee, videraLaReserve,
  type Appels, type CaseInventaire, type LigneReconnue,
} from '../../src/composants/dictee-consommations';
import {
  bilanContenu, contenantsDuFoyer, nomCourt, objetsAccueillis, presentation, propositions,
} from '../../src/ecrans/site/objets-lieu';
import { fr } from '../../src/langues/fr';
import { GENRES_CONTENANTS, GRANDS_CONTENANTS, nouvelObjet, type GenreCatalogue, type Objet } from '../../src/objets/regles';

const genre = (g: string, famille: string, fiche: number | null = null): GenreCatalogue => ({
  genre: g, famille, fiche, pieces: [], perissable: false, poids_g: 0, kcal: null, volume_l: null,
  utilite: { maison: 0, a_pied: 0, voiture: 0 }, entretien: [], formats: [], vrac: false, materiel: true, achete: true,
  electrique: false, rallonge: false, pese: true,
});

// A catalogue in catalogue order: the families are deliberately out of the
// containers' own order, and a few kinds carry a sheet.
const CATALOGUE = [
  genre('eau', 'eau', 3),
  genre('conserves', 'vivres'),
  genre('lampe-frontale', 'eclairage'),
  genre('bougies', 'eclairage', 6),
  genre('piles', 'energie'),
  genre('trousse-secours', 'sante', 29),
  genre('copies-papiers', 'papiers'),
  genre('passeport', 'papiers'),
  genre('argent-liquide', 'papiers', 7),
  genre('arme-poing', 'securite'),
  genre('munitions', 'securite'),
  genre('coffre-fort', 'securite'),
  genre('malle-securite', 'securite'),
  genre('fut-etanche', 'eau'),
  genre('radio', 'information'),
];
const textes = {
  libelle: (g: string) => fr.objets.genres[g] ?? g,
  famille: (f: string) => fr.formulaireObjet.familles[f] ?? f,
};

describe('what a container proposes to store', () => {
  test.each([
    ['a safe: the valuables the catalogue knows, in their order', 'coffre-fort', ['argent-liquide', 'arme-poing', 'munitions', 'copies-papiers', 'passeport']],
    ['a weapons safe: the weapons first', 'coffre-armes', ['arme-poing', 'munitions', 'argent-liquide', 'copies-papiers', 'passeport']],
    // papiers, energie, eclairage, sante, outils, information; sheets first.
    ['a trunk: its families, kinds with a sheet first', 'malle-securite', ['argent-liquide', 'bougies', 'trousse-secours', 'copies-papiers', 'passeport', 'piles', 'lampe-frontale', 'radio']],
    ['a tool box: only tools, energy and light', 'boite-a-outils', ['bougies', 'piles', 'lampe-frontale']],
  ])('%s', (_, contenant, attendu) => {
    expect(propositions(CATALOGUE, contenant, '', textes, GRANDS_CONTENANTS)).toEqual(attendu);
  });

  test('a free object proposes every family and never a large container nor its own kind', () => {
    const offerts = propositions(CATALOGUE, 'malle-securite', '', textes, GRANDS_CONTENANTS);
    expect(offerts).not.toContain('malle-securite');
    const libre = propositions(CATALOGUE, 'libre', '', textes, GRANDS_CONTENANTS);
    expect(libre).toContain('eau');
    expect(libre).toContain('malle-securite');
    expect(libre).not.toContain('coffre-fort');
    expect(libre).not.toContain('fut-etanche');
    expect(libre.length).toBeLessThanOrEqual(12);
  });

  test.each([
    ['éclairage', ['lampe-frontale', 'bougies']],
    ['ECLAIRAGE bougie', ['bougies']],
    ['sante', ['trousse-secours']],
    ['papiers passe', ['passeport']],
    ['introuvable', []],
  ])('the query %j matches label and family, accents and case aside', (requete, attendu) => {
    expect(propositions(CATALOGUE, 'coffre-fort', requete, textes, GRANDS_CONTENANTS)).toEqual(attendu);
  });

  test('keywords count in the search', () => {
    const avecMots = { ...textes, motsCles: (g: string) => (g === 'radio' ? 'alerte piles' : '') };
    expect(propositions(CATALOGUE, 'malle-securite', 'alerte', avecMots, GRANDS_CONTENANTS)).toEqual(['radio']);
  });
});

let prochainId = 1;
const objet = (o: Partial<Objet>): Objet => ({ ...nouvelObjet(1, 'libre', 'cuisine'), id: prochainId++, ...o });

describe('containers and their contents', () => {
  test('the sum under a container counts the cash inside at any depth, and nothing else of value', () => {
    const malle = objet({ genre: 'malle-securite' });
    const boite = objet({ genre: 'libre', nom: 'Boîte', contenant_id: malle.id });
    const contenu = [
      objet({ genre: 'argent-liquide', format: 'billet-20', quantite: 3, contenant_id: malle.id }),
      objet({ genre: 'argent-liquide', format: 'enveloppe', montant: 150, contenant_id: boite.id }),
      objet({ genre: 'lampe-frontale', prix: 40, poids_prevu_g: 100, quantite: 2, contenant_id: boite.id }),
      objet({ genre: 'conserves', poids_g: 400, kcal: 300, quantite: 3, remplissage: 50, contenant_id: malle.id }),
    ];
    const dehors = objet({ genre: 'argent-liquide', format: 'billet-50', quantite: 2 });
    const b = bilanContenu([malle, boite, ...contenu, dehors], malle.id!);
    expect(b.argent).toBe(60 + 150);
    expect(b.objets).toBe(5);
    expect(b.poids_g).toBeCloseTo(2 * 100 + 2.5 * 400);
    expect(b.kcal).toBeCloseTo(2.5 * 300);
  });

  test('a free object is a container only once it holds something; safes come first', () => {
    const malle = objet({ genre: 'malle-securite' });
    const vide = objet({ genre: 'libre', nom: 'Sac vide' });
    const plein = objet({ genre: 'libre', nom: 'Panier' });
    const pomme = objet({ genre: 'libre', contenant_id: plein.id });
    const coffre = objet({ genre: 'coffre-fort' });
    const retire = objet({ genre: 'caisse-etanche', retire_le: '2025-01-01' });
    const ids = contenantsDuFoyer([malle, vide, plein, pomme, coffre, retire], GENRES_CONTENANTS).map((o) => o.id);
    expect(ids).toEqual([coffre.id, malle.id, plein.id]);
  });

  test('what may come from elsewhere in the home: free, valuable or of the container’s families, never itself or its contents', () => {
    const caisse = objet({ genre: 'caisse-etanche', piece_uid: 'cave' });
    const dedans = objet({ genre: 'libre', nom: 'Boîte', contenant_id: caisse.id });
    const candidats = [
      objet({ genre: 'libre', nom: 'Carnet', piece_uid: 'sejour' }),
      objet({ genre: 'passeport', piece_uid: 'bureau' }),
      objet({ genre: 'bougies', piece_uid: 'sejour' }),
      objet({ genre: 'conserves', piece_uid: 'cuisine' }),
      objet({ genre: 'fut-etanche', piece_uid: 'cave' }),
      objet({ genre: 'radio', habitation_id: 2 }),
    ];
    const noms = objetsAccueillis([caisse, dedans, ...candidats], caisse, CATALOGUE, GRANDS_CONTENANTS).map((o) => o.nom || o.genre);
    expect(noms).toEqual(['Carnet', 'passeport', 'bougies']);
  });

  test.each([
    ['coffre-fort', 'porte'],
    ['coffre-armes', 'porte'],
    ['etageres-reserves', 'etageres'],
    ['malle-securite', 'couvercle'],
    ['libre', 'couvercle'],
  ])('a %s is drawn with its %s', (g, attendu) => {
    expect(presentation(g)).toBe(attendu);
  });

  test.each([
    ['Lampe frontale (USB)', 'Lampe frontale'],
    ['Papiers : copies', 'Papiers'],
    ['Eau; bidons', 'Eau'],
    ['Piles, format AA', 'Piles'],
    ['Piles,AA', 'Piles,AA'],
    ['(sans nom)', '(sans nom)'],
  ])('the tile of %j reads %j', (libelle, attendu) => {
    expect(nomCourt(libelle)).toBe(attendu);
  });
});

// A slot and a stock article held in memory, with the back end's rules:
// the slot refuses more than it holds, the article goes down to zero.
function reserves(slot: number, article: number, casser: 'aucun' | 'article' = 'aucun') {
  const etat = { slot, article, appels: [] as string[] };
  const appels: Appels = {
    consommerReserve: async (_c, q) => {
      etat.appels.push(`consommer_reserve ${q}`);
      if (q > etat.slot) throw new Error(`Il n'y en a que ${etat.slot} dans ce lieu.`);
      etat.slot -= q;
      return [{ objet_id: 1, quantite: q }];
    },
    remettreReserve: async (_c, q) => {
      etat.appels.push(`remettre_reserve ${q}`);
      etat.slot += q;
    },
    consommer: async (_id, q) => {
      etat.appels.push(`consommer ${q}`);
      if (casser === 'article') throw new Error('Article introuvable.');
      etat.article = Math.max(0, etat.article - q);
    },
    remettre: async (_id, q) => {
      etat.appels.push(`remettre ${q}`);
      etat.article += q;
    },
  };
  return { etat, appels };
}

const CASE: CaseInventaire = { habitation_id: 1, genre: 'eau', format: 'bouteille' };
const ligne = (l: Partial<LigneReconnue>): LigneReconnue => ({
  article_id: null, inventaire: null, nom: '', designation: '', categorie: 'eau', quantite: 1, unite: '', disponible: 0,
  peremption: null, extrait: '', ...l,
});

describe('dictated consumption', () => {
  test('three bottles asked of a slot holding 2: warned, 2 taken, and the undo puts 2 back', async () => {
    const { etat, appels } = reserves(2, 0);
    const lignes = lignesDuPanneau({ reconnues: [ligne({ inventaire: CASE, quantite: 3, disponible: 2 })], incomprises: [] });
    expect(videraLaReserve(lignes[0])).toBe(true);
    const { faits, erreur } = await decompter(lignes, appels);
    expect(erreur).toBeNull();
    expect(faits.map((f) => f.quantite)).toEqual([2]);
    expect(etat.slot).toBe(0);
    await annulerDecompte(faits, appels);
    expect(etat.slot).toBe(2);
    expect(etat.appels).toEqual(['consommer_reserve 2', 'remettre_reserve 2']);
  });

  test('unticked and empty lines are left alone; an empty slot is skipped; a stock article is asked the full quantity', async () => {
    const { etat, appels } = reserves(0, 1);
    const lignes = lignesDuPanneau({
      reconnues: [
        ligne({ inventaire: CASE, quantite: 1, disponible: 0 }),
        ligne({ article_id: 7, quantite: 2, disponible: 1 }),
        ligne({ article_id: 8, quantite: 1, disponible: 5 }),
      ],
      incomprises: ['une boîte de raviolis'],
    });
    lignes[2].choisie = false;
    const { faits } = await decompter(lignes, appels);
    expect(etat.appels).toEqual(['consommer 2']);
    expect(faits.map((f) => [f.ligne.article_id, f.quantite])).toEqual([[7, 1]]);
  });

  test('a failure midway keeps what was done, and that alone is undone', async () => {
    const { etat, appels } = reserves(5, 3, 'article');
    const lignes = lignesDuPanneau({
      reconnues: [ligne({ inventaire: CASE, quantite: 1.5, disponible: 5 }), ligne({ article_id: 7, quantite: 1, disponible: 3 })],
      incomprises: [],
    });
    const { faits, erreur } = await decompter(lignes, appels);
    expect(String(erreur)).toContain('Article introuvable.');
    expect(faits.map((f) => f.quantite)).toEqual([1.5]);
    await annulerDecompte(faits, appels);
    expect(etat.slot).toBe(5);
    expect(etat.article).toBe(3);
  });

  test.each([
    ['every line unticked', [{ choisie: false, quantite: 2 }], false],
    ['a ticked line at 0', [{ choisie: true, quantite: 0 }], false],
    ['a ticked line left blank', [{ choisie: true, quantite: Number.NaN }], false],
    ['one ticked line of 0.5', [{ choisie: false, quantite: 2 }, { choisie: true, quantite: 0.5 }], true],
  ])('"Décompter" with %s: %s', (_, etats, attendu) => {
    const lignes = etats.map((e) => ({ ligne: ligne({}), ...e }));
    expect(peutDecompter(lignes)).toBe(attendu);
  });

  test('the amount recorded is what the objects report, else what was asked', () => {
    expect(quantiteRapportee([{ quantite: 1.5 }, { quantite: 0.5 }], 3)).toBe(2);
    expect(quantiteRapportee([], 3)).toBe(3);
    expect(quantiteRapportee(null, 3)).toBe(3);
  });
});
