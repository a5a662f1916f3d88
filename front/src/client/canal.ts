// Ordered delivery of a channel's messages: the back end numbers them from 0
// and they may arrive in any order; the end marker carries the last number.

export type MessageCanal<T> = { index: number; message: T } | { index: number; fin: true };

export class Reordonneur<T> {
  private suivant = 0;
  private enAttente = new Map<number, T>();
  private dernier: number | null = null;
  private ferme = false;

  constructor(
    private livrer: (message: T) => void,
    private fermer: () => void,
    private signalerEchec: (e: unknown) => void = (e) => setTimeout(() => { throw e; }),
  ) {}

  get estFerme(): boolean {
    return this.ferme;
  }

  recevoir(m: MessageCanal<T>): void {
    if (this.ferme) return;
    if ('fin' in m) {
      this.dernier = m.index;
    } else if (m.index >= this.suivant) {
      this.enAttente.set(m.index, m.message);
    }
    while (this.enAttente.has(this.suivant)) {
      const message = this.enAttente.get(this.suivant) as T;
      this.enAttente.delete(this.suivant);
      this.suivant += 1;
      // A handler that throws does not stop the delivery.
      try {
        this.livrer(message);
      } catch (e) {
        this.signalerEchec(e);
      }
    }
    if (this.dernier !== null && this.suivant > this.dernier) {
      this.ferme = true;
      this.enAttente.clear();
      this.fermer();
    }
  }
}
