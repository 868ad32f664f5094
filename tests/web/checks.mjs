// What every browser test script needs: a pause, a wait for a condition, and checks
// that print as they go and are counted.
export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until `fn` gives something (errors count as nothing), at most `ms`.
export async function waitFor(what, fn, ms) {
  const end = Date.now() + ms;
  for (;;) {
    const v = await fn().catch(() => undefined);
    if (v) return v;
    if (Date.now() > end) throw new Error('timed out waiting for ' + what);
    await sleep(50);
  }
}

// A check that prints "ok" or "FAIL" and keeps what failed in `failures`.
export function checker(failures) {
  return (ok, what) => {
    console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
    if (!ok) failures.push(what);
  };
}
