// The page's one notification store, started once by the frame: it reads
// `etat_notifications` on start, on the back end's events and every 20 s while
// the page is visible, words every alert, adds the device's battery alert,
// counts, and announces what is new (toasts, one sound, system publication).
import { useSyncExternalStore } from 'react';
import { instantane, intervalleVisible } from '../appareil/appareil';
import { retourEvenement } from '../appareil/retours';
import { commandeAbsente } from '../client/absente';
import { api, apiNotifications } from '../client/api';
import { ecouter } from '../coquille';
import { formats, t } from '../langues';
import { libelleGenre } from '../langues/libelles';
import type { Outils } from './lecteur';
import {
  ajouterToasts, alerteBatterie, annoncer, compter, habiller, itemAcquittement, trierAlertes,
  type Alerte, type AlerteBrute, type Compteurs, type ModeAlerte, type Rappel, type ReglagesLus, type Toast,
} from './regles';

export type EtatNotificationsPage = {
  charge: boolean;
  alertes: Alerte[];
  rappels: Rappel[];
  operationActive: boolean;
  operationTitre: string | null;
  reglages: ReglagesLus | null;
  permission: string;
  dansHeuresCalmes: boolean;
  toasts: Toast[];
  compteurs: Compteurs;
};

type Reponse = {
  alertes: AlerteBrute[];
  rappels: Rappel[];
  operation_active: boolean;
  operation_titre: string | null;
  reglages: ReglagesLus;
  permission: string;
  dans_heures_calmes: boolean;
};

const VIDE: Compteurs = { total: 0, preparation: 0, operations: 0, critiquesPreparation: 0, critiquesOperations: 0 };

let etat: EtatNotificationsPage = {
  charge: false, alertes: [], rappels: [], operationActive: false, operationTitre: null, reglages: null,
  permission: 'indisponible', dansHeuresCalmes: false, toasts: [], compteurs: VIDE,
};
const abonnes = new Set<() => void>();
let memoire: Map<string, string> | null = null;
let batterieVue: string | null = null; // the acknowledged fingerprint of the device's battery alert
let derniereReponse: Reponse | null = null;
const minuteurs = new Map<string, number>();
let demarre = false;

function publier(suivant: Partial<EtatNotificationsPage>) {
  etat = { ...etat, ...suivant };
  abonnes.forEach((f) => f());
}

export function outilsTextes(): Outils {
  return {
    libelleGenre: (g) => libelleGenre(t, g),
    dixieme: (n) => formats.nombre(n, 1),
    dateJour: (iso) => formats.dateJour(iso),
    un: (n) => formats.pluriel(n, true, false),
    duree: t.notifications.duree,
  };
}

function construire(r: Reponse): Alerte[] {
  const outils = outilsTextes();
  const brutes: AlerteBrute[] = [...r.alertes];
  const appareil = instantane();
  const batterie = alerteBatterie(appareil.batterie, r.reglages, appareil.reglages.seuil_batterie ?? 20);
  if (batterie) {
    if (batterieVue === batterie.empreinte) batterie.acquittee = true;
    brutes.push(batterie);
  }
  return trierAlertes(brutes).map((a) => habiller(a, t.notifications.alertes, outils));
}

function fermerToast(id: string) {
  const m = minuteurs.get(id);
  if (m !== undefined) window.clearTimeout(m);
  minuteurs.delete(id);
  if (etat.toasts.some((x) => x.id === id)) publier({ toasts: etat.toasts.filter((x) => x.id !== id) });
}

function programmerToasts(toasts: Toast[]) {
  for (const toast of toasts) {
    if (minuteurs.has(toast.id)) continue;
    minuteurs.set(toast.id, window.setTimeout(() => fermerToast(toast.id), toast.alerte.priorite === 'critique' ? 14_000 : 7_500));
  }
  for (const id of [...minuteurs.keys()]) {
    if (!toasts.some((x) => x.id === id)) fermerToast(id);
  }
}

function appliquer(r: Reponse, annonce: boolean) {
  derniereReponse = r;
  const alertes = construire(r);
  let toasts = etat.toasts;
  if (annonce) {
    const a = annoncer(memoire, alertes, r.reglages, r.dans_heures_calmes);
    memoire = a.memoire;
    toasts = ajouterToasts(toasts, a.nouvelles, Date.now());
    if (a.son) retourEvenement(a.son);
    for (const n of a.publier) {
      apiNotifications.publierSysteme({
        id: n.cle, mode: n.mode, priorite: n.priorite, titre: n.titre, corps: n.detail, page: n.page, est_sos: n.categorie === 'sos',
      }).catch(() => {});
    }
  }
  // A toast whose alert is no longer active goes.
  toasts = toasts.filter((x) => alertes.some((a) => a.cle === x.alerte.cle && a.empreinte === x.alerte.empreinte && a.active));
  programmerToasts(toasts);
  publier({
    charge: true, alertes, rappels: r.rappels, operationActive: r.operation_active, operationTitre: r.operation_titre,
    reglages: r.reglages, permission: r.permission, dansHeuresCalmes: r.dans_heures_calmes, toasts, compteurs: compter(alertes),
  });
}

export async function rafraichir(): Promise<void> {
  try {
    // Overlapping refreshes: the last answer to arrive wins.
    appliquer(await apiNotifications.etat<Reponse>(), true);
  } catch {
    // Kept as it was; the next event or tick tries again.
  }
}

let idsMessages: Set<number> | null = null;
let messagesAbsents = false;
async function verifierMessages() {
  if (messagesAbsents) return;
  try {
    const messages = await api.messagesRadio<{ id: number; genre: string; etat: string }[]>(50);
    const recus = (messages ?? []).filter((m) => m.etat === 'recu');
    const nouveaux = idsMessages === null ? [] : recus.filter((m) => !idsMessages!.has(m.id) && m.genre !== 'sos');
    idsMessages = new Set(recus.map((m) => m.id));
    const r = etat.reglages;
    if (nouveaux.length && r?.actives && r.operations.actives && r.operations.messages_radio && (!etat.dansHeuresCalmes || etat.operationActive)) {
      retourEvenement('message');
    }
  } catch (e) {
    // A build without the radio station: nothing to check.
    if (commandeAbsente(e, 'messages_radio')) messagesAbsents = true;
  }
}

// Started once by the frame.
export function demarrerNotifications(): () => void {
  if (demarre) return () => {};
  demarre = true;
  void rafraichir().then(() => apiNotifications.synchroniserRappels().catch(() => {}));
  void verifierMessages();
  const fins: Promise<() => Promise<void>>[] = [
    ecouter('radio-maj', () => { void verifierMessages(); void rafraichir(); }),
    ...['sos-radio', 'foyer-maj', 'notifications-maj'].map((nom) => ecouter(nom, () => void rafraichir())),
  ];
  const arreter = intervalleVisible(() => { void verifierMessages(); void rafraichir(); }, 20_000);
  return () => {
    demarre = false;
    arreter();
    for (const f of fins) f.then((u) => u()).catch(() => {});
  };
}

export function useNotifications(): EtatNotificationsPage {
  return useSyncExternalStore((f) => {
    abonnes.add(f);
    return () => abonnes.delete(f);
  }, () => etat);
}

function retirerToastsDe(cle: string) {
  for (const x of etat.toasts) if (x.alerte.cle === cle) fermerToast(x.id);
}

export async function acquitter(a: Alerte): Promise<void> {
  retirerToastsDe(a.cle);
  if (a.code === 'op-batterie-faible') {
    batterieVue = a.empreinte;
    if (derniereReponse) appliquer(derniereReponse, false);
    return;
  }
  if (a.rappel_id !== null) await apiNotifications.validerRappel(a.rappel_id);
  else await apiNotifications.acquitter(itemAcquittement(a));
  await rafraichir();
}

export async function reporter(a: Alerte, minutes: number): Promise<void> {
  retirerToastsDe(a.cle);
  if (a.code === 'op-batterie-faible') {
    batterieVue = a.empreinte;
    if (derniereReponse) appliquer(derniereReponse, false);
    return;
  }
  await apiNotifications.reporter(itemAcquittement(a), minutes);
  await rafraichir();
}

export async function toutAcquitter(mode: ModeAlerte | null): Promise<void> {
  const cibles = etat.alertes.filter((a) => a.active && (mode === null || a.mode === mode));
  for (const x of etat.toasts) if (mode === null || x.alerte.mode === mode) fermerToast(x.id);
  for (const a of cibles) {
    if (a.rappel_id !== null) await apiNotifications.validerRappel(a.rappel_id);
    if (a.code === 'op-batterie-faible') batterieVue = a.empreinte;
  }
  const items = cibles.filter((a) => a.rappel_id === null && a.code !== 'op-batterie-faible').map(itemAcquittement);
  if (items.length) await apiNotifications.acquitterToutes(items);
  await rafraichir();
}

export { fermerToast };
