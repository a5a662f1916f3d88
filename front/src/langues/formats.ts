// Numbers, dates and plural choice in the interface locale. Built once per
// locale; `formats` in the dictionary module is the page's instance.

export type TextesDepuis = {
  minutes: (m: number) => string;
  heures: (h: number, mm: string) => string;
  jours: (j: number, h: number) => string;
};

export type TextesReference = {
  article: (a: string) => string;
  guide: (p: string) => string;
  fiche: (p: string) => string;
  page: (p: string) => string;
};

export type Reference = { libelle: string; document?: string | null; page?: string | number | null; article?: string | null };

// Back-end instants written "YYYY-MM-DD HH:MM:SS" (SQL form) are UTC.
export function lireInstant(texte: string): Date {
  const sql = /^(\d{4}-\d{2}-\d{2}) (\d{2}:\d{2}(:\d{2}(\.\d+)?)?)$/.exec(texte.trim());
  return new Date(sql ? `${sql[1]}T${sql[2]}Z` : texte);
}

// A calendar day read at noon local time, so that no time zone moves it.
export function lireJour(iso: string): Date {
  const [a, m, j] = iso.slice(0, 10).split('-').map(Number);
  return new Date(a, m - 1, j, 12, 0, 0);
}

export function jourLocal(d: Date): string {
  const deux = (n: number) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${deux(d.getMonth() + 1)}-${deux(d.getDate())}`;
}

export function aujourdhuiPlus(n = 0, maintenant = new Date()): string {
  const d = new Date(maintenant.getFullYear(), maintenant.getMonth(), maintenant.getDate() + n, 12);
  return jourLocal(d);
}

export function creerFormats(locale: string, depuisTextes: TextesDepuis, reference: TextesReference) {
  const regles = new Intl.PluralRules(locale);
  const nombres = new Map<number, Intl.NumberFormat>();
  const monnaies = new Map<string, Intl.NumberFormat>();
  const fmtDate = new Intl.DateTimeFormat(locale, { day: 'numeric', month: 'long', year: 'numeric' });
  const fmtDateHeure = new Intl.DateTimeFormat(locale, {
    day: 'numeric', month: 'short', year: 'numeric', hour: '2-digit', minute: '2-digit',
  });
  const fmtHeure = new Intl.DateTimeFormat(locale, { hour: '2-digit', minute: '2-digit' });
  // Day and month in figures, in the locale's order: 29/12 in France and the
  // United Kingdom, 12/29 in the United States.
  const fmtJourMois = new Intl.DateTimeFormat(locale, { day: '2-digit', month: '2-digit' });
  const nomsLangues = new Intl.DisplayNames([locale], { type: 'language' });

  const nombre = (n: number, d = 1): string => {
    let f = nombres.get(d);
    if (!f) {
      f = new Intl.NumberFormat(locale, { maximumFractionDigits: d });
      nombres.set(d, f);
    }
    return f.format(n);
  };

  return {
    locale,
    pluriel: <T,>(n: number, un: T, autre: T): T => (regles.select(n) === 'one' ? un : autre),
    nombre,
    monnaie(n: number, code = 'EUR'): string {
      let f = monnaies.get(code);
      if (!f) {
        f = new Intl.NumberFormat(locale, { style: 'currency', currency: code });
        monnaies.set(code, f);
      }
      return f.format(n);
    },
    date: (d: Date | string) => fmtDate.format(typeof d === 'string' ? lireInstant(d) : d),
    dateHeure: (d: Date | string) => fmtDateHeure.format(typeof d === 'string' ? lireInstant(d) : d),
    dateJour: (iso: string) => fmtDate.format(lireJour(iso)),
    heure: (d: Date | string) => fmtHeure.format(typeof d === 'string' ? lireInstant(d) : d),
    jourMois: (d: Date | string) => fmtJourMois.format(typeof d === 'string' ? lireInstant(d) : d),
    // A language's name for its code ("fr": "français", "French"); an unknown code as it is.
    langue(code: string): string {
      try {
        const nom = nomsLangues.of(code);
        return nom && nom !== code ? nom : code;
      } catch {
        return code;
      }
    },
    depuis(instant: string | Date, maintenant = new Date()): string {
      const debut = typeof instant === 'string' ? lireInstant(instant) : instant;
      const minutes = Math.max(0, Math.floor((maintenant.getTime() - debut.getTime()) / 60000));
      if (minutes < 60) return depuisTextes.minutes(minutes);
      const heures = Math.floor(minutes / 60);
      if (heures < 48) return depuisTextes.heures(heures, String(minutes % 60).padStart(2, '0'));
      return depuisTextes.jours(Math.floor(heures / 24), heures % 24);
    },
    aujourdhuiPlus,
    citation(r: Reference): string {
      let suite: string;
      const page = String(r.page ?? '');
      // A whole document cited without a page or an article is named alone.
      if (!r.article && page === '') return r.libelle;
      if (r.article) suite = reference.article(r.article);
      else if (r.document?.startsWith('kavelo-preparedness')) suite = reference.guide(page);
      else if (r.document?.startsWith('kavelo-prepar')) suite = reference.fiche(page);
      else suite = reference.page(page);
      return `${r.libelle}, ${suite}`;
    },
  };
}

export type Formats = ReturnType<typeof creerFormats>;
