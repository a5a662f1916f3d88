// The maker's web service for the page tests: the loopback HTTPS server that
// records what it receives, with its throw-away authority, which the bridge
// trusts through TEMBRA_AUTORITES.
import { spawn, type ChildProcess } from 'node:child_process';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const script = join(import.meta.dirname, '../../../app/tests/service_essai/serveur_enregistreur.py');

export type Recue = { methode: string; chemin: string; entetes: Record<string, string>; corps: string; statut: number };
export type Reponse = { statut?: number; corps?: string; type?: string; bloquer?: boolean };

export type ServiceEssai = {
  port: number;
  autorite: string;
  // The bridge's variables that point it at this service.
  environnement: Record<string, string>;
  prevoir: (chemin: string, reponses: Reponse[]) => Promise<void>;
  recues: (chemin?: string) => Promise<Recue[]>;
  arreter: () => Promise<void>;
};

// Started in `dossier` (its authority is made there once and kept), on `port`
// when given: a service started again on the same folder and port is the same one.
export async function demarrerService(dossier: string, port = 0): Promise<ServiceEssai> {
  const enfant: ChildProcess = spawn('python3', [script, '--dossier', dossier, '--port', String(port)], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const ligne = await new Promise<string>((ok, ko) => {
    const minuterie = setTimeout(() => ko(new Error('the recording service printed nothing in 30 s')), 30_000);
    enfant.once('exit', (c) => ko(new Error(`the recording service ended early (${c})`)));
    createInterface({ input: enfant.stdout! }).once('line', (l) => {
      clearTimeout(minuterie);
      ok(l);
    });
  });
  const [mot, https, controle, autorite] = ligne.split(' ');
  if (mot !== 'SERVICE') throw new Error(`unexpected first line: ${ligne}`);
  const base = `http://127.0.0.1:${controle}`;
  const poster = (chemin: string, corps: unknown) =>
    fetch(base + chemin, { method: 'POST', body: JSON.stringify(corps), headers: { 'Content-Type': 'application/json' } });
  return {
    port: Number(https),
    autorite,
    environnement: { TEMBRA_HOTE_SERVICE: `127.0.0.1:${https}`, TEMBRA_AUTORITES: autorite },
    prevoir: async (chemin, reponses) => void (await poster('/prevoir', { chemin, reponses })),
    recues: async (chemin) => {
      const toutes = (await (await fetch(`${base}/recues`)).json()) as Recue[];
      return chemin === undefined ? toutes : toutes.filter((r) => r.chemin === chemin);
    },
    arreter: () =>
      new Promise((ok) => {
        if (enfant.exitCode !== null || enfant.signalCode !== null) return ok();
        enfant.once('exit', () => ok());
        enfant.kill('SIGTERM');
      }),
  };
}
