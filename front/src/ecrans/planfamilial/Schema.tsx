// The plan at a glance: the meeting points on rings by distance around the
// home, the call list and who does what.
import { t } from '../../langues';
import { ANNEAUX, CENTRE, couper, listeAppel, nomResponsable, pointsDuSchema, RAYON_CENTRE } from './logique';
import type { ContactPlan, Niveau, RendezVousVue, RoleVue } from './types';

export function Schema({ points, niveaux, contacts, roles, personnes, ouvrir }: {
  points: RendezVousVue[];
  niveaux: Niveau[];
  contacts: ContactPlan[];
  roles: RoleVue[];
  personnes: number;
  ouvrir: (onglet: string) => void;
}) {
  const textes = t.planFamilial.schema;
  const places = pointsDuSchema(points);
  const libelle = (id: string) => niveaux.find((n) => n.id === id)?.libelle ?? id;
  const appel = listeAppel(contacts);
  return (
    <figure className="schema-plan">
      <svg
        viewBox="0 0 320 320"
        width="320"
        height="320"
        role="img"
        aria-label={textes.aria}
        onClick={() => ouvrir('rendez-vous')}
      >
        {ANNEAUX.map(({ niveau, rayon }) => {
          const siens = places.get(niveau) ?? [];
          const manquant = niveau === 'base-arriere' && siens.length === 0;
          return (
            <g key={niveau} className={`anneau ${siens.length > 0 ? 'occupe' : ''} ${manquant ? 'manquant' : ''}`} data-niveau={niveau}>
              <circle cx={CENTRE} cy={CENTRE} r={rayon} />
              <text x={CENTRE} y={CENTRE - rayon + 14} textAnchor="middle" className="libelle-anneau">
                {manquant ? textes.aChoisir(libelle(niveau)) : libelle(niveau)}
              </text>
            </g>
          );
        })}
        <g className="foyer-schema">
          <circle cx={CENTRE} cy={CENTRE} r={RAYON_CENTRE} />
          <path d="M142 160 L160 143 L178 160 M146 157 V173 H174 V157" />
          <text x={CENTRE} y={CENTRE + 28} textAnchor="middle">{textes.personnes(personnes)}</text>
        </g>
        {ANNEAUX.flatMap(({ niveau }) =>
          (places.get(niveau) ?? []).map(({ point, angle, x, y, aDroite }) => (
            <g
              key={point.id}
              className={`point-schema ${point.trajet_fait_le ? 'reconnu' : 'a-reconnaitre'}`}
              data-angle={angle}
            >
              <circle cx={x} cy={y} r={6}>
                {point.trajet_fait_le && <title>{textes.reconnu}</title>}
              </circle>
              <text x={aDroite ? x + 10 : x - 10} y={y + 4} textAnchor={aDroite ? 'start' : 'end'}>
                {couper(point.nom || libelle(niveau), 18)}
              </text>
            </g>
          )),
        )}
      </svg>
      <div className="listes-schema">
        <section>
          <div className="outils-plan">
            <h3>{textes.aAppeler}</h3>
            <button type="button" className="discret" onClick={() => ouvrir('contacts')}>{textes.completer}</button>
          </div>
          {contacts.length === 0 ? (
            <p className="alerte-texte">{textes.aucunContact}</p>
          ) : (
            <>
              <ol className="liste-appel">
                {appel.map((c) => (
                  <li key={c.id}>
                    <span className="ordre-appel">{c.ordre_appel ?? '·'}</span>
                    <span className="nom-appel">{couper(c.nom, 22)}</span>
                    {c.hors_zone && <span className="etiquette-plan">{textes.horsZone}</span>}
                  </li>
                ))}
              </ol>
              {!contacts.some((c) => c.hors_zone) && <p className="alerte-texte">{textes.aucunHorsZone}</p>}
            </>
          )}
        </section>
        <section>
          <div className="outils-plan">
            <h3>{textes.quiFaitQuoi}</h3>
            <button type="button" className="discret" onClick={() => ouvrir('roles')}>{textes.completer}</button>
          </div>
          {roles.length === 0 ? (
            <p className="note-plan">{textes.aucunRole}</p>
          ) : (
            <ul className="liste-roles">
              {roles.slice(0, 5).map((r) => (
                <li key={r.id}>
                  <strong>{nomResponsable(r, textes.personne)}</strong> {couper(r.libelle, 28)}
                </li>
              ))}
            </ul>
          )}
        </section>
      </div>
      <figcaption className="legende-schema">
        <span className="fait">{textes.legende.fait}</span>
        <span className="a-faire">{textes.legende.aFaire}</span>
        <span className="manque">{textes.legende.manque}</span>
      </figcaption>
    </figure>
  );
}
