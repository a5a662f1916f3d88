// The viewer of a paper's files: pictures fitted to the screen or at their
// actual size, PDFs drawn page by page as they come near the visible area.
import { useEffect, useRef, useState } from 'react';
import type { PDFDocumentProxy } from 'pdfjs-dist';
import { apiPapiers } from '../../../client/api';
import { texteErreur } from '../../../coquille';
import { t } from '../../../langues';
import { useCouche } from '../../../navigation/pile';
import { useAdresseObjet } from './adresses';
import type { Papier } from './regles-papiers';

function PagePdf({ doc, numero, largeur }: { doc: PDFDocumentProxy; numero: number; largeur: number }) {
  const conteneur = useRef<HTMLDivElement>(null);
  const canevas = useRef<HTMLCanvasElement | null>(null);
  const [visible, setVisible] = useState(false);
  const [hauteur, setHauteur] = useState(largeur * 1.414);
  useEffect(() => {
    const el = conteneur.current;
    if (!el) return;
    const o = new IntersectionObserver(([e]) => setVisible(e.isIntersecting), { rootMargin: '100% 0px' });
    o.observe(el);
    return () => o.disconnect();
  }, []);
  useEffect(() => {
    if (!visible) return;
    let vivant = true;
    const c = document.createElement('canvas');
    c.setAttribute('aria-label', t.papiers.visionneuse.pageN(numero));
    void (async () => {
      const { dessinerPage } = await import('../../../composants/pdf');
      const page = await doc.getPage(numero);
      const v = page.getViewport({ scale: 1 });
      if (vivant) setHauteur((largeur * v.height) / v.width);
      await dessinerPage(page, c, largeur, window.devicePixelRatio || 1, 2400);
      if (!vivant) return;
      conteneur.current?.replaceChildren(c);
      canevas.current = c;
    })().catch(() => {});
    return () => {
      vivant = false;
      // Released when it leaves the area.
      canevas.current?.remove();
      canevas.current = null;
      c.width = 0;
      c.height = 0;
    };
  }, [visible, doc, numero, largeur]);
  return <div ref={conteneur} className="page-pdf" style={{ width: largeur, minHeight: hauteur }} />;
}

function VuePdf({ id, agrandi, compter }: { id: number; agrandi: boolean; compter: (n: number) => void }) {
  const [doc, setDoc] = useState<PDFDocumentProxy | null>(null);
  const [erreur, setErreur] = useState<string | null>(null);
  const [largeurZone, setLargeurZone] = useState(800);
  const zone = useRef<HTMLDivElement>(null);
  useEffect(() => {
    let vivant = true;
    let ouvert: PDFDocumentProxy | null = null;
    void (async () => {
      try {
        const octets = await apiPapiers.fichier(id);
        const { ouvrirPdf } = await import('../../../composants/pdf');
        ouvert = await ouvrirPdf(new Uint8Array(octets ?? new ArrayBuffer(0)));
        if (!vivant) return void ouvert.destroy();
        setDoc(ouvert);
        compter(ouvert.numPages);
      } catch (e) {
        if (vivant) setErreur(texteErreur(e));
      }
    })();
    return () => {
      vivant = false;
      void ouvert?.destroy();
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [id]);
  useEffect(() => {
    const el = zone.current;
    if (!el) return;
    const o = new ResizeObserver(() => setLargeurZone(el.clientWidth || 800));
    o.observe(el);
    return () => o.disconnect();
  }, []);
  const largeur = Math.min(900, largeurZone - 16) * (agrandi ? 2 : 1);
  return (
    <div ref={zone} className="vue-pdf">
      {erreur && <p className="bandeau alerte" role="alert">{erreur}</p>}
      {!doc && !erreur && <p role="status">{t.papiers.visionneuse.ouverture}</p>}
      {doc && Array.from({ length: doc.numPages }, (_, i) => <PagePdf key={i} doc={doc} numero={i + 1} largeur={Math.max(100, largeur)} />)}
    </div>
  );
}

function VueImage({ id, reelle, basculer }: { id: number; reelle: boolean; basculer: () => void }) {
  const { adresse, erreur } = useAdresseObjet(() => apiPapiers.image(id), id);
  if (erreur) return <p className="bandeau alerte" role="alert">{erreur}</p>;
  if (!adresse) return null;
  return (
    <div className={`vue-image${reelle ? ' reelle' : ''}`}>
      <img src={adresse} alt="" onClick={basculer} />
    </div>
  );
}

export function Visionneuse({ papier, prenom, depart, fermer }: { papier: Papier; prenom: string; depart: number; fermer: () => void }) {
  const [index, setIndex] = useState(depart);
  const [zoom, setZoom] = useState(false);
  const [pages, setPages] = useState<number | null>(null);
  const fenetre = useRef<HTMLDivElement>(null);
  useCouche(true, fermer);
  const fichiers = papier.fichiers;
  const n = fichiers.length;
  const unPdf = fichiers.some((f) => f.pdf);
  const fichier = fichiers[index];
  const v = t.papiers.visionneuse;
  const aller = (pas: number) => {
    setIndex((i) => (i + pas + n) % n);
    setZoom(false);
    setPages(null);
  };
  useEffect(() => {
    fenetre.current?.focus();
  }, []);
  if (!fichier) return null;
  return (
    <div className="voile-dialogue visionneuse" data-retour="">
      <div
        ref={fenetre}
        className="fenetre-visionneuse"
        role="dialog"
        aria-modal="true"
        aria-label={papier.intitule}
        tabIndex={-1}
        onKeyDown={(e) => {
          if (e.key === 'Escape') {
            e.stopPropagation();
            fermer();
          } else if (n > 1 && e.key === 'ArrowLeft') aller(-1);
          else if (n > 1 && e.key === 'ArrowRight') aller(1);
        }}
      >
        <header>
          <h2>{papier.intitule}</h2>
          <p>
            {prenom}
            {n > 1 && (unPdf ? v.rang(index + 1, n) : v.page(index + 1, n))}
            {fichier.pdf && pages !== null && v.pagesPdf(pages)}
          </p>
          <div className="actions">
            {fichier.pdf ? (
              <button type="button" aria-pressed={zoom} onClick={() => setZoom((z) => !z)}>{v.agrandir}</button>
            ) : (
              <button type="button" onClick={() => setZoom((z) => !z)}>{zoom ? v.ajuster : v.tailleReelle}</button>
            )}
            {n > 1 && (
              <>
                <button type="button" onClick={() => aller(-1)}>{unPdf ? v.precedent : v.precedente}</button>
                <button type="button" onClick={() => aller(1)}>{unPdf ? v.suivant : v.suivante}</button>
              </>
            )}
            <button type="button" className="principal" onClick={fermer}>{t.commun.fermer}</button>
          </div>
        </header>
        <div className="corps-visionneuse">
          {fichier.pdf ? (
            <VuePdf key={fichier.id} id={fichier.id} agrandi={zoom} compter={setPages} />
          ) : (
            <VueImage key={fichier.id} id={fichier.id} reelle={zoom} basculer={() => setZoom((z) => !z)} />
          )}
        </div>
      </div>
    </div>
  );
}
