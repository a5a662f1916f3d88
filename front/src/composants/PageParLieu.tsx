// What the screens organised by place share: the preparation header with its
// error banner, and the banner that sends a household without a place to
// create one.
import type { ReactNode } from 'react';
import { t } from '../langues';
import { EntetePage } from './EntetePage';

export function EntetePreparation({ titre, intro, erreur }: { titre: string; intro: ReactNode; erreur: string | null }) {
  return (
    <>
      <EntetePage section="04" nom={t.app.groupes.preparation} titre={titre}>
        <p>{intro}</p>
      </EntetePage>
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
    </>
  );
}

export function BandeauSansLieu({ texte, bouton, creer }: { texte: string; bouton: string; creer: () => void }) {
  return (
    <p className="bandeau">
      {texte} <button type="button" onClick={creer}>{bouton}</button>
    </p>
  );
}
