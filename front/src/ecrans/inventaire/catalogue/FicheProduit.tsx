// The product sheet of one slot: its counter, the copies this place holds,
// the quantity to keep, and how to choose and use it.
import { useEffect, useState, type ReactNode } from 'react';
import { apiObjets } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import { FicheCatalogue } from '../../../objets/FicheCatalogue';
import { textesLibelles } from '../../../objets/FormulaireObjet';
import { VignetteObjet } from '../../../objets/VignetteObjet';
import { libelleObjet } from '../../../objets/regles';
import { SuiviVoiture } from '../entretien/SuiviVoiture';
import type { Lieu } from '../regles-cave';
import { appartient, cleCase, type Case } from './cases';
import { Compteur, libelleCase, type Compteur as EtatCompteur } from './OngletCatalogue';

type Objectif = { habitation_id: number; genre: string; format: string; quantite: number };
const SECTIONS = ['exemplaires', 'garder', 'connaitre', 'utilite', 'entretien'] as const;

type Props = {
  c: Case;
  lieu: Lieu;
  compteur: EtatCompteur;
  sacs: number;
  augmenter: (c: Case, n: number) => void;
  fermer: () => void;
};

export function FicheProduit({ c, lieu, compteur, sacs, augmenter, fermer }: Props) {
  const tf = t.catalogueInventaire.fiche;
  const g = compteur.catalogue.find((x) => x.genre === c.genre);
  const n = compteur.valeur(c);
  const copies = compteur.objets.filter((o) => appartient(o, c, g));
  const format = c.format ?? g?.formats[0]?.cle ?? '';
  const [objectif, setObjectif] = useState<number | null>(null);
  const [saisie, setSaisie] = useState('');
  const [message, setMessage] = useState<string | null>(null);
  const manque = objectif !== null && objectif > 0 && n < objectif;
  const [ouvertes, setOuvertes] = useState<Set<string>>(
    () => new Set(n > 0 ? ['exemplaires'] : ['exemplaires', 'connaitre']),
  );

  useEffect(() => {
    apiObjets.objectifs<Objectif[]>(lieu.id).then(
      (liste) => {
        const o = liste.find((x) => x.genre === c.genre && x.format === format);
        setObjectif(o?.quantite ?? null);
        setSaisie(o && o.quantite > 0 ? String(o.quantite) : '');
      },
      (e) => setMessage(texteErreur(e)),
    );
  }, [lieu.id, c.genre, format]);

  useEffect(() => {
    const echap = (e: KeyboardEvent) => e.key === 'Escape' && fermer();
    window.addEventListener('keydown', echap);
    return () => window.removeEventListener('keydown', echap);
  }, [fermer]);

  const section = (cle: (typeof SECTIONS)[number], titre: string, resume: string, contenu: ReactNode, alerte = false) => (
    <details
      key={cle}
      className={`section-fiche${alerte ? ' alerte' : ''}`}
      open={ouvertes.has(cle)}
      onToggle={(e) => {
        const ouvert = (e.currentTarget as HTMLDetailsElement).open;
        setOuvertes((s) => {
          const suite = new Set(s);
          if (ouvert) suite.add(cle);
          else suite.delete(cle);
          return suite;
        });
      }}
    >
      <summary>
        <span>{titre}</span> <small>{resume}</small>
      </summary>
      {contenu}
    </details>
  );

  const pieces = new Map((lieu.pieces ?? []).map((p) => [p.uid, p.nom || p.usage || p.uid]));
  const ou = (o: (typeof copies)[number]) => {
    const piece = pieces.get(o.piece_uid) ?? (o.piece_uid ? o.piece_uid : tf.sansPiece);
    const contenant = o.contenant_id != null ? compteur.objets.find((x) => x.id === o.contenant_id) : undefined;
    return contenant ? tf.dans(libelleObjet(contenant, textesLibelles()), piece) : piece;
  };
  const valeurAchat = copies.reduce((s, o) => s + (o.prix ?? 0) * o.quantite, 0);

  const enregistrerObjectif = async () => {
    const q = saisie.trim() === '' ? 0 : Number(saisie.replace(',', '.'));
    if (!Number.isFinite(q) || q < 0 || q > 100000) return;
    try {
      await apiObjets.definirObjectif({ habitation_id: lieu.id, genre: c.genre, format: c.format ?? '', quantite: q });
      setObjectif(q);
      setMessage(tf.objectifEnregistre);
    } catch (e) {
      setMessage(texteErreur(e));
    }
  };

  return (
    <div className="fiche-produit" role="dialog" aria-label={tf.legende}>
      <header>
        <VignetteObjet genre={c.genre} format={c.format ?? ''} taille={64} />
        <div>
          <p className="fiche-legende">{tf.legende}</p>
          <h3>{libelleCase(c)}</h3>
          <p>
            {(t.formulaireObjet.familles as Record<string, string>)[g?.famille ?? ''] ?? g?.famille} ·{' '}
            {g?.fiche != null ? tf.preconise(g.fiche) : tf.propose}
          </p>
          <p className="fiche-compte">
            {tf.dansLieu(n)}{' '}
            <Compteur nom={libelleCase(c)} n={n} poser={(v) => (v > n ? augmenter(c, v) : compteur.poser(c, v))} taper={(v) => compteur.poser(c, v)} />
          </p>
          {sacs > 0 && <p>{t.catalogueInventaire.dansSacs(sacs)}</p>}
        </div>
        <button type="button" className="fermer" aria-label={tf.fermer} onClick={fermer}>×</button>
      </header>
      <div className="fiche-actions">
        <button type="button" onClick={() => setOuvertes(new Set(SECTIONS))}>{tf.toutDeplier}</button>
        <button type="button" onClick={() => setOuvertes(new Set())}>{tf.toutReplier}</button>
      </div>
      {section(
        'exemplaires',
        tf.exemplaires,
        copies.length > 0 ? [...new Set(copies.map(ou))].join(', ') : tf.aucunIci,
        copies.length > 0 ? (
          <>
            <ul className="copies-fiche">
              {copies.map((o) => (
                <li key={o.id ?? cleCase(c)}>
                  <strong>{libelleObjet(o, textesLibelles())}</strong>
                  {o.quantite !== 1 && <span> ×{o.quantite}</span>}
                  <span className="copie-ou"> · {ou(o)}</span>
                  {o.genre === 'voiture' && o.id != null && <SuiviVoiture objetId={o.id} />}
                </li>
              ))}
            </ul>
            {valeurAchat > 0 && <p>{tf.valeurAchat(valeurAchat.toLocaleString())}</p>}
          </>
        ) : (
          <p>{tf.aucunIciAide}</p>
        ),
      )}
      {section(
        'garder',
        tf.garder,
        objectif === null || objectif <= 0 ? tf.aucuneVisee : manque ? tf.objectifManque(objectif - n, objectif) : tf.objectifAtteint(n, objectif),
        <div>
          <label>
            {tf.quantiteGarder}
            <input inputMode="decimal" value={saisie} onChange={(e) => setSaisie(e.target.value)} />
          </label>
          <p className="aide">{tf.aideObjectif}</p>
          <button type="button" onClick={() => void enregistrerObjectif()}>{tf.enregistrerObjectif}</button>
          {message && <p role="status">{message}</p>}
        </div>,
        manque,
      )}
      <FicheCatalogue genre={c.genre} format={c.format ?? ''} />
      {g &&
        section(
          'utilite',
          tf.utilite,
          t.formulaireObjet.utilites[Math.max(g.utilite.maison, g.utilite.a_pied, g.utilite.voiture)] ?? '',
          <ul>
            {(['maison', 'a_pied', 'voiture'] as const).map((s) => (
              <li key={s}>
                {t.formulaireObjet.situations[s]} · {t.formulaireObjet.utilites[g.utilite[s]] ?? ''}
              </li>
            ))}
          </ul>,
        )}
      {g &&
        g.entretien.length > 0 &&
        section(
          'entretien',
          tf.entretien,
          t.objets.gestes[g.entretien[0].geste] ?? g.entretien[0].geste,
          <ul>
            {g.entretien.map((e) => (
              <li key={e.geste}>
                {t.objets.gestes[e.geste] ?? e.geste} · {tf.tousLesMois(e.mois)}
              </li>
            ))}
          </ul>,
        )}
    </div>
  );
}
