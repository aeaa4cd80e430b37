// The browser build in a real browser (Debian's chromium, headless), driven
// through its DevTools protocol, the page served from 127.0.0.1 by this test:
//  - a first visit downloads at most 15 MB and plays level 1, which a touch
//    drag over its right area wins;
//  - the browser's level 1 looks as the native headless build's does;
//  - going to another tab and back runs the background and foreground hooks;
//  - a write to IndexedDB that fails is logged and tried again;
//  - a second tab is told the game is already open;
//  - the canvas fills the viewport at the device pixel ratio; sound runs
//    after the first touches;
//  - a reload runs the game within 5 s and, after the game's own splash,
//    shows the home screen, whose Play button (tapped) opens level 2 with the
//    stored game as it was saved;
//  - a closed tab keeps the stored game for the next one;
//  - level 16, whose art is in the later package, waits for it with the
//    loading bar up while the line holds it back, and plays once it is in;
//  - the frame times of both builds while rubbing level 16.
// Any console error or uncaught exception of the page fails it.
//
//   node --experimental-websocket tests/web/browser_test.mjs SITE_DIR NATIVE_BUILD_DIR OUT_DIR
import {execFileSync} from 'node:child_process';
import {mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {Browser} from './cdp.mjs';
import {serve} from './serve.mjs';

const [site, native, out] = process.argv.slice(2);
if (!out) {
  console.error('usage: browser_test.mjs SITE_DIR NATIVE_BUILD_DIR OUT_DIR');
  process.exit(2);
}
// The phone's screen: 540x960 CSS pixels at a device pixel ratio of 2 is the
// game's 1080x1920 screen, pixel for pixel.
const viewport = {width: 540, height: 960, deviceScaleFactor: 2, mobile: true};
const screen = {width: 1080, height: 1920};
const today = '2026-12-22';
const maxDownload = 15 * 1000 * 1000;
const maxStartMs = 5000;
// Root-mean-square difference of the browser's level 1 from the native one, as
// a fraction of full scale (docs/BUILDING.md says how it was measured).
const maxPictureDifference = 0.08;

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'}  ${what}`);
  if (!ok) failures.push(what);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

rmSync(out, {recursive: true, force: true});
mkdirSync(out, {recursive: true});
const server = await serve(site);
const origin = `http://127.0.0.1:${server.address().port}/`;
const browser = await Browser.launch();
const consoleErrors = [];

async function openPage(name) {
  const page = await browser.newPage();
  page.on('Runtime.consoleAPICalled', (e) => {
    const text = e.args.map((a) => a.value ?? a.description).join(' ');
    if (e.type === 'error' || e.type === 'assert') consoleErrors.push(`${name}: ${text}`);
    if (/^\[(error|warning)\]|^rub timing|storage|pause|resume/.test(text)) console.log(`  ${name} console: ${text}`);
  });
  page.on('Runtime.exceptionThrown', (e) =>
    consoleErrors.push(`${name}: ${e.exceptionDetails.exception?.description || e.exceptionDetails.text}`));
  page.on('Log.entryAdded', (e) => { if (e.entry.level === 'error') consoleErrors.push(`${name}: ${e.entry.text} ${e.entry.url || ''}`); });
  await page.send('Log.enable');
  await page.send('Emulation.setDeviceMetricsOverride', viewport);
  await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  return page;
}

// The game's probe (app/web/TestProbe.cpp): JSON of the running game.
async function probe(page, name, argument) {
  const call = argument === undefined ? `Module.ccall('${name}', 'number', [], [])`
                                      : `Module.ccall('${name}', 'number', ['string'], [${JSON.stringify(argument)}])`;
  const text = await page.evaluate(`(() => { const p = ${call}; const t = Module.UTF8ToString(p); Module._free(p); return t; })()`);
  return JSON.parse(text);
}
const dump = (page) => probe(page, 'rubout_dump');
async function waitForGame(page, what, test, seconds = 30) {
  const until = Date.now() + seconds * 1000;
  let last;
  for (;;) {
    last = await dump(page).catch(() => undefined);
    if (last && test(last)) return last;
    if (Date.now() > until) throw new Error(`timed out after ${seconds} s waiting for ${what}; last dump: ${JSON.stringify(last)?.slice(0, 400)}`);
    await sleep(50);
  }
}
const started = (page) => page.waitFor("window.Module && Module.calledRun === true", 'the game to start', 30);

// Screen pixels to the page's CSS pixels, through the letterbox the backend
// draws. A card's rectangle (seen through its camera) counts from the bottom
// of the screen, an interface rectangle (inspect's "rect") from the top.
async function toPage(page, point, fromTop = false) {
  const size = await page.evaluate('[canvas.clientWidth, canvas.clientHeight]');
  const scale = Math.min(size[0] / screen.width, size[1] / screen.height);
  const left = (size[0] - screen.width * scale) / 2, top = (size[1] - screen.height * scale) / 2;
  return {x: left + point.x * scale, y: top + (fromTop ? point.y : screen.height - point.y) * scale};
}
const nextFrame = (page) => page.evaluate('new Promise((r) => requestAnimationFrame(() => r(true)))');
async function touch(page, type, point, fromTop = false) {
  await page.send('Input.dispatchTouchEvent', {type, touchPoints: type === 'touchEnd' ? [] : [{...(await toPage(page, point, fromTop)), id: 1}]});
}
async function tap(page, target) {
  const object = await probe(page, 'rubout_inspect', target);
  if (!object.rect) throw new Error(`${target} has no rectangle on the screen: ${JSON.stringify(object)}`);
  const centre = {x: object.rect.x + object.rect.width / 2, y: object.rect.y + object.rect.height / 2};
  await touch(page, 'touchStart', centre, true);
  // A finger rests a moment: the game sees the press in a frame of its own.
  for (let i = 0; i < 6; ++i) await nextFrame(page);
  await touch(page, 'touchEnd');
}
// A finger over a card: a serpentine over its rectangle, one move a frame.
async function rub(page, target) {
  const r = await probe(page, 'rubout_card_rect', target);
  if (r.error) throw new Error(r.error);
  const rows = 10, columns = 10;
  let first = true;
  for (let row = 0; row < rows; ++row)
    for (let step = 0; step < columns; ++step) {
      const column = row % 2 === 0 ? step : columns - 1 - step;
      const point = {x: r.x + r.width * (column + 0.5) / columns, y: r.y + r.height * (1 - (row + 0.5) / rows)};
      await touch(page, first ? 'touchStart' : 'touchMove', point);
      first = false;
      await nextFrame(page);
    }
  await touch(page, 'touchEnd');
}

try {
  // First visit: level 1 at once, as on a phone, with the later levels' art
  // held back until it plays: what came until then is all the game needed.
  const isLater = (path) => path.startsWith('/rubout-later.');
  let releaseLater;
  const laterReleased = new Promise((r) => { releaseLater = r; });
  server.hold = (path) => isLater(path) && laterReleased;
  let page = await openPage('tab 1');
  let navigated = Date.now();
  await page.send('Page.navigate', {url: `${origin}?today=${today}`});
  await started(page);
  let state = await waitForGame(page, 'level 1', (d) => d.stage === 'InGame' && d.level === 'StageLevel/Level_1');
  const firstLoad = Object.entries(server.sent).reduce((sum, [path, bytes]) => sum + (isLater(path) ? 0 : bytes), 0);
  check(firstLoad <= maxDownload, `first visit downloads ${(firstLoad / 1e6).toFixed(2)} MB (at most ${maxDownload / 1e6} MB)`);
  console.log(`  level 1 playing ${Date.now() - navigated} ms after navigation; ${JSON.stringify(server.sent)}`);
  writeFileSync(join(out, 'level1-dump.json'), JSON.stringify(state, null, 1));
  releaseLater();
  server.hold = undefined;
  await page.waitFor('Module.ruboutLater.arrived', 'the later levels\' art', 60);
  const laterLoad = Object.entries(server.sent).reduce((sum, [path, bytes]) => sum + (isLater(path) ? bytes : 0), 0);
  const laterLevels = await page.evaluate("Module.FS.readFile('/web/later-levels.txt', {encoding: 'utf8'})");
  check(laterLoad > 0 && /^StageLevel\/Level_16\.json$/m.test(laterLevels),
        `the later levels' art comes in the background: ${(laterLoad / 1e6).toFixed(2)} MB, level 16's among it`);
  const canvasSize = await page.evaluate('[canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]');
  check(canvasSize.join() === '1080,1920,540,960', `the canvas fills the viewport at the device pixel ratio (${canvasSize})`);

  // Level 1 beside the native headless build's, at the same moment of it.
  await sleep(8000 - (Date.now() - navigated) > 0 ? 8000 - (Date.now() - navigated) : 0);
  const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(join(out, 'level1-browser.png'), Buffer.from(data, 'base64'));
  writeFileSync(join(out, 'level1.txt'), `wait 8\nscreenshot ${join(out, 'level1-native.png')}\n`);
  execFileSync(join(native, 'app/rubout'), ['--headless', '--today', today, '--data-dir', join(out, 'native-data'), '--script', join(out, 'level1.txt')], {stdio: 'ignore'});
  let compared = '';
  try {
    execFileSync('compare', ['-metric', 'RMSE', join(out, 'level1-browser.png'), join(out, 'level1-native.png'), join(out, 'level1-difference.png')], {stdio: 'pipe'});
  } catch (e) {
    compared = String(e.stderr);  // compare exits 1 when the pictures differ at all
  }
  const difference = Number((/\(([0-9.e-]+)\)/.exec(compared) || [])[1] ?? (compared === '' ? 0 : NaN));
  check(difference <= maxPictureDifference, `level 1 differs from the native picture by ${difference.toFixed(4)} RMSE (at most ${maxPictureDifference})`);

  // Win it with a finger.
  const coinsBefore = state.gameData?.Coin;
  await rub(page, 'card:right:0');
  state = await waitForGame(page, 'the win', (d) => d.isWin === true && d.isOver === true, 15);
  const until = Date.now() + 10000;
  let win;
  do {
    await sleep(100);
    win = await probe(page, 'rubout_inspect', 'Canvas/ResultLabel/Win');
  } while (!(win.activeInHierarchy && win.alpha > 0.99) && Date.now() < until);
  check(win.activeInHierarchy === true && win.alpha > 0.99, 'the win screen shows after rubbing level 1');
  check(await page.evaluate("Module.SDL2.audioContext.state") === 'running', 'sound plays after the first touch');
  state = await dump(page);
  const coins = state.gameData?.Coin;
  console.log(`  coins ${coinsBefore} before the win, ${coins} after`);

  // Another tab in front: the background hook, which writes the game through.
  const writesBefore = await page.evaluate('Module.ruboutStorage.writes');
  const other = await browser.newPage();
  await browser.connection.send('Target.activateTarget', {targetId: other.targetId});
  await page.waitFor("document.visibilityState === 'hidden'", 'the first tab to be hidden', 10);
  await page.waitFor(`Module.ruboutStorage.writes > ${writesBefore} && !Module.ruboutStorage.writing`, 'the write-through on going to the background', 10);
  check(true, 'going to another tab writes the game through to IndexedDB');
  await browser.connection.send('Target.activateTarget', {targetId: page.targetId});
  await page.waitFor("document.visibilityState === 'visible'", 'the first tab to be shown again', 10);
  await browser.connection.send('Target.closeTarget', {targetId: other.targetId});

  // A write to IndexedDB that fails is logged, kept and tried again.
  const writesBeforeFault = await page.evaluate('Module.ruboutStorage.writes');
  await page.evaluate(`(() => {
    const syncfs = Module.FS.syncfs;
    Module.FS.syncfs = (populate, done) => { Module.FS.syncfs = syncfs; done(new Error('the disk is full (made by the test)')); };
    Module.ruboutStorage.write();
    return true;
  })()`);
  await page.waitFor(`Module.ruboutStorage.writes > ${writesBeforeFault} && Module.ruboutStorage.failures === 0`, 'the write to be tried again', 10);
  check(consoleErrors.some((e) => /cannot write the saved game to the browser storage/.test(e)), 'a failed write is logged, and the next try writes');
  const expectedError = (e) => /disk is full \(made by the test\)/.test(e);
  consoleErrors.splice(0, consoleErrors.length, ...consoleErrors.filter((e) => !expectedError(e)));

  // A second tab of the game is refused, as a second desktop instance is.
  const second = await openPage('tab 2');
  await second.send('Page.navigate', {url: origin});
  const refusal = await second.waitFor("/already open/.test(document.getElementById('status').textContent) && document.getElementById('status').textContent", 'the second tab to refuse', 20);
  check(await second.evaluate('!window.Module || !Module.calledRun'), `a second tab does not start the game: "${refusal}"`);
  await browser.connection.send('Target.closeTarget', {targetId: second.targetId});

  // Reload: the home screen, then Play, on level 2 with the coins kept.
  await page.waitFor('!Module.ruboutStorage.writing && !Module.ruboutStorage.again', 'the stored game to be written', 10);
  const savedGame = (await dump(page)).settings['com.rubout.game.gamedata'];
  navigated = Date.now();
  await page.send('Page.reload', {ignoreCache: false});
  await sleep(100);
  await started(page);
  const runningMs = Date.now() - navigated;
  state = await waitForGame(page, 'the home screen', (d) => d.scene === 'Game' && d.stage === 'Home', 20);
  const startMs = Date.now() - navigated;
  const homeGameTime = state.time;
  check(state.settings['com.rubout.game.gamedata'] === savedGame && /"LevelIndex":2\b/.test(savedGame),
        'the reloaded page reads back the stored game as it was saved (LevelIndex 2)');
  // The game's own splash (and the launch's app-open ad) lasts the game time
  // the dump shows, as natively; what the page adds is the time to the first frame.
  check(runningMs <= maxStartMs, `the game runs ${runningMs} ms after the navigation (at most ${maxStartMs} ms); ` +
        `its home screen after its splash, at ${startMs} ms`);
  // The Play button, once it is there to press.
  for (const until = Date.now() + 10000; (await probe(page, 'rubout_inspect', 'action:StageController.StartGame')).error && Date.now() < until;)
    await sleep(100);
  // The home screen takes presses once it has come in: a finger tries again.
  for (const until = Date.now() + 15000; state.stage !== 'InGame' && Date.now() < until;) {
    await tap(page, 'action:StageController.StartGame').catch(() => {});
    await sleep(1000);
    state = await dump(page);
  }
  writeFileSync(join(out, 'level2-dump.json'), JSON.stringify(state, null, 1));
  check(state.stage === 'InGame' && state.level === 'StageLevel/Level_2', `after the reload Play opens level 2 (${state.stage}, ${state.level})`);
  check(coins !== undefined && state.gameData?.Coin === coins, `the coins are kept: ${state.gameData?.Coin} (${coins} before the reload)`);

  // A closed tab keeps the game too: a new tab reads it back.
  await page.waitFor('!Module.ruboutStorage.writing && !Module.ruboutStorage.again', 'the stored game to be written', 10);
  const playingGame = (await dump(page)).settings['com.rubout.game.gamedata'];
  await browser.connection.send('Target.closeTarget', {targetId: page.targetId});
  page = await openPage('tab 3');
  await page.send('Page.navigate', {url: `${origin}?today=${today}`});
  await started(page);
  state = await waitForGame(page, 'the game in a new tab', (d) => d.scene === 'Game', 20);
  check(state.settings['com.rubout.game.gamedata'] === playingGame, 'after the tab is closed, a new tab reads back the stored game');

  // Level 16 before its art is in: the line holds the later package back.
  let release;
  const released = new Promise((r) => { release = r; });
  server.hold = (path) => isLater(path) && released;
  await page.send('Page.navigate', {url: `${origin}?today=${today}&start-level=main:16&data-dir=/data/timing&rub-timing`});
  await started(page);
  state = await waitForGame(page, 'level 16 to wait', (d) => d.stage === 'InGame');
  await sleep(1500);
  state = await dump(page);
  const waiting = await page.evaluate("[document.body.classList.contains('waiting'), getComputedStyle(document.getElementById('loading')).display, document.getElementById('status').textContent]");
  const {data: waitingShot} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(join(out, 'level16-waiting.png'), Buffer.from(waitingShot, 'base64'));
  check(state.level === null && waiting[0] && waiting[1] !== 'none',
        `level 16 waits for its art with the loading bar up (level ${state.level}, "${waiting[2]}")`);
  release();
  server.hold = undefined;
  state = await waitForGame(page, 'level 16 once its art is in', (d) => d.level === 'StageLevel/Level_16', 60);
  const {data: level16Shot} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(join(out, 'level16-browser.png'), Buffer.from(level16Shot, 'base64'));
  check(await page.evaluate("!document.body.classList.contains('waiting') && getComputedStyle(document.getElementById('loading')).display === 'none'"),
        'level 16 plays once its art is in, the loading bar gone');

  // Frame times while rubbing level 16, in the browser and natively.
  const timing = await page.waitFor('Module.ruboutRubTiming', 'the rub timing of level 16', 60);
  const nativeLine = execFileSync(join(native, 'bench/rubout_rub_timing'), ['--today', today, '--start-level', 'main:16', '--data-dir', join(out, 'timing-data')], {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
  const nativeMean = Number(/mean ([0-9.]+) ms/.exec(nativeLine)[1]);
  const nativeMedian = Number(/median ([0-9.]+) ms/.exec(nativeLine)[1]);
  const figures = {browser: timing, native: {mean: nativeMean, median: nativeMedian}, ratioMean: timing.mean / nativeMean,
                   ratioMedian: timing.median / nativeMedian, firstDownloadBytes: firstLoad, laterDownloadBytes: laterLoad, firstFrameMs: runningMs,
                   homeScreenMs: startMs, homeScreenGameSeconds: homeGameTime, pictureRmse: difference};
  writeFileSync(join(out, 'figures.json'), JSON.stringify(figures, null, 1));
  console.log(`  level 16, 300 frames rubbed: browser mean ${timing.mean.toFixed(2)} ms, median ${timing.median.toFixed(2)} ms; ` +
              `native mean ${nativeMean.toFixed(2)} ms, median ${nativeMedian.toFixed(2)} ms; ` +
              `ratio ${figures.ratioMean.toFixed(2)} (mean), ${figures.ratioMedian.toFixed(2)} (median)`);
  check(timing.mean > 0 && nativeMean > 0, 'both builds report their frame times');
} catch (error) {
  check(false, error.message);
  // What the page showed when it went wrong.
  const targets = await browser.connection.send('Target.getTargets').catch(() => ({targetInfos: []}));
  for (const target of targets.targetInfos.filter((t) => t.type === 'page')) {
    try {
      const {sessionId} = await browser.connection.send('Target.attachToTarget', {targetId: target.targetId, flatten: true});
      const shot = await browser.connection.send('Page.captureScreenshot', {format: 'png'}, sessionId);
      writeFileSync(join(out, `failure-${target.targetId.slice(0, 8)}.png`), Buffer.from(shot.data, 'base64'));
    } catch (e) {
      console.log(`  no screenshot of ${target.url}: ${e.message}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
check(consoleErrors.length === 0, `no console errors${consoleErrors.length ? ':\n    ' + consoleErrors.join('\n    ') : ''}`);
console.log(failures.length ? `browser test: ${failures.length} check(s) failed` : 'browser test: every check passed');
process.exit(failures.length ? 1 : 0);
