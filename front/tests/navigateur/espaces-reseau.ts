// A small local network of the page tests' own, the twin of the engine tests'
// fixture (commun/tests_support/espaces_reseau): one network namespace per
// terminal, each with a veth on a bridge kept in a namespace of its own,
// addresses 10.77.0.<n>/24, loopback up and a default route through the veth.
// Nothing reaches the machine's own interfaces. Names carry a prefix and the
// process id; `detruire()` removes them, and what a killed run left is swept
// at the next. Where namespaces cannot be made (not root, or
// KAVELO_SANS_ESPACES=1), the terminals take loopback addresses
// 127.0.0.<n+1> and TEMBRA_RESEAU_LOCAL from `environnement(n)`.
import { execFileSync, spawnSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';

let compteur = 0;

function ip(...arguments_: string[]): boolean {
  return spawnSync('ip', arguments_, { stdio: 'ignore' }).status === 0;
}

export class EspacesReseau {
  readonly terminaux: number;
  readonly espaces: boolean;
  private readonly base: string;
  private crees: string[] = [];

  // `prefixe`: 2 to 4 lower-case letters naming the test file.
  constructor(prefixe: string, terminaux: number) {
    if (!/^[a-z]{2,4}$/.test(prefixe)) throw new Error(`bad namespace prefix: ${prefixe}`);
    this.terminaux = terminaux;
    this.base = `${prefixe}${process.pid}${String.fromCharCode(97 + (compteur++ % 26))}`;
    let faits = false;
    if (process.env.KAVELO_SANS_ESPACES !== '1') {
      EspacesReseau.balayer(prefixe);
      faits = this.creer();
      if (!faits) this.detruire();
    }
    this.espaces = faits;
    if (!faits) {
      console.log(`[espaces réseau] espaces de noms indisponibles : repli sur 127.0.0.2 à 127.0.0.${terminaux + 1}`);
    }
  }

  // Terminal n's namespace (1-based); undefined in the fallback.
  espace(n: number): string | undefined {
    return this.espaces ? `${this.base}-${n}` : undefined;
  }

  adresse(n: number): string {
    return this.espaces ? `10.77.0.${n}` : `127.0.0.${n + 1}`;
  }

  // TEMBRA_RESEAU_LOCAL for terminal n in the fallback; nothing with namespaces.
  environnement(n: number): Record<string, string> {
    if (this.espaces) return {};
    const autres = [];
    for (let k = 1; k <= this.terminaux; k += 1) if (k !== n) autres.push(this.adresse(k));
    return { TEMBRA_RESEAU_LOCAL: `${this.adresse(n)}>${autres.join(',')}` };
  }

  // Runs a command inside terminal n's namespace (0: the bridge's); its output.
  executer(n: number, commande: string[]): string {
    if (!this.espaces) throw new Error('no namespaces in the loopback fallback');
    return execFileSync('ip', ['netns', 'exec', `${this.base}-${n}`, ...commande], { encoding: 'utf8' });
  }

  detruire() {
    for (const nom of this.crees.reverse()) ip('netns', 'del', nom);
    this.crees = [];
  }

  private veth(n: number) {
    return `${this.base}v${n}`;
  }

  private creer(): boolean {
    const pont = `${this.base}-0`;
    if (!ip('netns', 'add', pont)) return false;
    this.crees.push(pont);
    // No IPv6 in them: its link-local addresses come a moment after the links
    // go up, and a browser inside cancels its requests on that change.
    const sansIpv6 = (ns: string) =>
      spawnSync('ip', ['netns', 'exec', ns, 'sysctl', '-q', '-w', 'net.ipv6.conf.all.disable_ipv6=1', 'net.ipv6.conf.default.disable_ipv6=1'], { stdio: 'ignore' });
    sansIpv6(pont);
    if (!ip('-n', pont, 'link', 'add', 'br0', 'type', 'bridge') || !ip('-n', pont, 'link', 'set', 'br0', 'up') ||
        !ip('-n', pont, 'link', 'set', 'lo', 'up')) return false;
    for (let n = 1; n <= this.terminaux; n += 1) {
      const ns = `${this.base}-${n}`;
      const dehors = `${this.base}p${n}`;
      if (!ip('netns', 'add', ns)) return false;
      this.crees.push(ns);
      sansIpv6(ns);
      if (!ip('link', 'add', this.veth(n), 'netns', ns, 'type', 'veth', 'peer', 'name', dehors, 'netns', pont) ||
          !ip('-n', pont, 'link', 'set', dehors, 'master', 'br0') || !ip('-n', pont, 'link', 'set', dehors, 'up') ||
          !ip('-n', ns, 'link', 'set', 'lo', 'up') ||
          !ip('-n', ns, 'addr', 'add', `10.77.0.${n}/24`, 'dev', this.veth(n)) ||
          !ip('-n', ns, 'link', 'set', this.veth(n), 'up') ||
          !ip('-n', ns, 'route', 'add', 'default', 'dev', this.veth(n))) return false;
    }
    // A link just set up carries nothing yet: wait for every end's carrier.
    for (let n = 1; n <= this.terminaux; n += 1) {
      let pret = false;
      for (let essai = 0; essai < 200 && !pret; essai += 1) {
        const r = spawnSync('ip', ['-n', `${this.base}-${n}`, '-o', 'link', 'show', 'dev', this.veth(n)], { encoding: 'utf8' });
        pret = r.status === 0 && r.stdout.includes('LOWER_UP') && !r.stdout.includes('NO-CARRIER');
        if (!pret) spawnSync('sleep', ['0.01']);
      }
      if (!pret) return false;
    }
    return true;
  }

  // Whether namespaces can be made here: networks of two tests can then run
  // side by side, where the loopback fallback gives both the same addresses.
  static possibles(): boolean {
    if (process.env.KAVELO_SANS_ESPACES === '1') return false;
    const essai = new EspacesReseau('ess', 1);
    essai.detruire();
    return essai.espaces;
  }

  // Removes the namespaces of `prefixe` whose process is gone.
  static balayer(prefixe: string) {
    if (!existsSync('/run/netns')) return;
    for (const nom of readdirSync('/run/netns')) {
      const m = new RegExp(`^${prefixe}(\\d+)[a-z]`).exec(nom);
      if (m && !existsSync(`/proc/${m[1]}`)) ip('netns', 'del', nom);
    }
  }
}
