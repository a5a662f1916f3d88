import { describe, expect, test } from 'vitest';
import { Reordonneur, type MessageCanal } from '../../src/client/canal';

function canal() {
  const recus: string[] = [];
  const echecs: unknown[] = [];
  let fermetures = 0;
  const r = new Reordonneur<string>((m) => recus.push(m), () => (fermetures += 1), (e) => echecs.push(e));
  return { r, recus, echecs, fermetures: () => fermetures };
}

const m = (index: number): MessageCanal<string> => ({ index, message: `m${index}` });
const fin = (index: number): MessageCanal<string> => ({ index, fin: true });

describe('channel delivery', () => {
  test('messages 0, 2, 1 reach the handler as 0, 1, 2', () => {
    const c = canal();
    c.r.recevoir(m(0));
    c.r.recevoir(m(2));
    expect(c.recus).toEqual(['m0']);
    c.r.recevoir(m(1));
    expect(c.recus).toEqual(['m0', 'm1', 'm2']);
  });

  test('an end marker that overtakes its last message closes only after it', () => {
    const c = canal();
    c.r.recevoir(m(0));
    c.r.recevoir(m(1));
    c.r.recevoir(fin(2));
    expect(c.fermetures()).toBe(0);
    expect(c.r.estFerme).toBe(false);
    c.r.recevoir(m(2));
    expect(c.recus).toEqual(['m0', 'm1', 'm2']);
    expect(c.fermetures()).toBe(1);
    c.r.recevoir(m(3));
    expect(c.recus).toHaveLength(3);
  });

  test('an end marker with no message closes at once', () => {
    const c = canal();
    c.r.recevoir(fin(-1));
    expect(c.fermetures()).toBe(1);
  });

  test('a handler that throws does not stop delivery, and repeats are dropped', () => {
    const recus: number[] = [];
    const echecs: unknown[] = [];
    const r = new Reordonneur<number>(
      (x) => {
        recus.push(x);
        if (x === 1) throw new Error('boum');
      },
      () => {},
      (e) => echecs.push(e),
    );
    r.recevoir({ index: 1, message: 1 });
    r.recevoir({ index: 0, message: 0 });
    r.recevoir({ index: 0, message: 0 });
    r.recevoir({ index: 2, message: 2 });
    expect(recus).toEqual([0, 1, 2]);
    expect(echecs).toHaveLength(1);
  });
});
