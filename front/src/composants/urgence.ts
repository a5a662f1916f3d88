// The emergency recogniser: a described situation gives a service number,
// a first-aid sheet (France only), a scenario and words to find useful objects.
import type { EtatTerritoire, NumeroUrgence } from '../client/regles-territoire';
import { numeroGeneral } from '../client/regles-territoire';
import { replier } from '../texte/repli';

type Situation = { id: string; mots: string[]; service?: string; secours?: string; scenario?: string; objets: string };

const TROUSSE = 'trousse secours pharmacie compresse pansement gants first aid kit bandage gauze gloves';

export const SITUATIONS: Situation[] = [
  { id: 'arret-cardiaque', mots: ['respire plus', 'respire pas', 'ne respire', 'arret cardiaque', 'crise cardiaque', 'not breathing', 'cardiac arrest', 'heart attack'], service: 'samu', secours: 'arret-cardiaque', objets: 'defibrillateur dae defibrillator aed' },
  { id: 'etouffement', mots: ['etouff', 'etrangl', 'de travers', 'chok'], service: 'samu', secours: 'etouffement', objets: '' },
  { id: 'saignement-nez', mots: ['saigne du nez', 'saignement de nez', 'nosebleed', 'nose bleed'], secours: 'saignement-nez', objets: `mouchoirs tissues ${TROUSSE}` },
  { id: 'hemorragie', mots: ['saign', 'sang', 'hemorrag', 'bleed', 'blood'], service: 'samu', secours: 'hemorragie', objets: `garrot tourniquet ${TROUSSE}` },
  { id: 'inconscient', mots: ['inconscient', 'evanoui', 'ne repond', 'perte de connaissance', 'connaissance', 'unconscious', 'fainted', 'passed out'], service: 'samu', secours: 'inconscient', objets: 'couverture survie blanket' },
  { id: 'incendie', mots: ['incendi', 'feu.', 'feux.', 'flamme', 'fumee', 'fire', 'smoke', 'flames'], service: 'pompiers', objets: 'extincteur couverture anti-feu extinguisher fire blanket lampe torch' },
  { id: 'brulure', mots: ['brul', 'burn', 'scald'], service: 'samu', secours: 'brulure', objets: `eau water gel brulure burn ${TROUSSE}` },
  { id: 'gaz', mots: ['gaz', 'monoxyde', 'odeur', 'explosion', 'toxique', 'chimique', 'nuage', 'sirene', 'gas', 'carbon monoxide', 'toxic', 'chemical', 'siren'], service: 'pompiers', scenario: 'industriel', objets: 'detecteur monoxyde detector masque mask radio' },
  { id: 'agression', mots: ['agress', 'attaqu', 'voleur', 'cambriol', 'intrus', 'menace', 'violence', 'arme.', 'armes.', 'attack', 'intruder', 'burglar', 'threat', 'weapon'], service: 'police', objets: 'sifflet whistle lampe torch telephone phone' },
  { id: 'traumatisme', mots: ['tombe', 'chute', 'fractur', 'casse', 'entorse', 'foul', 'fell', 'fall', 'broken', 'sprain'], service: 'samu', secours: 'traumatisme', objets: `attelle splint echarpe sling ${TROUSSE}` },
  { id: 'plaie', mots: ['se coupe', 's est coupe', 'coupe au', 'coupe a la', 'coupure au', 'coupure a la', 'plaie', 'blesse', 'blessure', 'entaille', 'cut myself', 'cut himself', 'cut herself', 'cut my', 'cut his', 'cut her', 'deep cut', 'wound', 'injur'], service: 'samu', secours: 'plaie', objets: `desinfectant antiseptic ${TROUSSE}` },
  { id: 'malaise', mots: ['malaise', 'douleur', 'poitrine', 'vertige', 'paralys', 'avc', 'convuls', 'unwell', 'chest pain', 'dizzy', 'stroke', 'seizure'], service: 'samu', secours: 'malaise', objets: 'tensiometre blood pressure sucre sugar' },
  { id: 'inondation', mots: ['inond', 'crue', 'eau monte', 'submer', 'flood'], service: 'pompiers', scenario: 'inondation', objets: 'bottes boots gilet sauvetage life jacket pompe pump sacs sable sandbags' },
  { id: 'seisme', mots: ['seisme', 'tremblement de terre', 'secousse', 'earthquake', 'tremor'], service: 'pompiers', scenario: 'seisme', objets: 'casque helmet sifflet whistle lampe torch' },
  { id: 'barrage', mots: ['barrage', 'dam.'], scenario: 'barrage', objets: 'sac evacuation go bag radio' },
  { id: 'tempete', mots: ['tempete', 'orage', 'ouragan', 'tornade', 'storm', 'hurricane', 'tornado'], scenario: 'tempete', objets: 'lampe torch radio bache tarp' },
  { id: 'nucleaire', mots: ['nucleaire', 'radioacti', 'iode', 'nuclear', 'radiation', 'iodine'], scenario: 'nucleaire', objets: 'iode iodine radio adhesif tape' },
  { id: 'coupure', mots: ['coupure', 'plus de courant', 'courant', 'panne', 'electricite', 'power cut', 'power outage', 'blackout'], scenario: 'coupure', objets: 'lampe torch piles batteries groupe generator bougies candles' },
];

export function normaliserUrgence(texte: string): string {
  const t = replier(texte).replace(/[^a-z0-9-]+/g, ' ');
  return ` ${t.trim()} `;
}

function correspond(normal: string, mot: string): boolean {
  return mot.endsWith('.') ? normal.includes(` ${mot.slice(0, -1)} `) : normal.includes(` ${mot}`);
}

export type Reconnaissance = {
  situation: string | null;
  numero: NumeroUrgence | null;
  secours: string | null;
  scenario: string | null;
  recherche: string;
};

export function reconnaitreUrgence(texte: string, territoire: EtatTerritoire): Reconnaissance {
  const normal = normaliserUrgence(texte);
  const gardees = SITUATIONS.filter((s) => s.mots.some((m) => correspond(normal, m)));
  const premiere = gardees[0];
  let numero: NumeroUrgence | null = null;
  if (premiere?.service) {
    const direct = territoire.id === 'fr' ? territoire.numeros.find((n) => n.id === premiere.service) : undefined;
    numero = direct ?? entreeGenerale(territoire);
  }
  return {
    situation: premiere?.id ?? null,
    numero,
    secours: territoire.id === 'fr' ? (gardees.find((s) => s.secours)?.secours ?? null) : null,
    scenario: gardees.find((s) => s.scenario)?.scenario ?? null,
    recherche: [texte, ...gardees.map((s) => s.objets).filter(Boolean)].join(' '),
  };
}

// The entry whose number is the general emergency number, if any.
export function entreeGenerale(territoire: EtatTerritoire): NumeroUrgence | null {
  const general = numeroGeneral(territoire.numeros);
  return territoire.numeros.find((n) => n.numero === general) ?? null;
}
