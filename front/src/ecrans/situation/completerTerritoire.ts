// After a main place's address is chosen, the household's territory details
// follow it: the département in France, the state and county elsewhere.
import { api } from '../../client/api';
import { choisirTerritoire, territoire } from '../../client/territoire';
import { completerTerritoireAvec, type AccesTerritoire } from './regles-situation';

const ACCES: AccesTerritoire = {
  territoirePage: () => territoire().id,
  departement: () => api.departement(),
  departements: () => api.departements(),
  definirDepartement: (code) => api.definirDepartement(code),
  lireTerritoire: () => api.lireTerritoire(),
  choisirTerritoire: (id, etat, comte) => choisirTerritoire(id, etat, comte),
};

export function completerTerritoire(role: string, code: string | null | undefined, comte?: string | null): Promise<void> {
  return completerTerritoireAvec(ACCES, role, code, comte);
}
