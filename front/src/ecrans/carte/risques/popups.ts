// What a risk feature's popup says: the United Kingdom reading, else the
// United States one, else the French one; the lines as plain texts (the
// popup puts them in text nodes, never in HTML), the source, and for a French
// nuclear or Seveso point the site the downwind tool opens on.
import { formats, t } from '../../../langues';
import type { Sommet } from '../logique';

type Proprietes = Record<string, unknown>;
export type SiteSousLeVent = { nom: string; position: Sommet; genre: 'nucleaire' | 'industriel'; rayonKm: number | null };
export type Lecture = { lignes: string[]; source: string; sousLeVent: SiteSousLeVent | null };

const texte = (v: unknown): string => (typeof v === 'string' ? v.trim() : typeof v === 'number' && Number.isFinite(v) ? String(v) : '');
const nombre = (v: unknown): number | null => {
  const n = typeof v === 'number' ? v : typeof v === 'string' && v.trim() !== '' ? Number(v.replace(',', '.')) : NaN;
  return Number.isFinite(n) ? n : null;
};
const km = (n: number) => t.carteRisques.rayon(formats.nombre(n, n < 10 ? 1 : 0));
const sans = (lignes: (string | null | undefined | false)[]) => lignes.filter((l): l is string => typeof l === 'string' && l !== '');

function lectureBritannique(p: Proprietes): boolean {
  if (p.nation !== undefined && p.nation !== null && p.nation !== '') return true;
  if (p.theme === 'ppi' && (p.genre === 'depz' || p.genre === 'opz')) return true;
  return /^(ENG|WLS|SCT)-/.test(texte(p.tri));
}

function lectureAmericaine(p: Proprietes, terresPubliques: boolean): boolean {
  if (terresPubliques) return true;
  const genre = texte(p.genre);
  switch (p.theme) {
    case 'inondation': return genre.startsWith('A') || genre.startsWith('V');
    case 'nucleaire': return p.reacteurs !== undefined;
    case 'ppi': return p.rayon_mi !== undefined;
    case 'industriel': case 'seisme': case 'feu': case 'onde': case 'sante': return true;
    default: return false;
  }
}

function britannique(p: Proprietes): Lecture {
  const x = t.carteRisques.royaumeUni;
  const nom = texte(p.nom);
  switch (p.theme) {
    case 'inondation': {
      const tri = texte(p.tri);
      const genre = texte(p.genre);
      const origine = /sea|mer|coast/i.test(nom) ? (/river|rivi/i.test(nom) ? t.carteUk.origines.riviereEtMer : t.carteUk.origines.mer)
        : t.carteUk.origines.riviere;
      const source = tri.startsWith('WLS-') ? x.sources.galles : tri.startsWith('SCT-') ? x.sources.ecosse : x.sources.angleterre;
      return { lignes: sans([t.carteUk.zones[genre] ?? genre, x.origine(origine), x.sansDigues]), source, sousLeVent: null };
    }
    case 'ppi': {
      const depz = p.genre === 'depz';
      const r = nombre(depz ? p.depz_km : p.opz_km) ?? nombre(p.rayon_km);
      const zone = r === null ? null : depz ? x.depz(km(r)) : x.opz(km(r));
      return { lignes: sans([zone, nom, depz && x.cercleDepz]), source: 'ONR', sousLeVent: null };
    }
    case 'nucleaire': {
      const statut = texte(p.statut);
      const depz = nombre(p.depz_km);
      const opz = nombre(p.opz_km);
      return {
        lignes: sans([nom, t.carteUk.statuts[statut] ?? statut, texte(p.exploitant),
          depz !== null && opz !== null && x.rayons(km(depz), km(opz))]),
        source: 'ONR', sousLeVent: null,
      };
    }
    case 'industriel': {
      const genre = texte(p.genre);
      const niveau = genre === 'comah_haut' ? x.comahSeuil(x.haut) : genre === 'comah_bas' ? x.comahSeuil(x.bas) : x.comah;
      const exploitant = texte(p.exploitant);
      const lieu = sans([texte(p.ville), texte(p.code_postal)]).join(', ');
      return { lignes: sans([nom, niveau, exploitant !== nom && exploitant, lieu]), source: p.nation === 'irlande-du-nord' ? 'DAERA' : 'HSE', sousLeVent: null };
    }
    case 'sante':
      return { lignes: sans([nom, x.hopital, texte(p.organisme)]), source: 'NHS', sousLeVent: null };
    default:
      return { lignes: sans([nom]), source: x.source, sousLeVent: null };
  }
}

function americaine(p: Proprietes, terresPubliques: boolean): Lecture {
  const x = t.carteRisques.etatsUnis;
  const nom = texte(p.nom);
  const classe = (v: unknown) => t.carteUs.classes[texte(v)] ?? texte(v);
  if (terresPubliques) {
    const locale = texte(p.designation_locale);
    const gestionnaire = texte(p.gestionnaire);
    return {
      lignes: sans([nom || locale, t.carteUs.gestionnaires[gestionnaire] ?? gestionnaire, locale !== (nom || locale) && locale,
        x.acces[texte(p.acces)]]),
      source: 'PAD-US (USGS)', sousLeVent: null,
    };
  }
  switch (p.theme) {
    case 'inondation': {
      const zone = texte(p.genre);
      const bfe = nombre(p.bfe_ft);
      return { lignes: sans([x.zoneFema(zone), zone.startsWith('V') && x.vagues, nom, bfe !== null && x.crue(formats.nombre(bfe, 1))]), source: 'FEMA', sousLeVent: null };
    }
    case 'ppi': {
      const mi = nombre(p.rayon_mi) ?? 0;
      return {
        lignes: sans([x.zoneMiles(formats.nombre(mi, 0), formats.nombre(mi * 1.609344, 0)), nom, mi <= 10 ? x.panache : x.ingestion]),
        source: 'NRC', sousLeVent: null,
      };
    }
    case 'nucleaire':
      return { lignes: sans([nom, x.centrale(Math.round(nombre(p.reacteurs) ?? 0)), texte(p.exploitant)]), source: 'NRC', sousLeVent: null };
    case 'industriel': {
      const annee = nombre(p.annee);
      return {
        lignes: sans([nom, sans([texte(p.ville), texte(p.etat)]).join(', '), annee !== null && x.tri(String(Math.round(annee))),
          texte(p.produits) && x.rejets(texte(p.produits)), p.cancerogene === 'oui' && x.cancerogene]),
        source: 'EPA', sousLeVent: null,
      };
    }
    case 'seisme': {
      const min = nombre(p.pga_min_g);
      const max = nombre(p.pga_max_g);
      return {
        lignes: sans([x.seisme(classe(p.categorie)), min !== null && max !== null && x.acceleration(formats.nombre(min, 2), formats.nombre(max, 2))]),
        source: 'USGS', sousLeVent: null,
      };
    }
    case 'feu':
      return { lignes: [x.feu(classe(p.categorie))], source: 'USFS', sousLeVent: null };
    case 'onde':
      return { lignes: [x.onde(texte(p.categorie))], source: 'NOAA', sousLeVent: null };
    case 'sante':
      return {
        lignes: sans([nom, x.hopital + (p.urgences === 'oui' ? ` · ${x.urgences}` : ''), sans([texte(p.ville), texte(p.etat)]).join(', '),
          texte(p.telephone) && x.tel(texte(p.telephone))]),
        source: 'CMS', sousLeVent: null,
      };
    default:
      return { lignes: sans([nom]), source: x.source, sousLeVent: null };
  }
}

function francaise(p: Proprietes, point: Sommet | null): Lecture {
  const x = t.carteRisques.france;
  const nom = texte(p.nom);
  const rayon = nombre(p.rayon_km);
  switch (p.theme) {
    case 'inondation': {
      const genre = x.genres[texte(p.genre)];
      return { lignes: sans([x.zoneInondable + (genre ? x.crue(genre) : ''), nom, x.tri]), source: x.source, sousLeVent: null };
    }
    case 'ppi':
      return { lignes: sans([rayon !== null && x.ppi(formats.nombre(rayon, 0)), nom, p.iode === 'oui' && x.iode]), source: x.source, sousLeVent: null };
    case 'nucleaire':
      return {
        lignes: sans([nom, rayon !== null && rayon > 0 ? x.ppi(formats.nombre(rayon, 0)) : x.installation]), source: x.source,
        sousLeVent: point ? { nom, position: point, genre: 'nucleaire', rayonKm: rayon !== null && rayon > 0 ? rayon : null } : null,
      };
    case 'seveso':
      return {
        lignes: sans([nom, x.seveso(p.genre === 'seuil_haut' ? x.seuilHaut : x.seuilBas), texte(p.commune)]), source: x.source,
        sousLeVent: point ? { nom, position: point, genre: 'industriel', rayonKm: rayon !== null && rayon > 0 ? rayon : null } : null,
      };
    default:
      return { lignes: sans([nom]), source: x.source, sousLeVent: null };
  }
}

// `point`: the feature's position when it is a point, else null.
export function lireRisque(p: Proprietes, point: Sommet | null, terresPubliques = false): Lecture {
  if (!terresPubliques && lectureBritannique(p)) return britannique(p);
  if (lectureAmericaine(p, terresPubliques)) return americaine(p, terresPubliques);
  return francaise(p, point);
}
