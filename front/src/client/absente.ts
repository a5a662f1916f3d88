// Whether the refusal of the call `nom` says that its command, or its plug-in,
// is not built in this version: exactly the dispatcher's "Command <nom> not
// found" for that name, or "plugin <name> not found" for a plug-in call
// `plugin:<name>|<command>`. A screen then shows the frame's "not available
// yet" note in place of the section, never the raw refusal.
export function commandeAbsente(erreur: unknown, nom: string): boolean {
  if (typeof erreur !== 'string') return false;
  if (erreur === `Command ${nom} not found`) return true;
  const greffon = /^plugin:([^|]+)\|/.exec(nom);
  return greffon !== null && erreur === `plugin ${greffon[1]} not found`;
}
