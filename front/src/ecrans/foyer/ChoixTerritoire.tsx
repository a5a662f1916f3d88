// The territory choosers of the members tab: the département in France, the
// state and county or the nation and local council elsewhere. A change is
// stored at once; failures go to the page banner.
import { useEffect, useState } from 'react';
import { api } from '../../client/api';
import { subdivisions } from '../../client/regles-territoire';
import { choisirTerritoire, useTerritoire } from '../../client/territoire';
import { lire, NoteAVenir, type Lecture } from '../../composants/lecture';
import { Liste } from '../../composants/Liste';
import { texteErreur } from '../../coquille';
import { comparerNoms, langueInterface, t } from '../../langues';

type Departement = { code: string; nom: string };

export function ChoixDepartement({ signalerErreur }: { signalerErreur: (texte: string | null) => void }) {
  const d = t.foyer.departement;
  const [lecture, setLecture] = useState<Lecture<{ liste: Departement[]; code: string | null }>>({ etat: 'chargement' });
  useEffect(() => {
    let vivant = true;
    void (async () => {
      const [liste, code] = await Promise.all([
        lire(() => api.departements<Departement[]>(), 'departements'),
        lire(() => api.departement<string | null>(), 'departement'),
      ]);
      if (!vivant) return;
      if (liste.etat === 'ok' && code.etat === 'ok') setLecture({ etat: 'ok', valeur: { liste: liste.valeur, code: code.valeur } });
      else if (liste.etat === 'absente' || code.etat === 'absente') setLecture({ etat: 'absente' });
      else {
        const texte = liste.etat === 'erreur' ? liste.texte : code.etat === 'erreur' ? code.texte : '';
        setLecture({ etat: 'erreur', texte });
        signalerErreur(texte);
      }
    })();
    return () => {
      vivant = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  const changer = async (code: string) => {
    if (lecture.etat !== 'ok') return;
    const valeur = code === '' ? null : code;
    setLecture({ etat: 'ok', valeur: { ...lecture.valeur, code: valeur } });
    try {
      await api.definirDepartement(valeur);
      signalerErreur(null);
    } catch (e) {
      signalerErreur(texteErreur(e));
    }
  };

  return (
    <section className="choix-territoire carte">
      <label htmlFor="choix-departement">{d.libelle}</label>
      {lecture.etat === 'absente' && <NoteAVenir quoi={d.note} />}
      {lecture.etat === 'ok' && (
        <Liste id="choix-departement" value={lecture.valeur.code ?? ''} onChange={(e) => void changer(e.target.value)}>
          <option value="">{d.nonRenseigne}</option>
          {lecture.valeur.liste.map((x) => <option key={x.code} value={x.code}>{`${x.code} · ${x.nom}`}</option>)}
        </Liste>
      )}
      <p className="discret">{d.aide}</p>
    </section>
  );
}

type Subdivision = { code: string; nom: string; nom_francais?: string | null };
type Territoire = { id: string; etat: string | null; comte?: string | null };

export function ChoixEtatComte({ signalerErreur }: { signalerErreur: (texte: string | null) => void }) {
  const territoire = useTerritoire();
  const us = territoire.id === 'us';
  const textes = us ? t.foyer.etatComte : t.foyer.nationConseil;
  const nomListe = us ? 'etats_americains' : 'nations_britanniques';
  const [lecture, setLecture] = useState<Lecture<{ liste: { code: string; libelle: string }[] }>>({ etat: 'chargement' });
  const [etat, setEtat] = useState<string>('');
  const [comte, setComte] = useState('');

  useEffect(() => {
    let vivant = true;
    void (async () => {
      const [liste, courant] = await Promise.all([
        lire(() => (us ? api.etatsAmericains<Subdivision[]>() : api.nationsBritanniques<Subdivision[]>()), nomListe),
        lire(() => api.lireTerritoire<Territoire>(), 'lire_territoire'),
      ]);
      if (!vivant) return;
      if (liste.etat === 'ok' && courant.etat === 'ok') {
        setLecture({ etat: 'ok', valeur: { liste: subdivisions(territoire.id, liste.valeur, langueInterface === 'fr', comparerNoms) } });
        setEtat(courant.valeur.etat ?? '');
        setComte(courant.valeur.comte ?? '');
      } else if (liste.etat === 'absente' || courant.etat === 'absente') setLecture({ etat: 'absente' });
      else {
        const texte = liste.etat === 'erreur' ? liste.texte : courant.etat === 'erreur' ? courant.texte : '';
        setLecture({ etat: 'erreur', texte });
        signalerErreur(texte);
      }
    })();
    return () => {
      vivant = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [territoire.id]);

  const envoyer = async (e: string, c: string) => {
    const code = e === '' ? null : e;
    const texte = code === null ? null : c.trim() === '' ? null : c.trim();
    try {
      await choisirTerritoire(territoire.id, code, texte);
      signalerErreur(null);
    } catch (err) {
      signalerErreur(texteErreur(err));
    }
  };

  return (
    <section className="choix-territoire carte">
      {lecture.etat === 'absente' && (
        <>
          <p className="etiquette">{textes.etat}</p>
          <NoteAVenir quoi={textes.note} />
        </>
      )}
      {lecture.etat === 'ok' && (
        <div className="champs">
          <label>
            {textes.etat}
            <Liste
              value={etat}
              aria-label={textes.etat}
              onChange={(ev) => {
                const e = ev.target.value;
                setEtat(e);
                if (e === '') setComte('');
                void envoyer(e, e === '' ? '' : comte);
              }}
            >
              <option value="">{t.foyer.nonRenseigne}</option>
              {lecture.valeur.liste.map((s) => <option key={s.code} value={s.code}>{s.libelle}</option>)}
            </Liste>
          </label>
          <label>
            {textes.comte}
            <input
              value={comte}
              maxLength={80}
              disabled={etat === ''}
              placeholder={textes.exemple}
              onChange={(e) => setComte(e.target.value)}
              onBlur={() => void envoyer(etat, comte)}
            />
          </label>
        </div>
      )}
      <p className="discret">{textes.aide}</p>
    </section>
  );
}
