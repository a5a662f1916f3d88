// What the file-sharing panel shows, as plain functions of the back end's
// answers: sizes, rates, percentages, names of terminals, the limit typed.
import { formats, t } from '../../langues';

export const TOUT_LE_GROUPE = 4294967295;

export type EtatTransfert = 'propose' | 'en-attente' | 'en-cours' | 'interrompu' | 'termine' | 'erreur' | 'refuse';

export type TransfertVu = {
  id: string;
  source: number;
  indicatif: string;
  genre: 'fichier' | 'pack';
  nom: string;
  octets: number;
  pour: number;
  fait: number;
  debit: number | null;
  etat: EtatTransfert;
  erreur: string | null;
  chemin: string | null;
};

export type RemiseVue = { noeud: number; indicatif: string; fait: number };
export type EnvoiVu = { id: string; genre: 'fichier' | 'pack'; nom: string; octets: number; pour: number; remises: RemiseVue[] };
export type ExportVu = { nom: string; octets: number };

// A terminal of the group on the Wi-Fi: when it was last asked (null: not
// yet), how many files it offers this station, why asking it failed.
export type TerminalPartageVu = {
  noeud: number;
  indicatif: string;
  vu_le_ms: number | null;
  fichiers: number | null;
  erreur: string | null;
};

export type VuePartage = {
  en_service: boolean;
  port: number;
  erreur: string | null;
  reglages: { limite_mo: number; reception_auto: boolean };
  receptions: TransfertVu[];
  envois: EnvoiVu[];
  exports: ExportVu[];
  dossier_recus: string;
  libre: number | null;
  terminaux: TerminalPartageVu[];
};

export const LIMITE_MAX_PAGE = 1000;

// "{x} Go" from 10^9 (one decimal at most), "{n} Mo" from 10^6, "{n} ko"
// from 10^3, else the bytes themselves: a small file is not "0 ko".
export function taillePartage(octets: number): string {
  const u = t.partageFichiers.unites;
  const n = Math.max(0, octets);
  if (n >= 1e9) return u.go(formats.nombre(n / 1e9, 1));
  if (n >= 1e6) return u.mo(formats.nombre(Math.round(n / 1e6), 0));
  if (n >= 1e3) return u.ko(formats.nombre(Math.round(n / 1e3), 0));
  return u.octets(n, formats.nombre(n, 0));
}

// The last part of a folder's path: the received files' folder is named,
// not shown as a path of this machine.
export function nomDossier(chemin: string): string {
  const parties = chemin.split(/[\\/]+/).filter((p) => p !== '');
  return parties[parties.length - 1] ?? chemin;
}

// After "look for new files now": done once every terminal listed before has
// been asked again (a terminal gone meanwhile is not waited for).
export function rechercheFinie(avant: VuePartage, apres: VuePartage): boolean {
  return avant.terminaux.every((a) => {
    const b = apres.terminaux.find((x) => x.noeud === a.noeud);
    return !b || (b.vu_le_ms !== null && b.vu_le_ms !== a.vu_le_ms);
  });
}

// What the search found, terminal by terminal: what each offers this
// station and how many of those are new in the list, why one could not be
// asked, or that it has not answered yet.
export function bilanRecherche(avant: VuePartage, apres: VuePartage): string {
  const x = t.partageFichiers;
  if (apres.terminaux.length === 0) return x.aucunTerminal;
  const connus = new Set(avant.receptions.map((r) => r.id));
  return apres.terminaux
    .map((b) => {
      const a = avant.terminaux.find((y) => y.noeud === b.noeud);
      const nom = b.indicatif || hexNoeud(b.noeud);
      if (b.vu_le_ms === null || (a && a.vu_le_ms === b.vu_le_ms)) return x.pasRepondu(nom);
      if (b.erreur) return b.erreur;
      const nouveaux = apres.receptions.filter((r) => r.source === b.noeud && !connus.has(r.id)).length;
      return x.trouve(nom, b.fichiers ?? 0, nouveaux);
    })
    .join(' ');
}

// "{x} Mo/s" from 10^6 bytes per second, else "{n} ko/s".
export function debitPartage(parSeconde: number): string {
  const u = t.partageFichiers.unites;
  if (parSeconde >= 1e6) return u.moS(formats.nombre(parSeconde / 1e6, 1));
  return u.koS(formats.nombre(Math.round(parSeconde / 1e3), 0));
}

// The done part over the total (a total of 0 counted as 1), rounded, at most 100.
export function pourcentage(fait: number, total: number): number {
  return Math.min(100, Math.round((fait / (total === 0 ? 1 : total)) * 100));
}

export function hexNoeud(noeud: number): string {
  return `!${(noeud >>> 0).toString(16).padStart(8, '0')}`;
}

export type Terminal = { noeud: number; indicatif: string };

// A node's name: the local Wi-Fi's terminals first, then the radio contacts.
export function nomDestinataire(noeud: number, wifi: Terminal[], contacts: Terminal[]): string {
  if (noeud === TOUT_LE_GROUPE) return t.partageFichiers.toutLeGroupe;
  const trouve = wifi.find((x) => x.noeud === noeud) ?? contacts.find((x) => x.noeud === noeud);
  return trouve?.indicatif || hexNoeud(noeud);
}

// The chosen recipient, back to the group once it leaves the Wi-Fi.
export function destinataireValable(choisi: number, wifi: Terminal[]): number {
  return choisi === TOUT_LE_GROUPE || wifi.some((x) => x.noeud === choisi) ? choisi : TOUT_LE_GROUPE;
}

// The limit typed in the field, or null when it is not to be sent.
export function limiteSaisie(texte: string, actuelle: number): number | null {
  const n = Math.round(Number(texte.replace(',', '.')));
  if (!Number.isFinite(n) || n < 1 || n === actuelle) return null;
  return Math.min(LIMITE_MAX_PAGE, n);
}

export function estGpx(nom: string): boolean {
  return nom.toLowerCase().endsWith('.gpx');
}

// Received transfers: each state's actions, in their order.
export type Action = 'recevoir' | 'refuser' | 'interrompre' | 'reprendre' | 'abandonner' | 'importer' | 'exporter' | 'retirer';

export function actionsTransfert(tr: TransfertVu): Action[] {
  switch (tr.etat) {
    case 'propose':
      return ['recevoir', 'refuser'];
    case 'en-cours':
    case 'en-attente':
      return ['interrompre'];
    case 'interrompu':
    case 'erreur':
    case 'refuse':
      return [tr.fait > 0 && tr.etat !== 'erreur' ? 'reprendre' : 'recevoir', 'abandonner'];
    case 'termine':
      return [
        ...(tr.genre === 'fichier' && estGpx(tr.nom) ? (['importer'] as Action[]) : []),
        ...(tr.genre === 'fichier' ? (['exporter'] as Action[]) : []),
        'retirer',
      ];
  }
}

// The state line after the label: progress while receiving, else what is
// already there when partly received.
export function suiteEtat(tr: TransfertVu): string {
  if (tr.etat === 'en-cours') {
    const p = ` · ${pourcentage(tr.fait, tr.octets)} %`;
    return tr.debit && tr.debit > 0 ? `${p} · ${debitPartage(tr.debit)}` : p;
  }
  if (tr.fait > 0 && tr.etat !== 'termine') return ` · ${t.partageFichiers.dejaRecus(taillePartage(tr.fait))}`;
  return '';
}

export function avecBarre(tr: TransfertVu): boolean {
  return tr.etat === 'en-cours' || (tr.fait > 0 && tr.etat !== 'termine');
}
