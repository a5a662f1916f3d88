// Signed packages for the tests, written by the independent script: a
// throw-away signing key in a folder of its own, and package folders it signs.
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { dossierBuild } from './pont';

export const SCRIPT_PAQUETS = join(dossierBuild, 'essais', 'paquet_essai.py');

export type Signataire = {
  // The public key, as TEMBRA_CLE_PAQUETS takes it.
  clePublique: string;
  // Writes a package folder at `dossier`, signed with the key.
  paquet: (dossier: string, description: Record<string, unknown>) => void;
  supprimer: () => void;
};

export function creerSignataire(): Signataire {
  const cles = mkdtempSync(join(tmpdir(), 'kavelo-cle-'));
  const clePublique = execFileSync('python3', [SCRIPT_PAQUETS, 'cle', cles]).toString().trim();
  return {
    clePublique,
    paquet: (dossier, description) => {
      const fichier = `${dossier}.description.json`;
      mkdirSync(dirname(dossier), { recursive: true });
      writeFileSync(fichier, JSON.stringify({ dossier, cle: join(cles, 'cle.pem'), ...description }));
      execFileSync('python3', [SCRIPT_PAQUETS, 'paquet', fichier]);
      rmSync(fichier);
    },
    supprimer: () => rmSync(cles, { recursive: true, force: true }),
  };
}
