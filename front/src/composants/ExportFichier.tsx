// The banner shown after a file is written: where it went, and on a mobile
// system a copy saved where the user chooses.
import { useEffect, useState } from 'react';
import { systeme } from '../appareil/appareil';
import { direct } from '../client/api';
import { texteErreur } from '../coquille';
import { t } from '../langues';

export type ResultatExport = { chemin: string; n: number };

export function ExportFichier({ fait, titre, conseil, avis }: { fait: ResultatExport; titre: string; conseil?: string; avis?: string }) {
  const nom = fait.chemin.split(/[\\/]/).pop() ?? fait.chemin;
  const [copie, setCopie] = useState<string | null>(null);
  const [enCours, setEnCours] = useState(false);
  const [erreur, setErreur] = useState<string | null>(null);

  const enregistrerCopie = async () => {
    setEnCours(true);
    setErreur(null);
    try {
      const ou = await direct.enregistrerCopie<string>(fait.chemin);
      if (ou) setCopie(ou);
    } catch (e) {
      setErreur(texteErreur(e));
    } finally {
      setEnCours(false);
    }
  };

  useEffect(() => {
    setCopie(null);
    if (systeme.mobile) void enregistrerCopie();
  }, [fait.n]);

  const afficher = /Win/.test(navigator.platform) ? t.exportFichier.afficherExplorateur
    : systeme.apple ? t.exportFichier.afficherFinder : t.exportFichier.afficherDossier;
  return (
    <div className="bandeau export-fichier" role="status">
      <p>
        {t.exportFichier.fait(titre, nom)} {conseil}
      </p>
      <p className="avis">{avis ?? t.exportFichier.avis}</p>
      {systeme.mobile ? (
        <>
          {copie && <p>{t.exportFichier.copieEnregistree(copie)}</p>}
          <button type="button" disabled={enCours} onClick={() => void enregistrerCopie()}>
            {enCours ? t.exportFichier.choixEmplacement : copie ? t.exportFichier.enregistrerAutreCopie : t.exportFichier.enregistrerCopie}
          </button>
        </>
      ) : (
        <>
          <p className="chemin"><span>{t.exportFichier.chemin}</span> <code>{fait.chemin}</code></p>
          <button type="button" onClick={() => direct.reveler(fait.chemin).catch((e) => setErreur(texteErreur(e)))}>{afficher}</button>
        </>
      )}
      {erreur && <p className="alerte-texte">{erreur}</p>}
    </div>
  );
}
