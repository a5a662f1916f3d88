// BlueZ played by python3-dbusmock on a private bus of the test's own (a
// dbus-daemon listening in a temporary folder), with the modules of
// app/shell/tests/bluetooth/module_bluez.py. The bridge gets the bus through
// DBUS_SYSTEM_BUS_ADDRESS; nothing here reaches the machine's own bus.
import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { createInterface } from 'node:readline';

const sources = process.env.KAVELO_SOURCE ?? join(import.meta.dirname, '../../..');

export type Bluez = {
  adresse: string;
  // gdbus's own text form of each argument ("'hci0'", "{'RSSI': <int16 -61>}").
  appeler: (chemin: string, methode: string, ...args: string[]) => string;
  arreter: () => Promise<void>;
};

function fin(enfant: ChildProcess): Promise<void> {
  return new Promise((ok) => {
    if (enfant.exitCode !== null || enfant.signalCode !== null) return ok();
    enfant.once('exit', () => ok());
    enfant.kill('SIGTERM');
  });
}

export async function demarrerBluez(): Promise<Bluez> {
  const dossier = mkdtempSync(join(tmpdir(), 'kavelo-bluez-'));
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address', `--address=unix:path=${join(dossier, 'bus')}`], {
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  const adresse = await new Promise<string>((ok, ko) => {
    createInterface({ input: bus.stdout! }).once('line', ok);
    bus.once('exit', () => ko(new Error('dbus-daemon ended')));
  });
  const bluez = spawn('/usr/bin/python3', ['-m', 'dbusmock', '--template', 'bluez5'], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DBUS_SYSTEM_BUS_ADDRESS: adresse },
  });
  const appeler = (chemin: string, methode: string, ...args: string[]) =>
    execFileSync('gdbus', ['call', '--address', adresse, '--dest', 'org.bluez', '--object-path', chemin, '--method', methode, '--', ...args], {
      encoding: 'utf8',
    });
  // The mock answers once it owns its name.
  for (let essai = 0; ; essai++) {
    const present = execFileSync('gdbus', ['call', '--address', adresse, '--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus',
      '--method', 'org.freedesktop.DBus.NameHasOwner', 'org.bluez'], { encoding: 'utf8' });
    if (present.includes('true')) break;
    if (essai > 600) throw new Error('the BlueZ stand-in never started');
    await new Promise((ok) => setTimeout(ok, 50));
  }
  const modele = join(sources, 'app/shell/tests/bluetooth/module_bluez.py');
  appeler('/', 'org.freedesktop.DBus.Mock.AddTemplate', modele,
    `{'outils': <'${join(sources, 'radio/tests/outils')}'>, 'journal': <'${join(dossier, 'journal.jsonl')}'>}`);
  return {
    adresse,
    appeler,
    arreter: async () => {
      await fin(bluez);
      await fin(bus);
      rmSync(dossier, { recursive: true, force: true });
    },
  };
}
