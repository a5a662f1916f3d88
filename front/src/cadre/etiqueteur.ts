// Labels every body cell of `tableau` tables with its column header, so that
// narrow layouts can show stacked cells with their label.

function etiqueter(table: HTMLTableElement) {
  const ligneEntete = table.tHead?.rows[0] ?? table.querySelector('tr');
  if (!ligneEntete) return;
  const colonnes: string[] = [];
  for (const cellule of Array.from(ligneEntete.cells)) {
    if (cellule.tagName !== 'TH') continue;
    for (let i = 0; i < (cellule.colSpan || 1); i++) colonnes.push(cellule.textContent?.trim() ?? '');
  }
  if (colonnes.length === 0) return;
  for (const corps of Array.from(table.tBodies)) {
    for (const ligne of Array.from(corps.rows)) {
      let colonne = 0;
      for (const cellule of Array.from(ligne.cells)) {
        const libelle = colonnes[colonne];
        if (libelle !== undefined && cellule.getAttribute('data-colonne') !== libelle) cellule.setAttribute('data-colonne', libelle);
        colonne += cellule.colSpan || 1;
      }
    }
  }
}

export function installerEtiqueteur() {
  let prevu = false;
  const passer = () => {
    prevu = false;
    document.querySelectorAll<HTMLTableElement>('table.tableau').forEach(etiqueter);
  };
  const observateur = new MutationObserver(() => {
    if (prevu) return;
    prevu = true;
    requestAnimationFrame(passer);
  });
  observateur.observe(document.body, { childList: true, subtree: true, characterData: true });
}
