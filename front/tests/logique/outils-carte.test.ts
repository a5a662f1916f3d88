// @vitest-environment jsdom
// The map's risk tools and printing: the toggles each set of archives gives,
// the popups' three readings, the downwind keyhole and what lies in it, the
// printed sheet's layout, zoom, bars and legend.
import './en-francais';
import { describe, expect, test } from 'vitest';
import { capDeg, distanceM } from '../../src/ecrans/carte/geometrie';
import type { Sommet } from '../../src/ecrans/carte/logique';
import { togglesRisques } from '../../src/ecrans/carte/risques/couches';
import { lireRisque } from '../../src/ecrans/carte/risques/popups';
import { dansLaZone, lireDegres, portees, trouDeSerrure } from '../../src/ecrans/carte/risques/sousLeVent';
import {
  barre, demiEmprise, legende, miseEnPage, regleImpression, texteCoin, texteSol, zoomEchelle,
} from '../../src/ecrans/carte/impression/miseEnPage';

const SITE: Sommet = [2.56, 46.66];

describe('risk toggles', () => {
  const ids = (installes: string[]) => togglesRisques(installes).map((x) => x.id);
  test('by installed archive: the French ones with any risk file, Seveso with the French one only', () => {
    expect(ids([])).toEqual([]);
    expect(ids(['risques.pmtiles'])).toEqual(['risques-inondation', 'risques-nucleaire', 'risques-seveso']);
    expect(ids(['risques-us.pmtiles', 'terres-publiques-us.pmtiles'])).toEqual([
      'terres-publiques', 'risques-inondation', 'risques-nucleaire', 'risques-industriel', 'risques-hopitaux', 'risques-onde', 'risques-feu', 'risques-seisme',
    ]);
    expect(ids(['risques-uk.pmtiles'])).toEqual(['risques-inondation', 'risques-nucleaire', 'risques-opz', 'risques-comah', 'risques-hopitaux-uk']);
  });

  test('the nuclear toggle reads "Nucléaire (DEPZ et OPZ)" when the United Kingdom file is the only risk file', () => {
    const titre = (installes: string[]) => togglesRisques(installes).find((x) => x.id === 'risques-nucleaire')!.titre;
    expect(titre(['risques-uk.pmtiles'])).toBe('Nucléaire (DEPZ et OPZ)');
    expect(titre(['risques-uk.pmtiles', 'risques.pmtiles'])).toBe('Nucléaire (zones PPI)');
  });

  test('flood archives of a region and of the United Kingdom join the flood toggle', () => {
    const inondation = togglesRisques(['inondations-us-region-3.pmtiles', 'inondations-uk.pmtiles']).find((x) => x.id === 'risques-inondation')!;
    expect(inondation.couches.map((c) => c.id)).toEqual(['risques-inondation-us-region-3', 'risques-inondation-uk']);
  });
});

describe('risk popups', () => {
  test.each([
    ['a United Kingdom flood zone', { theme: 'inondation', genre: 'FZ3', nom: 'river and sea', nation: 'england', tri: 'WLS-1' }, [
      'Zone inondable 3 : probabilité forte (1 % par an ou plus pour les rivières, 0,5 % pour la mer)', 'Origine : rivière et mer',
      'Carte établie sans tenir compte des digues'], 'Carte des zones inondables du pays de Galles (Natural Resources Wales)'],
    ['a DEPZ', { theme: 'ppi', genre: 'depz', nom: 'Hinkley', depz_km: 3.5 }, [
      "Zone de planification d'urgence détaillée (DEPZ) : 3,5 km", 'Hinkley',
      'Cercle du rayon publié : le contour exact suit des routes et des limites, voir la carte du conseil.'], 'ONR'],
    ['a COMAH site run by someone else', { theme: 'industriel', genre: 'comah_haut', nom: 'Dépôt', exploitant: 'Société', ville: 'Leeds', code_postal: 'LS1', nation: 'england' }, [
      'Dépôt', 'Établissement COMAH, seuil haut', 'Société', 'Leeds, LS1'], 'HSE'],
    ['a FEMA V zone', { theme: 'inondation', genre: 'VE', nom: 'Bay', bfe_ft: 11 }, [
      'Zone inondable VE de FEMA (1 % de risque par an)', 'Zone côtière exposée aux vagues', 'Bay', 'Niveau de la crue de référence : 11 pieds'], 'FEMA'],
    ['a 50-mile zone', { theme: 'ppi', rayon_mi: 50, nom: 'Station' }, [
      'Zone de 50 miles autour de la centrale (80 km)', 'Station', "Zone de contrôle de l'eau et des aliments (ingestion pathway)"], 'NRC'],
    ['a US hospital with an emergency room', { theme: 'sante', nom: 'General', urgences: 'oui', ville: 'Akron', etat: 'OH', telephone: '555' }, [
      'General', "Hôpital · Service d'urgences", 'Akron, OH', 'Tél. 555'], 'CMS'],
    ['a French PPI', { theme: 'ppi', genre: 'ppi', rayon_km: 20, nom: 'Centrale', iode: 'oui' }, [
      "Plan particulier d'intervention : 20 km", 'Centrale', "Comprimés d'iode distribués aux habitants de la zone"], 'Géorisques'],
    ['a French flood zone', { theme: 'inondation', genre: 'debordement', nom: 'Loire' }, [
      "Zone inondable (crue moyenne, débordement de cours d'eau)", 'Loire', "Territoire à risque important d'inondation"], 'Géorisques'],
  ] as const)('%s', (_, proprietes, lignes, source) => {
    const l = lireRisque(proprietes as Record<string, unknown>, null);
    expect(l.lignes).toEqual(lignes);
    expect(l.source).toBe(source);
  });

  test('public lands: the name, the manager, the access', () => {
    expect(lireRisque({ nom: '', designation_locale: 'Red Rock', gestionnaire: 'BLM', acces: 'RA' }, null, true).lignes)
      .toEqual(['Red Rock', 'Bureau of Land Management (BLM)', 'Accès restreint (permis, saisons, horaires)']);
  });

  test('a French nuclear or Seveso point opens the downwind tool with its radius; a line or a zero radius does not', () => {
    const nucleaire = lireRisque({ theme: 'nucleaire', nom: 'Centrale', rayon_km: 10 }, SITE);
    expect(nucleaire.lignes).toEqual(['Centrale', "Plan particulier d'intervention : 10 km"]);
    expect(nucleaire.sousLeVent).toEqual({ nom: 'Centrale', position: SITE, genre: 'nucleaire', rayonKm: 10 });
    const installation = lireRisque({ theme: 'nucleaire', nom: 'Labo', rayon_km: 0 }, SITE);
    expect(installation.lignes).toEqual(['Labo', 'Installation nucléaire']);
    expect(installation.sousLeVent?.rayonKm).toBeNull();
    expect(lireRisque({ theme: 'seveso', nom: 'Dépôt', genre: 'seuil_bas' }, SITE).sousLeVent?.genre).toBe('industriel');
    expect(lireRisque({ theme: 'nucleaire', nom: 'Centrale', rayon_km: 10 }, null).sousLeVent).toBeNull();
  });

  test('outside text stays text: a name with markup is a line as it stands', () => {
    expect(lireRisque({ theme: 'seveso', nom: '<img src=x onerror=alert(1)>', genre: 'seuil_haut' }, SITE).lignes[0])
      .toBe('<img src=x onerror=alert(1)>');
  });
});

describe('the downwind keyhole', () => {
  test('a wind from 270° sends the plume east; the near circle is 0.4 × the range, 3.2 km at most', () => {
    for (const [portee, proche] of [[5, 2], [10, 3.2], [20, 3.2]] as const) {
      const anneau = trouDeSerrure(SITE, 270, portee);
      expect(anneau[0]).toEqual(anneau[anneau.length - 1]);
      const loin = anneau.filter((p) => distanceM(SITE, p) > proche * 1000 + 10);
      // The far arc: 28 points at the range, all within 33.75° of due east.
      expect(loin).toHaveLength(28);
      for (const p of loin) {
        expect(distanceM(SITE, p) / 1000).toBeCloseTo(portee, 1);
        expect(Math.abs(capDeg(SITE, p) - 90)).toBeLessThan(34);
      }
      const pres = anneau.filter((p) => distanceM(SITE, p) <= proche * 1000 + 10);
      for (const p of pres) expect(distanceM(SITE, p) / 1000).toBeCloseTo(proche, 1);
    }
  });

  test('what lies in it: downwind inside, upwind beyond the near circle outside', () => {
    const anneau = trouDeSerrure(SITE, 270, 10);
    const a = (km: number, cap: number): Sommet => [SITE[0] + (km / (111.32 * Math.cos((SITE[1] * Math.PI) / 180))) * Math.sin((cap * Math.PI) / 180),
      SITE[1] + (km / 110.574) * Math.cos((cap * Math.PI) / 180)];
    expect(dansLaZone(a(8, 90), anneau)).toBe(true);
    expect(dansLaZone(a(2, 270), anneau)).toBe(true);
    expect(dansLaZone(a(5, 270), anneau)).toBe(false);
    expect(dansLaZone(a(8, 150), anneau)).toBe(false);
  });

  test('ranges and typed degrees', () => {
    expect(portees(null)).toEqual([5, 10, 20]);
    expect(portees(15)).toEqual([5, 10, 15, 20]);
    expect(portees(10)).toEqual([5, 10, 20]);
    expect(['', 'abc', '370', '-90', '45.6', '0'].map(lireDegres)).toEqual([null, null, 10, 270, 46, 0]);
  });
});

describe('the printed sheet', () => {
  test('1:25000 on A4 portrait in metric units: a 190 × 227 mm frame over 4.75 × 5.675 km', () => {
    const p = miseEnPage({ format: 'A4', paysage: false, echelle: 25000, miles: false });
    expect(p).toEqual({ page: [210, 297], cadre: [190, 227], sol: [4750, 5675] });
    expect(texteSol(4750, false)).toBe('4,75 km');
    expect(texteSol(880, false)).toBe('880 m');
  });

  test('landscape, the larger papers and the miles line', () => {
    expect(miseEnPage({ format: 'A3', paysage: true, echelle: 50000, miles: false }).cadre).toEqual([400, 297 - 20 - 14 - 42]);
    expect(miseEnPage({ format: 'Letter', paysage: false, echelle: 24000, miles: true }).cadre).toEqual([195.9, 279.4 - 20 - 14 - 41]);
    expect(regleImpression('A4', true)).toBe('@page { size: A4 landscape; margin: 10mm; }');
    expect(regleImpression('Letter', true)).toBe('@page { size: 279.4mm 215.9mm; margin: 10mm; }');
    expect(texteSol(1609.344, true)).toBe('1 mi (1,61 km)');
  });

  test('the zoom that gives the scale at 96 dpi, and the frame in degrees', () => {
    const z = zoomEchelle(25000, 46.6);
    const metresParPixel = (2 * Math.PI * 6378137 * Math.cos((46.6 * Math.PI) / 180)) / (512 * 2 ** z);
    expect(metresParPixel).toBeCloseTo(25000 / 1000 / (96 / 25.4), 9);
    const [dx, dy] = demiEmprise([4750, 5675], 46.6);
    expect(dx).toBeCloseTo(2375 / (111320 * Math.cos((46.6 * Math.PI) / 180)), 12);
    expect(dy).toBeCloseTo(2837.5 / 111320, 12);
  });

  test('scale bars within 50 mm, corners and legend', () => {
    expect(barre(25000, false)).toEqual({ mm: 40, etiquettes: ['0', '500 m', '1 km'] });
    expect(barre(100000, false)).toEqual({ mm: 50, etiquettes: ['0', '2,5 km', '5 km'] });
    const mi = barre(24000, true);
    expect(mi.etiquettes).toEqual(['0', '0,25 mi', '0,5 mi']);
    expect(mi.mm).toBeCloseTo(33.53, 2);
    expect(texteCoin(46.61234, -2.5)).toBe('46.6123° N, 2.5000° O');
    const elements = Array.from({ length: 12 }, (_, i) => `e${i}`);
    const couches = ['a', 'b', 'c', 'd'];
    expect(legende(elements, couches)).toEqual({ lignes: [...elements.slice(0, 10), ...couches], autres: 2 });
    expect(legende(['x'], ['a']).autres).toBe(0);
  });
});
