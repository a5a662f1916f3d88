// The packs page: every pack of the household's territory with what this
// terminal holds of it, its download, update or interruption, and the
// choice of the complete set's modules against the free space.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { intervalleVisible } from '../appareil/appareil';
import { api, apiStockage } from '../client/api';
import { useTerritoire } from '../client/territoire';
import { EntetePage } from '../composants/EntetePage';
import { texteErreur } from '../coquille';
import { formats, t } from '../langues';
import {
  BarreProgression, confirmerTelechargement, lireCatalogue, nomPack, PacksReseau, telechargerPacks, useProgressionPacks, useServeurPacks,
} from './boutique/TelechargementPacks';
import {
  budgetSelection, cocherCeQuiTient, compagnonsManquants, groupesPacks, jaugePleine, manquePour, manqueTotal, modulesSelection,
  packsAChercher, RESERVE_SYSTEME, tailleSelection, choixEmplacement, type CataloguePacks, type Emplacements, type Module, type VuePack,
} from './boutique/regles-packs';
import './boutique/packs.css';

// From 10^9 bytes in Go with the locale's figures, from 10^6 in whole Mo, else whole ko.
export function taillePage(n: number): string {
  const u = t.boutique.unites;
  if (n >= 1e9) return u.go(formats.nombre(n / 1e9, 1));
  if (n >= 1e6) return u.mo(formats.nombre(n / 1e6, 0));
  return u.ko(formats.nombre(n / 1e3, 0));
}

type Bandeau = { texte: string; alerte: boolean } | null;

export default function Boutique() {
  const b = t.boutique;
  const territoire = useTerritoire();
  const [catalogue, setCatalogue] = useState<CataloguePacks | null>(null);
  const [bandeau, setBandeau] = useState<Bandeau>(null);
  const [travail, setTravail] = useState<string | null>(null);  // a pack id, or 'selection'
  const [enMain, setEnMain] = useState<string>('');
  const [memoire, setMemoire] = useState<number | null>(null);
  const [coches, setCoches] = useState<Set<string>>(new Set());
  const [places, setPlaces] = useState(false);
  const serveur = useServeurPacks(catalogue);

  const relire = useCallback(async () => {
    try {
      setCatalogue(lireCatalogue(await api.cataloguePacks()));
    } catch (e) {
      setBandeau({ texte: texteErreur(e), alerte: true });
    }
  }, []);
  useEffect(() => {
    void relire();
    api.statut<{ assistant?: { memoire_octets?: number | null } }>()
      .then((s) => setMemoire(s?.assistant?.memoire_octets ?? null))
      .catch(() => {});
    apiStockage.emplacements<Emplacements>().then((e) => setPlaces(choixEmplacement(e)), () => setPlaces(false));
  }, [relire]);

  // While a download runs the catalogue is read again, so that its card shows it running.
  useEffect(() => (travail !== null ? intervalleVisible(() => void relire(), 3000) : undefined), [travail, relire]);

  const packs = catalogue?.packs ?? [];
  const travailPack = travail ? packs.find((p) => p.id === travail) : undefined;
  const suivis = travail === 'selection' ? packs.map((p) => p.id) : travailPack ? [travailPack.id, ...(travailPack.avec ?? [])] : [];
  const progression = useProgressionPacks(suivis);
  const groupes = useMemo(() => groupesPacks(packs, territoire.id, territoire.subdivision), [packs, territoire.id, territoire.subdivision]);
  const complet = groupes.complets.find((p) => p.id.startsWith('integral-'));

  const telecharger = async (liste: VuePack[], cle: string) => {
    setBandeau(null);
    const c = await confirmerTelechargement(liste);
    if (c.genre !== 'ok') {
      if (c.genre === 'refus') setBandeau({ texte: c.texte, alerte: true });
      return;
    }
    setTravail(cle);
    progression.vider();
    const r = await telechargerPacks(liste, (p) => {
      progression.vider();
      setEnMain(nomPack(p));
    });
    const textes = [...r.textes, ...(r.erreur ? [r.erreur] : [])];
    setBandeau(textes.length ? { texte: textes.join(' '), alerte: r.erreur !== null } : null);
    setTravail(null);
    setEnMain('');
    progression.vider();
    if (cle === 'selection') setCoches(new Set());
    await relire();
  };

  const interrompre = async () => {
    try {
      await api.annulerTelechargementPack();
    } catch (e) {
      setBandeau({ texte: texteErreur(e), alerte: true });
    }
  };

  const carte = (p: VuePack, avecThemes: boolean) => (
    <CartePack key={p.id} pack={p} packs={packs} avecThemes={avecThemes} memoire={memoire} travail={travail} serveur={serveur}
      progression={progression} telecharger={(l) => void telecharger(l, p.id)} interrompre={() => void interrompre()} />
  );

  const groupe = (titre: string, liste: VuePack[], note?: string, fin?: React.ReactNode, avecThemes = false) =>
    liste.length === 0 ? null : (
      <section className="groupe-packs" aria-label={titre}>
        <h2>{titre}</h2>
        {note && <p className="discret">{note}</p>}
        <div className="grille-packs">{liste.map((p) => carte(p, avecThemes))}</div>
        {fin}
      </section>
    );

  return (
    <div className="page ecran-boutique">
      <EntetePage section={b.section} nom={b.nom} titre={b.titre}>
        <p>{b.introduction}</p>
      </EntetePage>
      {bandeau && <p className={`bandeau${bandeau.alerte ? ' alerte' : ' succes'}`} role={bandeau.alerte ? 'alert' : 'status'}>{bandeau.texte}</p>}
      {catalogue && !serveur && <p className="bandeau">{b.sansServeur(b.supportAutre)}</p>}
      {groupe(b.groupes.base, groupes.base)}
      {groupe(b.groupes.complets, groupes.complets, undefined, complet && (
        <Selection complet={complet} packs={packs} coches={coches} setCoches={(c) => { setCoches(c); setBandeau(null); }}
          travail={travail} serveur={serveur} progression={progression} enMain={enMain} memoire={memoire} places={places}
          telecharger={(l) => void telecharger(l, 'selection')} interrompre={() => void interrompre()} />
      ), true)}
      {territoire.id === 'fr' && groupe(b.groupes.voisins, groupes.voisins, b.noteVoisins)}
      {territoire.id === 'us' && groupe(b.groupes.regionaux, groupes.regionaux, b.noteRegionaux)}
      <PacksReseau />
      {catalogue && <p className="note sources-packs">{b.sources[territoire.id]}</p>}
    </div>
  );
}

type Progression = ReturnType<typeof useProgressionPacks>;

function etatPack(p: VuePack, packs: readonly VuePack[]): string | null {
  const e = t.boutique.etats;
  if (p.bientot) return e.bientot;
  if (p.a_mettre_a_jour || p.incomplet || (p.installe && compagnonsManquants(p, packs).length > 0)) return e.aMettreAJour;
  if (p.installe) return e.installe;
  return null;
}

function tailleAvecCompagnons(p: VuePack, packs: readonly VuePack[]): number {
  return (p.octets ?? 0) + (p.avec ?? []).reduce((n, id) => n + (packs.find((q) => q.id === id)?.octets ?? 0), 0);
}

// The names of a pack's companions found in the catalogue.
function nomsCompagnons(p: VuePack, packs: readonly VuePack[]): string[] {
  return (p.avec ?? []).map((id) => packs.find((q) => q.id === id)).filter((q): q is VuePack => Boolean(q)).map(nomPack);
}

function NoteMemoire({ pack, memoire }: { pack: VuePack; memoire: number | null }) {
  const b = t.boutique;
  const n = pack.memoire_min_go;
  if (n === null || n === undefined) return null;
  const go = memoire !== null ? memoire / 1024 ** 3 : null;
  const m = go !== null ? b.unites.go(formats.nombre(go, 0)) : '';
  if (go !== null && go < n) return <p className="bandeau alerte">{b.memoireFaible(n, m)}</p>;
  return <p className="discret">{b.memoire(n)}{go !== null ? b.memoireSuffisante(m) : '.'}</p>;
}

function CartePack({ pack: p, packs, avecThemes, memoire, travail, serveur, progression, telecharger, interrompre }: {
  pack: VuePack; packs: readonly VuePack[]; avecThemes: boolean; memoire: number | null; travail: string | null; serveur: boolean;
  progression: Progression; telecharger: (liste: VuePack[]) => void; interrompre: () => void;
}) {
  const b = t.boutique;
  const a = b.actions;
  const etat = etatPack(p, packs);
  const liste = packsAChercher(p, packs);
  const manquants = compagnonsManquants(p, packs);
  const compagnons = nomsCompagnons(p, packs);
  const contenu = t.boutique.packs[p.id]?.contenu ?? p.contenu ?? [];
  let action: React.ReactNode = null;
  if (p.bientot) action = null;
  else if (p.en_cours) action = <button type="button" onClick={interrompre}>{a.interrompre}</button>;
  else if (travail === p.id) action = <button type="button" disabled>{a.enCours}</button>;
  else if (p.inclut?.length || p.fonction || liste.length === 0) action = null;
  else {
    const libelle = (p.telecharge ?? 0) > 0 ? a.reprendre(taillePage(p.telecharge ?? 0))
      : p.a_mettre_a_jour || p.incomplet ? a.mettreAJour
        : p.installe ? a.telechargerNoms(manquants.map(nomPack).join(', '))
          : a.telecharger;
    action = <button type="button" className="principal" disabled={travail !== null || !serveur} onClick={() => telecharger(liste)}>{libelle}</button>;
  }
  return (
    <article className="carte-pack" aria-label={nomPack(p)}>
      <div className="ligne-haut"><span>{b.categories[p.categorie ?? ''] ?? p.categorie}</span>{etat && <span className="etiquette">{etat}</span>}</div>
      <h3>{nomPack(p)}</h3>
      {avecThemes && (p.themes?.length ?? 0) > 0 && (
        <p className="discret">{b.domaines((p.themes ?? []).map((id) => b.themes[id] ?? id).join(', '))}</p>
      )}
      <p>{t.boutique.packs[p.id]?.resume ?? p.resume}</p>
      {contenu.length > 0 && <ul>{contenu.map((c) => <li key={c}>{c}</li>)}</ul>}
      {p.inclut?.length ? (
        <p className="discret">{b.inclus((p.inclut ?? []).map((id) => packs.find((q) => q.id === id)).filter((q): q is VuePack => Boolean(q)).map(nomPack).join(', '))}</p>
      ) : !p.fonction && (
        <p className="discret">
          {b.environ(taillePage(tailleAvecCompagnons(p, packs)))}
          {!p.installe && !p.bientot && p.libre !== null && p.libre !== undefined ? b.libres(taillePage(p.libre)) : ''}
        </p>
      )}
      {compagnons.length > 0 && <p className="discret">{b.compagnons(compagnons.join(', '))}</p>}
      {p.a_mettre_a_jour ? <p className="bandeau alerte">{b.noteMiseAJour}</p> : p.incomplet && <p className="note">{b.noteIncomplet}</p>}
      <NoteMemoire pack={p} memoire={memoire} />
      {travail === p.id && <BarreProgression pack={progression.pack} maj={progression.maj} debit={progression.debit} />}
      {action && <div className="actions-pack">{action}</div>}
    </article>
  );
}

function Selection({ complet, packs, coches, setCoches, travail, serveur, progression, enMain, memoire, places, telecharger, interrompre }: {
  complet: VuePack; packs: readonly VuePack[]; coches: Set<string>; setCoches: (c: Set<string>) => void; travail: string | null;
  serveur: boolean; progression: Progression; enMain: string; memoire: number | null; places: boolean;
  telecharger: (liste: VuePack[]) => void; interrompre: () => void;
}) {
  const s = t.boutique.selection;
  const { modules, fonctions } = modulesSelection(complet, packs);
  const budget = budgetSelection(modules);
  const taille = tailleSelection(modules, coches);
  const manque = manqueTotal(modules, budget);
  const libre = modules.find((m) => m.pack.libre !== null && m.pack.libre !== undefined)?.pack.libre ?? null;
  const toutAChercher = modules.filter((m) => !m.complet).reduce((n, m) => n + m.octets, 0);
  const decoches = modules.some((m) => m.choisissable && !coches.has(m.pack.id));
  const enCours = travail === 'selection';
  const basculer = (m: Module) => {
    const c = new Set(coches);
    if (c.has(m.pack.id)) c.delete(m.pack.id);
    else c.add(m.pack.id);
    setCoches(c);
  };
  const liste = () => {
    const r: VuePack[] = [];
    for (const m of modules) {
      if (!coches.has(m.pack.id) || m.complet) continue;
      for (const p of packsAChercher(m.pack, packs)) if (!r.some((q) => q.id === p.id)) r.push(p);
    }
    return r;
  };
  return (
    <section className="selection-packs" aria-label={s.titre}>
      <h3>{s.titre}</h3>
      {fonctions.length > 0 && <p className="discret">{s.fonctions(fonctions.map(nomPack).join(', '))}</p>}
      {budget === null ? <p className="note">{s.inconnue}</p> : (
        <>
          <p>{s.placeLibre(s.surAppareil, taillePage(libre ?? 0))}{toutAChercher > 0 ? s.toutDemande(taillePage(toutAChercher)) : ''}</p>
          <div className={`jauge-selection${jaugePleine(modules, coches, budget) ? ' pleine' : ''}`} role="meter" aria-label={s.jauge}
            aria-valuemin={0} aria-valuemax={budget} aria-valuenow={Math.min(taille, budget)}>
            <span style={{ width: `${budget > 0 ? Math.min(100, (taille / budget) * 100) : 100}%` }} />
          </div>
          <p className="discret">{s.ligne(taillePage(taille), taillePage(budget), taillePage(RESERVE_SYSTEME))}</p>
        </>
      )}
      {manque > 0 && (
        <div className="bandeau alerte">
          <p>{s.toutNeTientPas(taillePage(manque))}</p>
          <ul>{places && <li>{s.conseilCarte}</li>}<li>{s.conseilPlusTard}</li></ul>
        </div>
      )}
      {!enCours && decoches && (
        <button type="button" disabled={travail !== null} onClick={() => setCoches(cocherCeQuiTient(modules, coches, budget))}>
          {manque > 0 ? s.cocherCeQuiTient : s.toutCocher}
        </button>
      )}
      <ul>
        {modules.map((m) => {
          const manqueModule = manquePour(m, modules, coches, budget);
          const coche = m.complet || coches.has(m.pack.id);
          const etat = m.pack.bientot ? t.boutique.etats.bientot : m.pack.en_cours ? t.boutique.etats.enCours
            : m.complet ? t.boutique.etats.installe : m.pack.installe ? t.boutique.etats.aMettreAJour : null;
          return (
            <li key={m.pack.id} className={`module${manqueModule > 0 ? ' grise' : ''}`}>
              <label>
                <input type="checkbox" checked={coche} disabled={!m.choisissable || m.complet || manqueModule > 0 || travail !== null}
                  onChange={() => basculer(m)} />
                {' '}<strong>{nomPack(m.pack)}</strong> · {taillePage(tailleAvecCompagnons(m.pack, packs))}
                {etat && <> <span className="etiquette">{etat}</span></>}
              </label>
              <p className="discret">{s.usages[m.pack.id] ?? t.boutique.packs[m.pack.id]?.resume ?? m.pack.resume}</p>
              {nomsCompagnons(m.pack, packs).length > 0 && <p className="discret">{t.boutique.compagnons(nomsCompagnons(m.pack, packs).join(', '))}</p>}
              {(m.pack.telecharge ?? 0) > 0 && !m.complet && <p className="discret">{s.dejaRecus(taillePage(m.pack.telecharge ?? 0))}</p>}
              {manqueModule > 0 && <p className="bandeau alerte">{s.neTientPlus(taillePage(manqueModule))}</p>}
              <NoteMemoire pack={m.pack} memoire={memoire} />
            </li>
          );
        })}
      </ul>
      {enCours && <BarreProgression pack={progression.pack} maj={progression.maj} debit={progression.debit} suffixe={enMain ? ` · ${enMain}` : ''} />}
      {enCours ? <button type="button" onClick={interrompre}>{t.boutique.actions.interrompre}</button> : (
        <button type="button" className="principal" disabled={taille === 0 || travail !== null || !serveur} onClick={() => telecharger(liste())}>
          {taille === 0 ? s.rien : s.telecharger(taillePage(taille))}
        </button>
      )}
    </section>
  );
}
