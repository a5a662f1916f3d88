// The saving of one sheet note: 800 ms after the last keystroke, on leaving
// the field and when the box closes, the trimmed text and only when it
// differs from what the back end holds. A text whose save failed is not
// held, so the next occasion sends it again.
import { texteErreur } from '../coquille';

export class SuiviNote {
  private tenu = '';
  private saisi = '';
  private minuterie: ReturnType<typeof setTimeout> | null = null;
  private chaine: Promise<void> = Promise.resolve();
  erreur: string | null = null;

  constructor(
    private readonly envoyer: (texte: string) => Promise<unknown>,
    private readonly changer: () => void = () => {},
    private readonly delai = 800,
  ) {}

  // The note the back end answered, as held and as shown.
  charger(texte: string): void {
    this.tenu = texte.trim();
    this.saisi = texte;
  }

  saisir(texte: string): void {
    this.saisi = texte;
    this.annulerMinuterie();
    this.minuterie = setTimeout(() => void this.sauver(), this.delai);
  }

  // One save at a time, in order; resolves once this one is settled.
  sauver(): Promise<void> {
    this.annulerMinuterie();
    this.chaine = this.chaine.then(async () => {
      const texte = this.saisi.trim();
      if (texte === this.tenu) return;
      try {
        await this.envoyer(texte);
        this.tenu = texte;
        this.erreur = null;
      } catch (e) {
        this.erreur = texteErreur(e);
      }
      this.changer();
    });
    return this.chaine;
  }

  private annulerMinuterie(): void {
    if (this.minuterie !== null) clearTimeout(this.minuterie);
    this.minuterie = null;
  }
}
