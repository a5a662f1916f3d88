// "de" before a name, elided before a vowel: "d'Adulte 1", "de Camille".
// A name's initial h is left alone: whether it is mute depends on the word.
const VOYELLE = /^[aàâäeéèêëiîïoôöuùûüyÿœæ]/i;

export function de(nom: string): string {
  return VOYELLE.test(nom.trimStart()) ? `d'${nom}` : `de ${nom}`;
}
