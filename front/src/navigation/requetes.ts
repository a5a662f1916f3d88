// Requests one screen leaves for another: a session key and a window event.
import { useEffect, useState } from 'react';
import type { IdPage } from './pages';

export function ecrireSession(cle: string, valeur: string) {
  try {
    sessionStorage.setItem(cle, valeur);
  } catch {
    // session storage refused: the request is lost
  }
}

// Reads the key and leaves it.
export function lireSession(cle: string): string | null {
  try {
    return sessionStorage.getItem(cle);
  } catch {
    return null;
  }
}

// Reads the key and removes it.
export function prendreSession(cle: string): string | null {
  try {
    const v = sessionStorage.getItem(cle);
    if (v !== null) sessionStorage.removeItem(cle);
    return v;
  } catch {
    return null;
  }
}

export function demanderOnglet(page: IdPage, onglet: string) {
  ecrireSession(`kavelo.onglet.${page}`, onglet);
  window.dispatchEvent(new CustomEvent('kavelo-onglet-demande', { detail: { page, onglet } }));
}

export function demanderOngletParametres(onglet: string) {
  ecrireSession('kavelo.parametres.onglet', onglet);
  window.dispatchEvent(new CustomEvent('kavelo-onglet-parametres', { detail: onglet }));
}

export function demanderSectionGuide(id: string) {
  ecrireSession('kavelo.guide.section', id);
  window.dispatchEvent(new CustomEvent('kavelo-section-guide', { detail: id }));
}

export function demanderQuestionAssistant(question: string) {
  ecrireSession('kavelo.assistant.question-en-attente', question);
  window.dispatchEvent(new CustomEvent('kavelo-question-assistant'));
}

export function noterMomentCarnet(maintenant = new Date()) {
  const iso = maintenant.toISOString();
  ecrireSession('kavelo.carnet.moment-en-attente', `${iso.slice(0, 10)} ${iso.slice(11, 19)}`);
  window.dispatchEvent(new CustomEvent('kavelo-moment-carnet'));
}

// The tab of a tabbed screen: the requested tab when allowed, else the default.
export function useOngletDemande(page: IdPage, permis: readonly string[], defaut: string | (() => string)) {
  const cle = `kavelo.onglet.${page}`;
  const [onglet, setOnglet] = useState<string>(() => {
    let v: string | null = null;
    try {
      v = sessionStorage.getItem(cle);
    } catch {
      v = null;
    }
    return v !== null && permis.includes(v) ? v : typeof defaut === 'function' ? defaut() : defaut;
  });
  useEffect(() => {
    prendreSession(cle);
    const surDemande = (e: Event) => {
      const d = (e as CustomEvent<{ page: string; onglet: string }>).detail;
      if (d?.page !== page) return;
      prendreSession(cle);
      if (permis.includes(d.onglet)) setOnglet(d.onglet);
    };
    window.addEventListener('kavelo-onglet-demande', surDemande);
    return () => window.removeEventListener('kavelo-onglet-demande', surDemande);
  }, [cle, page, permis]);
  return [onglet, setOnglet] as const;
}

// Screens with sections: scrolls to "{page}-{value}" once the screen is ready.
export function useSectionDemandee(page: string, cle: string, evenement: string, pret: boolean) {
  const [demande, setDemande] = useState<string | null>(() => prendreSession(cle));
  useEffect(() => {
    const f = (e: Event) => {
      prendreSession(cle);
      setDemande(String((e as CustomEvent).detail));
    };
    window.addEventListener(evenement, f);
    return () => window.removeEventListener(evenement, f);
  }, [cle, evenement]);
  useEffect(() => {
    if (!pret || demande === null) return;
    document.getElementById(`${page}-${demande}`)?.scrollIntoView({ behavior: 'smooth', block: 'start' });
    setDemande(null);
  }, [pret, demande, page]);
  return demande;
}
