// The simple dwelling editor of the house: kind of home and floor, a live
// preview of the cutaway, and the toggles that shape it. Each change goes to
// the place editor host, which saves the place.
import { t } from '../../../langues';
import { sceneMaison } from '../../../lieux/scene';
import type { Habitation, Patch } from '../../../lieux/types';
import { libelleNiveau } from '../libelles';
import { CoupeMaison } from './CoupeMaison';
import { patchBascule } from './regles-maison';

const FOYERS = ['aucun', 'ouvert', 'ferme', 'sans-conduit'] as const;
const CHAUDIERES = ['', 'gaz', 'fioul', 'bois', 'granules'] as const;

export function EditeurLogement({ valeur: h, changer }: { valeur: Habitation; changer: (p: Patch) => void }) {
  const x = t.maison.logement;
  const maison = h.logement !== 'appartement';
  const scene = sceneMaison(h);
  const bascule = (cle: keyof Habitation & string) => {
    const actif = Boolean(h[cle]);
    return (
      <button key={cle} type="button" aria-pressed={actif} onClick={() => changer(patchBascule(h, cle))}>
        <span aria-hidden="true">{actif ? '✓' : '+'}</span> {x.bascules[cle]}
      </button>
    );
  };
  const foyer = !h.chauffage_combustion || h.foyer_chauffage === '' ? 'aucun' : h.foyer_chauffage;
  return (
    <div className="editeur-logement">
      <div className="ligne-logement" role="group" aria-label={x.logement}>
        <span>{x.logement}</span>
        <button type="button" aria-pressed={maison} onClick={() => changer({ logement: 'maison', etage: 0, duplex: false })}>{x.maison}</button>
        <button type="button" aria-pressed={!maison} onClick={() => changer({ logement: 'appartement', cellier: false, annexe: false, jardin: false, puits: false })}>
          {x.appartement}
        </button>
      </div>
      {!maison && (
        <div className="ligne-logement">
          <button type="button" aria-pressed={!h.duplex} onClick={() => changer({ duplex: false })}>{x.plainPied}</button>
          <button type="button" aria-pressed={h.duplex} onClick={() => changer({ duplex: true })}>{x.duplex}</button>
          <span>{x.etage}</span>
          <button type="button" aria-label={x.moins} disabled={h.etage <= 0} onClick={() => changer({ etage: Math.max(0, h.etage - 1) })}>−</button>
          <output>{libelleNiveau(h, 0)}</output>
          <button type="button" aria-label={x.plus} onClick={() => changer({ etage: h.etage + 1 })}>+</button>
        </div>
      )}
      <figure className="apercu-logement" aria-label={x.apercu}>
        <CoupeMaison
          scene={scene} elements={[]} vannes={[]} marqueurs={[]} allumees={[]} inondees={[]} sombre={false} nouveaux={[]}
          choisirElement={() => {}} choisirVanne={() => {}} ouvrirVerrou={() => {}}
        />
        <figcaption>{x.apercu}</figcaption>
      </figure>
      <fieldset><legend>{x.groupes.pieces}</legend>
        {bascule('sous_sol')}
        {maison && (['cellier', 'annexe', 'jardin'] as const).map(bascule)}
      </fieldset>
      <fieldset><legend>{x.groupes.foyer}</legend>
        {FOYERS.map((f) => (
          <button key={f} type="button" aria-pressed={foyer === f}
            onClick={() => changer(f === 'aucun' ? { chauffage_combustion: false, foyer_chauffage: '' } : { chauffage_combustion: true, foyer_chauffage: f })}>
            {x.foyers[f]}
          </button>
        ))}
      </fieldset>
      <fieldset><legend>{x.groupes.chaudiere}</legend>
        {CHAUDIERES.map((c) => (
          <button key={c} type="button" aria-pressed={h.chaudiere === c} onClick={() => changer({ chaudiere: c })}>{x.chaudieres[c]}</button>
        ))}
      </fieldset>
      <fieldset><legend>{x.groupes.energie}</legend>
        {(maison || h.panneaux_solaires) && bascule('panneaux_solaires')}
        {h.panneaux_solaires && bascule('batterie_solaire')}
        {bascule('groupe_electrogene')}
      </fieldset>
      {(maison || h.puits) && <fieldset><legend>{x.groupes.eau}</legend>{bascule('puits')}</fieldset>}
      <fieldset><legend>{x.groupes.abri}</legend>{bascule('espace_refuge')}</fieldset>
      <p className="petit">{x.aide}</p>
    </div>
  );
}
