// The done tasks of a list, folded under one toggle with their count.
import { useState, type ReactNode } from 'react';
import { t } from '../langues';
import './TachesFaites.css';

export function TachesFaites({ nombre, children }: { nombre: number; children: ReactNode }) {
  const [ouvert, setOuvert] = useState(false);
  if (nombre === 0) return null;
  return (
    <li className="groupe-faites">
      <button type="button" className="bascule-faites" aria-expanded={ouvert} onClick={() => setOuvert(!ouvert)}>
        <span aria-hidden="true">{ouvert ? '▾' : '▸'}</span> {t.commun.faites(nombre)}
      </button>
      {ouvert && <ul>{children}</ul>}
    </li>
  );
}
