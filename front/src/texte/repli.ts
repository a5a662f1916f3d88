// The one fold of text for searching, the engine's own rule: lower case,
// then the listed accented letters and ligatures to plain letters, the curly
// apostrophes to ', the no-break spaces to a space. Every other character
// stays, so that each search decides on top what separates its words. The
// engine's tests and the page's read one table of cases
// (commun/tests/donnees/repli.json).

const REPLIS: Readonly<Record<string, string>> = {
  à: 'a', á: 'a', â: 'a', ã: 'a', ä: 'a', å: 'a',
  æ: 'ae',
  ç: 'c',
  è: 'e', é: 'e', ê: 'e', ë: 'e',
  ì: 'i', í: 'i', î: 'i', ï: 'i',
  ñ: 'n',
  ò: 'o', ó: 'o', ô: 'o', õ: 'o', ö: 'o', ø: 'o',
  œ: 'oe',
  ù: 'u', ú: 'u', û: 'u', ü: 'u',
  ý: 'y', ÿ: 'y',
  ß: 'ss',
  '\u2019': "'", '\u2018': "'", '\u02bc': "'",
  '\u00a0': ' ', '\u202f': ' ',
};

const A_REPLIER = new RegExp(`[${Object.keys(REPLIS).join('')}]`, 'gu');

export function replier(texte: string): string {
  // Composed first: a letter typed as a base and a combining accent folds
  // like the same letter typed at once.
  return texte.normalize('NFC').toLowerCase().replace(A_REPLIER, (c) => REPLIS[c] ?? c);
}
