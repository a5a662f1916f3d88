// The weapon answers of a stock article: the storage choices the law
// distinguishes, and the details as the back end receives them.

export type ReponsesArme = {
  classement: string;
  type_arme: string;
  conservation: string;
  dechargee: boolean | null;
  neutralisee: boolean;
};

export const REPONSES_VIDES: ReponsesArme = { classement: '', type_arme: '', conservation: '', dechargee: null, neutralisee: false };

// The storage choices the law distinguishes for this category and class.
export function rangementsPour(categorie: string, classement: string): string[] {
  if (categorie === 'munitions') return ['coffre-a-part', 'avec-armes', 'ferme-a-part', 'libre'];
  if (classement === 'A' || classement === 'B') return ['coffre', 'piece-forte', 'aucune'];
  if (classement === '') return ['coffre', 'piece-forte', 'demontee', 'antivol', 'aucune'];
  return ['coffre', 'demontee', 'antivol', 'aucune'];
}

// The answers a category change keeps: the storage goes, as its choices differ.
export function apresCategorie(r: ReponsesArme): ReponsesArme {
  return { ...r, conservation: '' };
}

// The answers as the back end receives them for this category.
export function detailsPour(articleId: number, categorie: string, r: ReponsesArme) {
  const arme = categorie === 'armes';
  const autre = r.type_arme === 'autre';
  return {
    article_id: articleId,
    classement: r.classement,
    type_arme: arme ? r.type_arme : '',
    conservation: r.conservation,
    dechargee: arme && !autre && !r.neutralisee ? r.dechargee : null,
    neutralisee: arme && !autre ? r.neutralisee : false,
  };
}
