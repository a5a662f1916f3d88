// The add-place wizard: the kind of dwelling, its name and address (saved
// when moving on), then its rooms in the place editor. It ends with the id of
// the place saved so far, or none.
import { useState } from 'react';
import { api } from '../../client/api';
import { useTerritoire } from '../../client/territoire';
import { texteErreur } from '../../coquille';
import { Liste } from '../../composants/Liste';
import { t } from '../../langues';
import type { Habitation } from '../../lieux/types';
import { deduireDepartement } from '../miseEnPlace/EtapesLieux';
import { LieuPieceParPiece } from './LieuPieceParPiece';
import { erreurCodePostal, lireCoordonnee } from './regles-site';

type EtapeAjout = 'type' | 'adresse' | 'logement';
const ETAPES_AJOUT: EtapeAjout[] = ['type', 'adresse', 'logement'];
const ROLES = ['principal', 'secondaire', 'repli'];
// What the address step edits; the rest of the saved place is left as it is.
const CHAMPS_ADRESSE = ['nom', 'role', 'adresse', 'code_postal', 'commune', 'lat', 'lon', 'logement', 'etage'] as const;

function Silhouette({ genre }: { genre: 'maison' | 'appartement' }) {
  return (
    <svg viewBox="0 0 64 64" width="64" height="64" aria-hidden="true" className="silhouette-lieu">
      {genre === 'maison' ? (
        <path d="M8 30 L32 10 L56 30 L50 30 L50 54 L14 54 L14 30 Z M27 54 L27 40 L37 40 L37 54" fill="currentColor" fillRule="evenodd" />
      ) : (
        <path d="M14 6 H50 V58 H14 Z M20 12 V20 H28 V12 Z M36 12 V20 H44 V12 Z M20 26 V34 H28 V26 Z M36 26 V34 H44 V26 Z M20 40 V48 H28 V40 Z M36 40 V48 H44 V40 Z" fill="currentColor" fillRule="evenodd" />
      )}
    </svg>
  );
}

export function AjoutLieu({ initial, fin }: { initial: Habitation; fin: (id: number | null) => void }) {
  const ta = t.site.ajout;
  const territoire = useTerritoire();
  const [etape, setEtape] = useState<EtapeAjout>('type');
  const [lieu, setLieu] = useState<Habitation>(initial);
  const [lat, setLat] = useState(initial.lat == null ? '' : String(initial.lat));
  const [lon, setLon] = useState(initial.lon == null ? '' : String(initial.lon));
  const [erreur, setErreur] = useState<string | null>(null);
  const [envoi, setEnvoi] = useState(false);
  const changer = (patch: Partial<Habitation>) => setLieu((h) => ({ ...h, ...patch }));

  // The saved place as it stands now (the rooms step saves on its own).
  const relire = async (id: number): Promise<Habitation | null> => {
    const lieux = await api.habitations<Habitation[]>();
    return lieux.find((h) => h.id === id) ?? null;
  };

  const aller = async (e: EtapeAjout) => {
    setErreur(null);
    if (etape === 'logement' && e !== 'logement' && lieu.id != null) {
      try {
        const frais = await relire(lieu.id);
        if (frais) {
          setLieu(frais);
          setLat(frais.lat == null ? '' : String(frais.lat));
          setLon(frais.lon == null ? '' : String(frais.lon));
        }
      } catch (err) {
        setErreur(texteErreur(err));
      }
    }
    setEtape(e);
  };

  const suivant = async () => {
    if (!lieu.nom.trim()) return setErreur(ta.nomRequis);
    const code = erreurCodePostal(territoire.id, lieu.code_postal);
    if (code) return setErreur(ta[code]);
    const la = lireCoordonnee(lat, 90);
    const lo = lireCoordonnee(lon, 180);
    if (la === 'invalide' || lo === 'invalide' || (la === null) !== (lo === null)) return setErreur(ta.coordonneeInvalide);
    setEnvoi(true);
    try {
      const saisi = { ...lieu, nom: lieu.nom.trim(), lat: la, lon: lo };
      const base = saisi.id != null ? ((await relire(saisi.id)) ?? saisi) : saisi;
      const envoye: Habitation = { ...base };
      for (const c of CHAMPS_ADRESSE) (envoye as Record<string, unknown>)[c] = saisi[c];
      const id = await api.enregistrerHabitation<number>(envoye);
      await deduireDepartement(envoye as Parameters<typeof deduireDepartement>[0], territoire.id);
      setLieu({ ...envoye, id: envoye.id ?? id });
      setErreur(null);
      setEtape('logement');
    } catch (e) {
      setErreur(texteErreur(e));
    } finally {
      setEnvoi(false);
    }
  };

  const position = () => {
    const la = lireCoordonnee(lat, 90);
    const lo = lireCoordonnee(lon, 180);
    if (typeof la !== 'number' || typeof lo !== 'number') return null;
    const libelle = [lieu.adresse, lieu.code_postal, lieu.commune].map((s) => s.trim()).filter(Boolean).join(' ');
    const coords = `${la.toFixed(5)}, ${lo.toFixed(5)}`;
    return libelle ? `${libelle} (${coords})` : coords;
  };

  const champsAdresse = () => {
    const ailleurs = territoire.id === 'us' || territoire.id === 'uk';
    const rue = (
      <label key="rue">
        {ta.adresse}
        <input value={lieu.adresse} onChange={(e) => changer({ adresse: e.target.value })} autoComplete="street-address" />
      </label>
    );
    const codePostal = (
      <label key="code">
        {territoire.id === 'us' ? ta.codeZip : ta.codePostal}
        <input
          value={lieu.code_postal}
          inputMode={territoire.id === 'uk' ? 'text' : 'numeric'}
          maxLength={territoire.id === 'us' ? 5 : territoire.id === 'uk' ? 8 : 10}
          onChange={(e) => changer({ code_postal: territoire.id === 'uk' ? e.target.value.toUpperCase() : e.target.value })}
          autoComplete="postal-code"
        />
      </label>
    );
    const commune = (
      <label key="commune">
        {ailleurs ? ta.ville : ta.commune}
        <input value={lieu.commune} onChange={(e) => changer({ commune: e.target.value })} autoComplete="address-level2" />
      </label>
    );
    return ailleurs ? [rue, commune, codePostal] : [rue, codePostal, commune];
  };

  const p = position();
  return (
    <section className="ajout-lieu" aria-label={ta.titre}>
      <h2>{ta.titre}</h2>
      <ol className="barre-etapes" aria-label={ta.etapesAria}>
        {ETAPES_AJOUT.map((e, i) => (
          <li key={e}>
            <button
              type="button"
              aria-current={e === etape ? 'step' : undefined}
              disabled={e === 'logement' && lieu.id == null}
              onClick={() => void aller(e)}
            >
              <span className="numero-etape">{i + 1}</span> {ta.etapes[e]}
            </button>
          </li>
        ))}
      </ol>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}

      {etape === 'type' && (
        <div className="etape-type-lieu">
          <p className="question">{ta.question}</p>
          <div className="choix-type-lieu">
            <button type="button" onClick={() => { changer({ logement: 'maison', etage: 0 }); setEtape('adresse'); }}>
              <Silhouette genre="maison" />
              <strong>{ta.maison}</strong>
              <small>{ta.maisonAide}</small>
            </button>
            <button type="button" onClick={() => { changer({ logement: 'appartement' }); setEtape('adresse'); }}>
              <Silhouette genre="appartement" />
              <strong>{ta.appartement}</strong>
            </button>
          </div>
        </div>
      )}

      {etape === 'adresse' && (
        <form className="etape-adresse-lieu" onSubmit={(e) => { e.preventDefault(); void suivant(); }} noValidate>
          <label>
            {ta.nom}
            <input value={lieu.nom} placeholder={ta.nomExemple} required onChange={(e) => changer({ nom: e.target.value })} />
          </label>
          <label>
            {ta.role}
            <Liste value={lieu.role} onChange={(e) => changer({ role: e.target.value })} aria-label={ta.role}>
              {ROLES.map((r) => <option key={r} value={r}>{t.site.roles[r]}</option>)}
            </Liste>
          </label>
          {champsAdresse()}
          <div className="coordonnees-lieu">
            <label>
              {ta.latitude}
              <input value={lat} inputMode="decimal" onChange={(e) => setLat(e.target.value)} />
            </label>
            <label>
              {ta.longitude}
              <input value={lon} inputMode="decimal" onChange={(e) => setLon(e.target.value)} />
            </label>
          </div>
          <p className="petit">{p ? ta.positionRetenue(p) : ta.aideAdresse}</p>
          <button type="submit" className="principal" disabled={envoi}>{ta.suivant}</button>
        </form>
      )}

      {etape === 'logement' && lieu.id != null && (
        <div className="etape-pieces-lieu">
          <p className="petit">{ta.notePieces}</p>
          <LieuPieceParPiece habitationId={lieu.id} etapeInitiale="chambres" />
          <div className="actions">
            <button type="button" onClick={() => void aller('adresse')}>{ta.modifierAdresse}</button>
            <button type="button" className="principal" onClick={() => fin(lieu.id)}>{ta.terminer}</button>
          </div>
        </div>
      )}

      <div className="actions">
        <button type="button" onClick={() => fin(lieu.id)}>{ta.annuler}</button>
      </div>
    </section>
  );
}
