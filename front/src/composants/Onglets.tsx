// A row of tabs: one button per tab, the active one marked.
export function Onglets<T extends string>({ onglets, actif, choisir, libelle, aria }: {
  onglets: readonly T[];
  actif: T;
  choisir: (o: T) => void;
  libelle: (o: T) => string;
  aria: string;
}) {
  return (
    <div className="onglets" role="tablist" aria-label={aria}>
      {onglets.map((o) => (
        <button key={o} type="button" role="tab" aria-selected={actif === o} className={actif === o ? 'actif' : undefined} onClick={() => choisir(o)}>
          {libelle(o)}
        </button>
      ))}
    </div>
  );
}
