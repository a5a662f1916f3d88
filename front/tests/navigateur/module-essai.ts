// The mesh module stand-in of the page tests on a socat pty pair: the
// station's end is `port`, the stand-in (radio/tests/outils/module_simule.py)
// holds the other, takes its orders from a FIFO and records what it reads.
// Both are started here and stopped by their own process ids.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, openSync, readFileSync, rmSync, writeSync, closeSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const sources = process.env.KAVELO_SOURCE ?? join(import.meta.dirname, '../../..');

export type Module = {
  port: string;
  ordre: (o: unknown) => void;
  journal: () => Record<string, unknown>[];
  debrancher: () => Promise<void>;
  rebrancher: () => Promise<void>;
  arreter: () => Promise<void>;
};

function fin(enfant: ChildProcess | null, signal: NodeJS.Signals): Promise<void> {
  return new Promise((ok) => {
    if (!enfant || enfant.exitCode !== null || enfant.signalCode !== null) return ok();
    enfant.once('exit', () => ok());
    enfant.kill(signal);
  });
}

export async function demarrerModule(config: Record<string, unknown> = {}): Promise<Module> {
  const dossier = mkdtempSync(join(tmpdir(), 'kavelo-module-'));
  const port = join(dossier, 'station');
  const autre = join(dossier, 'module');
  const controle = join(dossier, 'ordres');
  const fichierJournal = join(dossier, 'journal.jsonl');
  execFileSync('mkfifo', [controle]);
  let socat: ChildProcess | null = null;
  let module: ChildProcess | null = null;
  let ordres = -1;

  const lancer = async () => {
    socat = spawn('socat', [`pty,raw,echo=0,link=${port}`, `pty,raw,echo=0,link=${autre}`], { stdio: 'ignore' });
    const limite = Date.now() + 20_000;
    while (!(existsSync(port) && existsSync(autre))) {
      if (Date.now() > limite) throw new Error('socat made no pty pair');
      await new Promise((ok) => setTimeout(ok, 20));
    }
    module = spawn('python3', [join(sources, 'radio/tests/outils/module_simule.py'), '--ligne', autre,
      '--controle', controle, '--journal', fichierJournal, '--config', JSON.stringify(config)],
    { stdio: ['ignore', 'pipe', 'inherit'] });
    await new Promise<void>((ok, ko) => {
      const minuterie = setTimeout(() => ko(new Error('the module stand-in did not start in 30 s')), 30_000);
      createInterface({ input: module!.stdout! }).once('line', (l) => {
        clearTimeout(minuterie);
        if (l === 'pret') ok();
        else ko(new Error(`module stand-in: ${l}`));
      });
    });
    if (ordres < 0) ordres = openSync(controle, 'w');
  };
  await lancer();
  return {
    port,
    ordre: (o) => {
      writeSync(ordres, `${JSON.stringify(o)}\n`);
    },
    journal: () =>
      existsSync(fichierJournal)
        ? readFileSync(fichierJournal, 'utf8').split('\n').filter((l) => l.trim()).map((l) => JSON.parse(l) as Record<string, unknown>)
        : [],
    // The pulled cable: the stand-in and socat gone, their names with them.
    debrancher: async () => {
      await fin(module, 'SIGKILL');
      await fin(socat, 'SIGTERM');
      rmSync(port, { force: true });
      rmSync(autre, { force: true });
    },
    rebrancher: lancer,
    arreter: async () => {
      await fin(module, 'SIGKILL');
      await fin(socat, 'SIGTERM');
      if (ordres >= 0) closeSync(ordres);
      rmSync(dossier, { recursive: true, force: true });
    },
  };
}
