// A row of tabs: one button per tab, the active one marked; a tab may carry
// a count beside its label.
export function Onglets<T extends string>({ onglets, actif, choisir, libelle, aria, badge }: {
  onglets: readonly T[];
  actif: T;
  choisir: (o: T) => void;
  libelle: (o: T) => string;
  aria: string;
  badge?: (o: T) => { n: number; titre: string } | null;
}) {
  return (
    <div className="onglets" role="tablist" aria-label={aria}>
      {onglets.map((o) => (
        <button key={o} type="button" role="tab" aria-selected={actif === o} className={actif === o ? 'actif' : undefined} onClick={() => choisir(o)}>
          {libelle(o)}
          <Badge valeur={badge?.(o) ?? null} />
        </button>
      ))}
    </div>
  );
}

function Badge({ valeur }: { valeur: { n: number; titre: string } | null }) {
  if (!valeur || valeur.n <= 0) return null;
  return <>{' '}<span className="badge" title={valeur.titre}>{valeur.n}</span></>;
}
