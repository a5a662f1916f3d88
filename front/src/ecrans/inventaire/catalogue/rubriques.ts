// The sub-groups shown under some families, kinds in their order; the other
// kinds of those families go under "Autres".
export const RUBRIQUES: Record<string, [string, string[]][]> = {
  energie: [
    ['solaire', ['eolienne', 'panneau-solaire', 'panneau-pliant', 'kit-solaire', 'chargeur-solaire']],
    ['electricite', ['station', 'batterie-domestique', 'batterie-12v', 'groupe-electrogene', 'onduleur', 'inverseur-source', 'convertisseur-12v', 'booster-batterie']],
    ['recharge', ['batterie-externe', 'chargeur-telephone', 'adaptateur-usb', 'adaptateur-usb-c', 'cable-usb-c', 'cable-usb-c-usb-c', 'cable-micro-usb', 'chargeur-manivelle', 'multiprise', 'rallonge', 'borne-recharge']],
    ['piles', ['piles', 'piles-rechargeables', 'chargeur-piles']],
    ['carburant', ['carburant', 'jerrican', 'stabilisateur-carburant']],
  ],
  chauffage: [
    ['chaudieres', ['chaudiere']],
    ['poeles', ['poele']],
    ['electrique', ['pompe-a-chaleur', 'radiateur-electrique', 'climatiseur']],
    ['appoint', ['chauffage-appoint', 'bois-chauffage']],
  ],
  eclairage: [
    ['feu', ['allumettes', 'briquet-bic', 'pierre-feu', 'briquet-tempete', 'loupe-fresnel', 'allume-feu']],
    ['lumiere', ['lampe-frontale', 'lampe-torche', 'lampe-dynamo', 'lanterne', 'lanterne-solaire', 'lampe-petrole', 'petrole-lampant', 'bougies', 'batons-lumineux']],
  ],
  sante: [
    ['trousse', ['pharmacie', 'trousse-secours', 'pansements', 'gants-nitrile', 'ciseaux-pince', 'poche-froid', 'kit-dentaire', 'manuel-secourisme']],
    ['urgence', ['trousse-trauma', 'garrot', 'pansement-compressif', 'pansements-hemostatiques', 'attelle', 'masque-insufflation', 'defibrillateur', 'civiere']],
    ['medicaments', ['medicaments', 'pilulier', 'pochette-isotherme', 'sels-rehydratation', 'comprimes-iode', 'complements-vitamines']],
    ['mesures', ['thermometre', 'oxymetre', 'tensiometre', 'lecteur-glycemie']],
    ['quotidien', ['lunettes-rechange', 'lentilles-contact', 'appareils-auditifs', 'aides-marche', 'concentrateur-oxygene', 'appareil-ppc']],
    ['protection', ['masques', 'repulsif-insectes', 'tire-tique', 'creme-solaire', 'chapeau-soleil', 'lunettes-soleil', 'brumisateur']],
  ],
  securite: [
    ['detecteurs', ['detecteur-fumee', 'detecteur-co', 'detecteur-chaleur', 'detecteur-gaz', 'detecteur-fuite', 'dosimetre']],
    ['incendie', ['extincteur', 'couverture-anti-feu', 'echelle-evacuation']],
    ['evacuation', ['sacs', 'sac-a-dos', 'sacs-etanches']],
    ['signalement', ['sifflet', 'gilet-reflechissant', 'tissu-signalement', 'lampe-stroboscopique', 'fusees-detresse', 'panneau-signalisation']],
    ['inondation', ['batardeau', 'sacs-sable', 'clapet-anti-retour', 'pompe-relevage', 'bottes-waders', 'gilet-sauvetage', 'embarcation-gonflable']],
    ['chutes', ['fixation-meubles', 'barre-appui']],
    ['epi', ['masque-gaz', 'combinaison-protection', 'lunettes-protection', 'protections-auditives', 'bouchons-oreilles', 'casque-protection']],
    ['intrusion', ['serrure', 'volets-barreaux', 'cadenas', 'chaines', 'antivol', 'boite-a-cle', 'alarme-autonome', 'alarme-mecanique', 'camera-surveillance', 'eclairage-detection', 'vision-nocturne']],
    ['biens', ['coffre-fort', 'malle-securite', 'coffre-enterre', 'cachette', 'tube-cache', 'sac-faraday']],
    ['defense', ['aerosol-defense', 'lance-pierre', 'arc-arbalete', 'arme-poing', 'arme-longue', 'munitions', 'coffre-armes']],
  ],
};

export function rubriqueDe(famille: string, genre: string): string | null {
  return RUBRIQUES[famille]?.find(([, genres]) => genres.includes(genre))?.[0] ?? null;
}
