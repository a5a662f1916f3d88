// What a dictated consumption does once the back end has matched the
// sentence to stock articles and inventory slots: which lines are taken, how
// much, and how the taking is undone. The calls are handed in, so the same
// steps run against the real client and in tests.

export type CaseInventaire = { habitation_id: number; genre: string; format: string };

export type LigneReconnue = {
  article_id: number | null;
  inventaire: CaseInventaire | null;
  nom: string;
  designation: string;
  categorie: string;
  quantite: number;
  unite: string;
  disponible: number;
  peremption: string | null;
  extrait: string;
};

export type Interpretation = { reconnues: LigneReconnue[]; incomprises: string[] };

export type LignePanneau = { ligne: LigneReconnue; quantite: number; choisie: boolean };

export type Fait = { ligne: LigneReconnue; quantite: number };

export type Appels = {
  consommerReserve: (c: CaseInventaire, quantite: number) => Promise<unknown>;
  remettreReserve: (c: CaseInventaire, quantite: number) => Promise<unknown>;
  consommer: (id: number, quantite: number) => Promise<unknown>;
  remettre: (id: number, quantite: number) => Promise<unknown>;
};

// Every recognised line starts ticked with its quantity.
export function lignesDuPanneau(r: Interpretation): LignePanneau[] {
  return r.reconnues.map((ligne) => ({ ligne, quantite: ligne.quantite, choisie: true }));
}

export const aDecompter = (l: LignePanneau) => l.choisie && Number.isFinite(l.quantite) && l.quantite > 0;

export const peutDecompter = (lignes: readonly LignePanneau[]) => lignes.some(aDecompter);

// More asked than there is: the reserve will reach zero.
export const videraLaReserve = (l: LignePanneau) => l.quantite > l.ligne.disponible;

// What the slot's taking reports: the sum of the objects' quantities, or
// the amount asked when it reports none.
export function quantiteRapportee(reponse: unknown, demande: number): number {
  if (!Array.isArray(reponse) || reponse.length === 0) return demande;
  return reponse.reduce((s: number, x) => s + (typeof x?.quantite === 'number' ? x.quantite : 0), 0);
}

// Line by line in order: an inventory slot gives at most what it holds
// (nothing held: skipped), a stock article is asked the full quantity. What
// was done before a failure stays listed, so that it can be undone.
export async function decompter(lignes: readonly LignePanneau[], appels: Appels): Promise<{ faits: Fait[]; erreur: unknown }> {
  const faits: Fait[] = [];
  try {
    for (const l of lignes.filter(aDecompter)) {
      const { ligne } = l;
      if (ligne.inventaire) {
        const montant = Math.min(l.quantite, ligne.disponible);
        if (!(montant > 0)) continue;
        const r = await appels.consommerReserve(ligne.inventaire, montant);
        faits.push({ ligne, quantite: quantiteRapportee(r, montant) });
      } else if (ligne.article_id != null) {
        const montant = Math.min(l.quantite, ligne.disponible);
        await appels.consommer(ligne.article_id, l.quantite);
        if (montant > 0) faits.push({ ligne, quantite: montant });
      }
    }
    return { faits, erreur: null };
  } catch (e) {
    return { faits, erreur: e };
  }
}

// Puts back what was taken, line by line.
export async function annulerDecompte(faits: readonly Fait[], appels: Appels): Promise<void> {
  for (const f of faits) {
    if (f.ligne.inventaire) await appels.remettreReserve(f.ligne.inventaire, f.quantite);
    else if (f.ligne.article_id != null) await appels.remettre(f.ligne.article_id, f.quantite);
  }
}

// The picture family of a line without a slot: water is drawn as a bottle.
export function iconeCategorie(categorie: string): string {
  const icones: Record<string, string> = { eau: 'bouteille', nourriture: 'conserve', energie: 'pile', medicaments: 'soin', hygiene: 'hygiene' };
  return icones[categorie] ?? 'inventaire';
}
