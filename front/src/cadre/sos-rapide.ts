// The quick SOS: a hold of Ctrl (⌘) + Shift + S for 2 s, a hardware key, or a
// kavelo://sos link with 5 s to cancel, then the SOS goes to the radio. The
// machine knows nothing of React or of the page's dictionaries, so that its
// timing can be checked with fake timers.

export const DUREE_MAINTIEN_MS = 2000;
export const DUREE_LIEN_MS = 5000;
const PAS_MS = 50;

export type EtatSos =
  | { genre: 'repos' }
  | { genre: 'maintien'; debut: number; duree: number; lien: boolean; reste: number }
  | { genre: 'envoi' }
  | { genre: 'envoye'; libelle: string | null; le: number }
  | { genre: 'erreur'; erreur: unknown; commande: string };

export type ClientSos = {
  statutsRadio(): Promise<unknown>;
  etatRadio(): Promise<unknown>;
  connecterRadio(): Promise<unknown>;
  envoyerSosRadio(code: number): Promise<unknown>;
};

export type OptionsSos = {
  // The device setting `statut_sos`: the radio status code sent.
  statut: () => number;
  // The event feedback `sos`, vibration only.
  retour?: () => void;
  maintenant?: () => number;
};

export type Touche = {
  key: string;
  code?: string;
  ctrlKey: boolean;
  metaKey: boolean;
  shiftKey: boolean;
  altKey: boolean;
  repeat: boolean;
};

type Statut = { code?: unknown; libelle?: unknown };

// A failed call, with the command that failed: the screen tells a command not
// built yet from a real failure.
class EchecCommande {
  constructor(readonly commande: string, readonly erreur: unknown) {}
}

async function appel<T>(commande: string, f: () => Promise<T>): Promise<T> {
  try {
    return await f();
  } catch (e) {
    throw new EchecCommande(commande, e);
  }
}

export class MachineSos {
  private etatCourant: EtatSos = { genre: 'repos' };
  private abonnes = new Set<() => void>();
  private minuterie: ReturnType<typeof setInterval> | null = null;
  private parClavier = false;
  private readonly maintenant: () => number;

  constructor(private readonly client: ClientSos, private readonly options: OptionsSos) {
    this.maintenant = options.maintenant ?? (() => Date.now());
  }

  get etat(): EtatSos {
    return this.etatCourant;
  }

  abonner(f: () => void): () => void {
    this.abonnes.add(f);
    return () => this.abonnes.delete(f);
  }

  private publier(etat: EtatSos) {
    this.etatCourant = etat;
    this.abonnes.forEach((f) => f());
  }

  private arreterMinuterie() {
    if (this.minuterie !== null) clearInterval(this.minuterie);
    this.minuterie = null;
  }

  // A trigger only starts from rest or after a failure.
  declencher(duree: number, lien: boolean): boolean {
    const g = this.etatCourant.genre;
    if (g !== 'repos' && g !== 'erreur') return false;
    const debut = this.maintenant();
    this.publier({ genre: 'maintien', debut, duree, lien, reste: duree });
    this.minuterie = setInterval(() => this.mesurer(), PAS_MS);
    return true;
  }

  private mesurer() {
    const e = this.etatCourant;
    if (e.genre !== 'maintien') return this.arreterMinuterie();
    const ecoule = this.maintenant() - e.debut;
    if (ecoule >= e.duree) {
      this.arreterMinuterie();
      void this.envoyer();
      return;
    }
    this.publier({ ...e, reste: e.duree - ecoule });
  }

  // "Annuler" and "Fermer": back to rest.
  annuler() {
    this.arreterMinuterie();
    this.parClavier = false;
    if (this.etatCourant.genre !== 'envoi') this.publier({ genre: 'repos' });
  }

  reessayer() {
    if (this.etatCourant.genre === 'erreur') void this.envoyer();
  }

  async envoyer(): Promise<void> {
    this.arreterMinuterie();
    this.parClavier = false;
    this.publier({ genre: 'envoi' });
    this.options.retour?.();
    const code = this.options.statut();
    try {
      const statuts = await this.client.statutsRadio().catch(() => []);
      const etat = (await appel('etat_radio', () => this.client.etatRadio())) as { connecte?: unknown } | null;
      if (!etat?.connecte) await appel('connecter_radio', () => this.client.connecterRadio());
      await appel('envoyer_sos_radio', () => this.client.envoyerSosRadio(code));
      const statut = (Array.isArray(statuts) ? (statuts as Statut[]) : []).find((s) => s?.code === code);
      this.publier({ genre: 'envoye', libelle: typeof statut?.libelle === 'string' ? statut.libelle : null, le: this.maintenant() });
    } catch (e) {
      const echec = e instanceof EchecCommande ? e : new EchecCommande('', e);
      this.publier({ genre: 'erreur', erreur: echec.erreur, commande: echec.commande });
    }
  }

  // ------------------------------------------------------------ keyboard

  // Ctrl (⌘ on Apple systems) + Shift + S, by key or by physical key, without
  // Alt. True when the page must not act on the key itself.
  toucheEnfoncee(e: Touche, apple: boolean): boolean {
    if (e.key === 'Escape' && this.parClavier) {
      this.annuler();
      return false;
    }
    const ctrl = apple ? e.metaKey : e.ctrlKey;
    const s = e.key.toLowerCase() === 's' || e.code === 'KeyS';
    if (!ctrl || !e.shiftKey || e.altKey || !s) return false;
    if (!e.repeat && this.declencher(DUREE_MAINTIEN_MS, false)) this.parClavier = true;
    return true;
  }

  toucheRelachee(e: Touche) {
    if (!this.parClavier) return;
    const s = e.key.toLowerCase() === 's' || e.code === 'KeyS';
    if (s || e.key === 'Shift' || e.key === 'Control' || e.key === 'Meta') this.annulerMaintienClavier();
  }

  perteFocus() {
    if (this.parClavier) this.annulerMaintienClavier();
  }

  private annulerMaintienClavier() {
    this.parClavier = false;
    if (this.etatCourant.genre === 'maintien') this.annuler();
  }

  // ------------------------------------------------------------ other triggers

  // A kavelo://sos link: 5 s that key releases do not cancel.
  lien() {
    this.declencher(DUREE_LIEN_MS, true);
  }

  // Android hardware keys: "appui" starts a hold, anything else ends it.
  toucheMaterielle(detail: unknown) {
    if (detail === 'appui') {
      this.declencher(DUREE_MAINTIEN_MS, false);
    } else if (this.etatCourant.genre === 'maintien' && !this.etatCourant.lien) {
      this.annuler();
    }
  }
}
