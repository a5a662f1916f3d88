// Guidance's camera: the position slid smoothly from fix to fix, the view
// following it heading up or north up, at most about thirty frames a second,
// stopping itself when nothing moves.
import type * as maplibregl from 'maplibre-gl';
import type { Sommet } from '../logique';
import { approche, glissement } from './logique';

type Affiche = { coord: Sommet; precision: number | null };

export type ReglagesCamera = {
  suivre: boolean;
  capEnHaut: boolean;
  economie: boolean;
  mouvement: boolean;
  voiture: boolean;
  apercu: boolean;
  cap: number | null;
};

const ecart = (a: number, b: number) => ((((b - a) % 360) + 540) % 360) - 180;

export class CameraGuidage {
  private affiche: Affiche | null = null;
  private depart: Affiche | null = null;
  private arrivee: Affiche | null = null;
  private debutGlisse = 0;
  private dureeGlisse = 0;
  private derniereFix = 0;
  private image: number | null = null;
  private derniereImage = 0;
  private decalage = 0;
  private capCible = 0;
  private enMouvementPage = false;
  reglages: ReglagesCamera = { suivre: true, capEnHaut: false, economie: false, mouvement: true, voiture: false, apercu: false, cap: null };

  constructor(private readonly m: maplibregl.Map, private readonly dessiner: (a: Affiche) => void) {}

  position(): Affiche | null {
    return this.affiche;
  }

  // The page's own moves are not the user's: they do not stop following.
  mouvementDeLaPage(): boolean {
    return this.enMouvementPage;
  }

  fix(coord: Sommet, precision: number | null, maintenant = performance.now()) {
    const g = glissement(this.affiche?.coord ?? null, coord, this.derniereFix ? maintenant - this.derniereFix : 0, this.reglages.mouvement);
    this.derniereFix = maintenant;
    if (g.saut) {
      this.affiche = { coord, precision };
      this.arrivee = null;
      this.dessiner(this.affiche);
    } else {
      this.depart = this.affiche;
      this.arrivee = { coord, precision };
      this.debutGlisse = maintenant;
      this.dureeGlisse = g.dureeMs;
    }
    this.relancer();
  }

  relancer() {
    if (this.image === null) this.image = requestAnimationFrame((t) => this.tour(t));
  }

  arreter() {
    if (this.image !== null) cancelAnimationFrame(this.image);
    this.image = null;
  }

  private cibles() {
    const r = this.reglages;
    const haut = r.capEnHaut;
    return {
      cap: haut && r.cap !== null ? r.cap : haut ? this.capCible : 0,
      inclinaison: haut && !r.economie ? 45 : 0,
      decalage: haut ? 0.16 : 0,
    };
  }

  // Brings the view onto the position: a jump, an ease or a flight.
  engager() {
    const a = this.affiche;
    if (!a || !this.reglages.suivre || this.reglages.apercu) return;
    const zoomMin = this.reglages.voiture ? 15 : 16;
    const zoom = Math.max(this.m.getZoom(), zoomMin);
    const c = this.cibles();
    this.decalage = c.decalage;
    const hauteur = this.m.getContainer().clientHeight;
    const options = { center: a.coord as [number, number], zoom, bearing: c.cap, pitch: c.inclinaison, padding: { top: 2 * c.decalage * hauteur, bottom: 0, left: 0, right: 0 } };
    if (!this.reglages.mouvement) {
      this.m.jumpTo(options);
      return;
    }
    const ecran = this.m.project(a.coord as [number, number]);
    const centre = { x: this.m.getContainer().clientWidth / 2, y: (hauteur + 2 * c.decalage * hauteur) / 2 };
    const distance = Math.hypot(ecran.x - centre.x, ecran.y - centre.y);
    if (zoom - this.m.getZoom() <= 0.05 && distance <= 4) return;
    const diagonale = Math.hypot(this.m.getContainer().clientWidth, hauteur);
    this.enMouvementPage = true;
    this.m.once('moveend', () => { this.enMouvementPage = false; });
    if (distance > 1.5 * diagonale) this.m.flyTo({ ...options, duration: 900 });
    else this.m.easeTo({ ...options, duration: 650, easing: (t) => 1 - (1 - t) ** 3 });
  }

  private tour(t: number) {
    this.image = null;
    if (t - this.derniereImage < 31.33) {
      this.relancer();
      return;
    }
    const dt = Math.min(100, this.derniereImage ? t - this.derniereImage : 16);
    this.derniereImage = t;
    let encore = false;
    if (this.arrivee && this.depart) {
      const f = Math.min(1, (performance.now() - this.debutGlisse) / this.dureeGlisse);
      const [a, b] = [this.depart.coord, this.arrivee.coord];
      const p1 = this.depart.precision;
      const p2 = this.arrivee.precision;
      this.affiche = {
        coord: [a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1])],
        precision: p1 !== null && p2 !== null ? p1 + f * (p2 - p1) : p2,
      };
      this.dessiner(this.affiche);
      if (f < 1) encore = true;
      else this.arrivee = null;
    }
    const r = this.reglages;
    if (this.affiche && r.suivre && !r.apercu && !this.m.isMoving()) {
      const c = this.cibles();
      const a = approche(dt, r.mouvement);
      let cap = this.m.getBearing();
      const seuil = r.voiture ? 4 : 0;
      if (Math.abs(ecart(this.capCible, c.cap)) >= seuil || !r.capEnHaut) this.capCible = c.cap;
      const dCap = ecart(cap, r.capEnHaut ? this.capCible : 0);
      cap += a * dCap;
      const dInclinaison = c.inclinaison - this.m.getPitch();
      const inclinaison = this.m.getPitch() + a * dInclinaison;
      const dDecalage = c.decalage - this.decalage;
      this.decalage += a * dDecalage;
      const hauteur = this.m.getContainer().clientHeight;
      this.m.jumpTo({ center: this.affiche.coord as [number, number], bearing: cap, pitch: inclinaison,
        padding: { top: 2 * this.decalage * hauteur, bottom: 0, left: 0, right: 0 } });
      if (Math.abs(dCap) > 0.1 || Math.abs(dInclinaison) > 0.1 || Math.abs(dDecalage) > 0.001) encore = true;
    }
    if (encore) this.relancer();
    else this.derniereImage = 0;
  }
}
