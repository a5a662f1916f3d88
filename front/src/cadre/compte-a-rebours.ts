// The lock screen's countdown: seconds from the lock state's wait, one less
// each second, gone at 0. The back end enforces the wait; this only tells it.
export class CompteARebours {
  private reste = 0;
  private minuterie: ReturnType<typeof setInterval> | null = null;
  private abonnes = new Set<() => void>();

  get secondes(): number {
    return this.reste;
  }

  demarrer(secondes: number) {
    this.arreter();
    this.reste = Math.max(0, Math.floor(secondes));
    if (this.reste > 0) {
      this.minuterie = setInterval(() => {
        this.reste -= 1;
        if (this.reste <= 0) this.arreter();
        this.publier();
      }, 1000);
    }
    this.publier();
  }

  arreter() {
    if (this.minuterie !== null) clearInterval(this.minuterie);
    this.minuterie = null;
  }

  abonner(f: () => void): () => void {
    this.abonnes.add(f);
    return () => this.abonnes.delete(f);
  }

  private publier() {
    this.abonnes.forEach((f) => f());
  }
}
