import { describe, expect, test } from 'vitest';
import { forceSignal, moduleDuPort } from '../../src/ecrans/parametres/regles-parametres';

describe('Bluetooth module rules', () => {
  test('signal strength bands: strong from -70 up, fair from -85 up, weak below, none when linked', () => {
    const cas: [number | null, string | null][] = [
      [-30, 'fort'], [-70, 'fort'], [-71, 'correct'], [-85, 'correct'], [-86, 'faible'], [-120, 'faible'], [null, null],
    ];
    for (const [rssi, attendu] of cas) expect(forceSignal(rssi), String(rssi)).toBe(attendu);
  });

  test('the chosen module is the address after "ble:"', () => {
    expect(moduleDuPort('ble:0A:1B:2C:3D:4E:5F')).toBe('0A:1B:2C:3D:4E:5F');
    expect(moduleDuPort('  ble: 0A:1B:2C:3D:4E:5F ')).toBe('0A:1B:2C:3D:4E:5F');
    expect(moduleDuPort('ble:   ')).toBeNull();
    expect(moduleDuPort('/dev/ttyUSB0')).toBeNull();
    expect(moduleDuPort('')).toBeNull();
  });
});
