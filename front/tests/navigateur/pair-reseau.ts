// What a page test puts on its own local network beside the bridges: the
// independent peer of the local-network protocols (the engine tests'
// moteur/tests/reseau_local/pair_independant.py, one JSON request and one
// JSON answer a line), and a port held as another program would hold it.
// Each runs inside a terminal's network namespace.
import { spawn, type ChildProcess } from 'node:child_process';
import { join } from 'node:path';
import { createInterface } from 'node:readline';
import type { EspacesReseau } from './espaces-reseau';

const SCRIPT_PAIR = join(import.meta.dirname, '../../../moteur/tests/reseau_local/pair_independant.py');

function lancerDans(espaces: EspacesReseau, n: number, commande: string[]): ChildProcess {
  const espace = espaces.espace(n);
  if (!espace) throw new Error('the peer needs network namespaces');
  return spawn('ip', ['netns', 'exec', espace, ...commande], { stdio: ['pipe', 'pipe', 'inherit'] });
}

// Its input closed, the child ends; one still there 5 s later is killed.
function finir(enfant: ChildProcess): Promise<void> {
  return new Promise((ok) => {
    if (enfant.exitCode !== null || enfant.signalCode !== null) return ok();
    const minuterie = setTimeout(() => enfant.kill('SIGKILL'), 5000);
    enfant.once('exit', () => {
      clearTimeout(minuterie);
      ok();
    });
    enfant.stdin!.end();
  });
}

export class PairIndependant {
  private readonly enfant: ChildProcess;
  private readonly attentes: ((ligne: string) => void)[] = [];

  constructor(espaces: EspacesReseau, n: number) {
    this.enfant = lancerDans(espaces, n, ['python3', SCRIPT_PAIR]);
    createInterface({ input: this.enfant.stdout! }).on('line', (l) => this.attentes.shift()?.(l));
  }

  // `requete` as an object, or as JSON text where a number is past what a
  // JavaScript number holds exactly (a device number near 2^64).
  demander<T = Record<string, unknown>>(requete: object | string): Promise<T> {
    const ligne = typeof requete === 'string' ? requete : JSON.stringify(requete);
    return new Promise<T>((ok, ko) => {
      this.attentes.push((reponse) => {
        const r = JSON.parse(reponse) as T & { exception?: string };
        if (r.exception) ko(new Error(`${ligne}: ${r.exception}`));
        else ok(r);
      });
      this.enfant.stdin!.write(`${ligne}\n`);
    });
  }

  // Its tasks (floods, held connections) stopped first with "arreter".
  fermer(): Promise<void> {
    return finir(this.enfant);
  }
}

// Binds `port` on every address of terminal n's namespace (and listens, for
// TCP) until the returned function is called.
export async function tenirPort(espaces: EspacesReseau, n: number, protocole: 'tcp' | 'udp', port: number): Promise<() => Promise<void>> {
  const genre = protocole === 'tcp' ? 'SOCK_STREAM' : 'SOCK_DGRAM';
  const enfant = lancerDans(espaces, n, ['python3', '-c', [
    'import socket, sys',
    `s = socket.socket(socket.AF_INET, socket.${genre})`,
    `s.bind(("0.0.0.0", ${port}))`,
    ...(protocole === 'tcp' ? ['s.listen(1)'] : []),
    'print("pris", flush=True)',
    'sys.stdin.read()',
  ].join('\n')]);
  const lignes = createInterface({ input: enfant.stdout! });
  await new Promise<void>((ok, ko) => {
    enfant.once('exit', (c) => ko(new Error(`${protocole} ${port} could not be held (${c})`)));
    lignes.once('line', () => ok());
  });
  return () => finir(enfant);
}
