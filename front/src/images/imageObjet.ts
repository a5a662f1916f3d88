// The picture of an item named in free text (French or English): the first
// pattern that matches the folded name gives its picture. Pictures that no
// file provides yet are the library's neutral placeholders.
import { imageOuNeutre } from './images';

function plier(texte: string): string {
  return texte.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase();
}

// Ordered: the more precise names before the general ones; water last.
const MOTIFS: readonly (readonly [RegExp, string])[] = [
  [/trousse de toilette|toiletry bag|wash bag/, 'trousse-toilette'],
  [/brosse a dents|toothbrush/, 'brosse-dents'],
  [/dentifrice|toothpaste/, 'dentifrice'],
  [/papier toilette|toilet paper|toilet roll/, 'papier-toilette'],
  [/mouchoir|tissue/, 'papier-toilette'],
  [/gel hydro|hand saniti[sz]er/, 'gel-hydroalcoolique'],
  [/savon liquide|liquid soap|hand wash/, 'savon-liquide'],
  [/savon|\bsoap\b/, 'savon'],
  [/shampo/, 'shampoing'],
  [/sacs? poubelle|trash bag|bin bag|garbage bag/, 'sacs-poubelle'],
  [/protections? periodiques|serviettes? hygieniques|tampon|sanitary pad|menstrual/, 'protections-periodiques'],
  [/couche|diaper|nappy|nappies/, 'couches'],
  [/lingette|wipes/, 'lingettes'],
  [/sacs? hygieniques|toilet bag|waste bag/, 'sacs-hygieniques'],
  [/sciure|sawdust/, 'sciure'],
  [/lessive|laundry/, 'lessive'],
  [/liquide vaisselle|dish soap|washing.up/, 'liquide-vaisselle'],
  [/javel|bleach/, 'javel'],
  [/pastilles? (de )?(purification|potabilisation|eau)|water purification|purifying tablet/, 'pastilles-eau'],
  [/comprimes? (d.)?iode|iodine|potassium iodide/, 'comprimes-iode'],
  [/sels? de rehydratation|rehydration/, 'sels-rehydratation'],
  [/vitamine|supplement/, 'complements-vitamines'],
  [/pansements? hemostatique|hemostatic/, 'pansements-hemostatiques'],
  [/pansement compressif|pressure dressing|israeli bandage/, 'pansement-compressif'],
  [/pansement|sparadrap|bandage|plaster/, 'pansements'],
  [/gants? (en )?nitrile|nitrile glove/, 'gants-nitrile'],
  [/masque|\bmask/, 'masques'],
  [/repulsif|anti.moustique|insect repellent|mosquito/, 'repulsif-insectes'],
  [/creme solaire|sunscreen|sun cream/, 'creme-solaire'],
  [/lentilles? de contact|contact lens/, 'lentilles-contact'],
  [/couverture de survie|emergency blanket|space blanket|survival blanket/, 'couverture-survie'],
  [/trousse de secours|first.aid kit/, 'trousse-secours'],
  [/medicament|doliprane|paracetamol|ibuprofen|medicine|medication|painkiller/, 'medicaments'],
  [/lyophilis|freeze.dried/, 'lyophilises'],
  [/ration de combat|ration militaire|\bmre\b|military ration/, 'rations-combat'],
  [/barres? (de )?ration|ration bar|emergency bar/, 'barres-rations'],
  [/barres? (de )?cereales|cereal bar|granola bar/, 'barres-cereales'],
  [/biscuit|cracker|cookie/, 'biscuits'],
  [/fruits? secs|dried fruit|raisins? secs|abricots? secs/, 'fruits-secs'],
  [/amande|noix|noisette|cacahuete|oleagineu|almond|\bnuts?\b|peanut/, 'oleagineux'],
  [/compote|apple ?sauce|fruit puree/, 'compotes'],
  [/chocolat|chocolate/, 'chocolat'],
  [/nouilles|ramen|instant noodle/, 'nouilles-instantanees'],
  [/lait (infantile|en poudre pour bebe|1er age|2e age)|infant formula|baby formula/, 'lait-infantile'],
  [/petits? pots?|baby food/, 'petits-pots'],
  [/lait|milk/, 'lait-longue-conservation'],
  [/oeufs? en poudre|powdered eggs?|egg powder/, 'oeufs-poudre'],
  [/\bcafe\b|coffee/, 'cafe'],
  [/^the$|\bthe (vert|noir|en|au)\b|\btea\b|tisane|infusion/, 'the'],
  [/thon|tuna|sardine|maquereau|mackerel/, 'conserves'],
  [/conserve|boite de|\bcanned|\btins?\b|tinned|\bcans?\b/, 'conserves'],
  [/pates|spaghetti|pasta|macaroni/, 'aliments-secs'],
  [/\briz\b|\brice\b/, 'aliments-secs'],
  [/lentille|haricots? secs|pois chiche|legumineuse|beans|chickpea|lentil/, 'aliments-secs'],
  [/flocons|avoine|oat/, 'aliments-secs'],
  [/farine|flour|semoule|couscous|quinoa/, 'aliments-secs'],
  [/huile|\boil\b|sucre|sugar|\bsel\b|\bsalt\b|miel|honey|epicerie/, 'epicerie'],
  [/croquettes|nourriture (pour )?(chien|chat|animaux)|pet food|dog food|cat food/, 'nourriture-animaux'],
  [/piles? rechargeable|rechargeable batter/, 'piles-rechargeables'],
  [/\bpiles?\b|\bbatter(y|ies)\b|\baa\b|\baaa\b|lr6|lr03/, 'piles'],
  [/bougie|candle/, 'bougies'],
  [/allume.feu|fire ?starter|firelighter/, 'allume-feu'],
  [/allumette|match(es|box)/, 'allumettes'],
  [/briquet|lighter/, 'briquet-bic'],
  [/baton lumineux|batons lumineux|glow ?stick|light ?stick/, 'batons-lumineux'],
  [/cartouches? (de )?gaz|gas canister|butane|propane canister/, 'cartouches-gaz'],
  [/bouteille de gaz|gas cylinder|gas bottle/, 'bouteille-gaz'],
  [/tablettes? (combustible|de combustible)|esbit|fuel tablet|hexamine/, 'tablettes-combustibles'],
  [/alcool a bruler|methylated|denatured alcohol/, 'alcool-bruler'],
  [/petrole|kerosene|paraffin/, 'petrole-lampant'],
  [/essence|gazole|diesel|carburant|gasoline|petrol|\bfuel\b/, 'carburant'],
  [/chaufferette|hand warmer/, 'chaufferettes'],
  [/charbon|charcoal/, 'charbon-bois'],
  [/granules|pellet|bois de chauffage|buche|firewood|\blogs?\b/, 'bois-chauffage'],
  [/lampe frontale|headlamp|head torch/, 'lampe-frontale'],
  [/lampe (de poche|torche)|flashlight|\btorch\b/, 'lampe-torche'],
  [/lanterne|lantern/, 'lanterne'],
  [/radio/, 'radio'],
  [/ruban adhesif|scotch|duct tape|gaffer|adhesive tape/, 'ruban-adhesif'],
  [/cordelette|paracord|ficelle|\bcord\b|string/, 'cordelette'],
  [/corde|\brope\b/, 'corde-escalade'],
  [/baudrier|harness/, 'baudrier'],
  [/bache|tarp/, 'bache'],
  [/sacs? (zip|congelation|aluminium)|zip.?lock|freezer bag|mylar/, 'sacs-zip-aluminium'],
  [/sacs? de sable|sandbag/, 'sacs-sable'],
  [/semence|graine|\bseeds?\b|pommes? de terre|seed potato/, 'semences'],
  [/filtre|filter/, 'filtre-eau'],
  [/gourde|water bottle|canteen/, 'gourde'],
  [/jerrican|bidon|jerry ?can|water jug|water container/, 'bidon-eau'],
  [/\beau\b|\bwater\b/, 'eau'],
];

// The picture key of a name, or null when no pattern matches.
export function cleImageObjet(nom: string): string | null {
  const n = plier(nom);
  for (const [motif, cle] of MOTIFS) if (motif.test(n)) return cle;
  return null;
}

export function imageObjet(nom: string): string | null {
  const cle = cleImageObjet(nom);
  return cle === null ? null : imageOuNeutre('objets', cle);
}
