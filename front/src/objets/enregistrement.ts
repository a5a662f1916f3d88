// Saving an object from its form: the object, then the keys and code typed
// with it, so that the caller reports success only once both are kept.
import { apiObjets } from '../client/api';
import type { NotesAcces } from './OuvertureObjet';
import type { Objet } from './regles';

export async function enregistrerAvecAcces(objet: Objet, acces: NotesAcces | null): Promise<number> {
  const id = (await apiObjets.enregistrerObjet(objet)) as number;
  // A new object's notes can only be keyed to the id it was just given.
  if (acces) await apiObjets.enregistrerAcces({ objet_id: id, ...acces });
  return id;
}
