// Screenshots of the browser build at phone and tablet shapes, for a person
// to look at, and of a later level waiting for its art at each (SHAPE-waiting.png):
//   node --experimental-websocket tests/web/look.mjs SITE OUT_DIR [query]
import {mkdirSync, writeFileSync} from 'node:fs';
import {Browser} from './cdp.mjs';
import {serve} from './serve.mjs';

const [site, out, query = ''] = process.argv.slice(2);
const shapes = [
  {name: 'phone-1080x1920', width: 360, height: 640, scale: 3, mobile: true},
  {name: 'phone-1080x2400', width: 360, height: 800, scale: 3, mobile: true},
  {name: 'tablet-1536x2048', width: 768, height: 1024, scale: 2, mobile: true},
];
mkdirSync(out, {recursive: true});
// The loading bar, on a slow line.
async function loadingShot(browser, url) {
  const page = await browser.newPage();
  await page.send('Emulation.setDeviceMetricsOverride', {width: 360, height: 640, deviceScaleFactor: 3, mobile: true});
  await page.send('Network.enable');
  await page.send('Network.emulateNetworkConditions', {offline: false, latency: 40, downloadThroughput: 2e6, uploadThroughput: 1e6});
  await page.send('Page.navigate', {url});
  await page.waitFor("parseFloat(document.getElementById('bar').style.width) > 20", 'the loading bar at a fifth', 60);
  const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
  writeFileSync(`${out}/loading.png`, Buffer.from(data, 'base64'));
  await browser.connection.send('Target.closeTarget', {targetId: page.targetId});
}
const server = await serve(site);
const browser = await Browser.launch();
try {
  await loadingShot(browser, `http://127.0.0.1:${server.address().port}/${query}`);
  for (const shape of shapes) {
    const page = await browser.newPage();
    page.on('Runtime.consoleAPICalled', (e) => console.log(`${shape.name} console.${e.type}: ${e.args.map((a) => a.value ?? a.description).join(' ')}`));
    await page.send('Emulation.setDeviceMetricsOverride', {width: shape.width, height: shape.height, deviceScaleFactor: shape.scale, mobile: shape.mobile});
    await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
    const started = Date.now();
    await page.send('Page.navigate', {url: `http://127.0.0.1:${server.address().port}/${query}`});
    await page.waitFor("document.getElementById('loading') && document.getElementById('loading').style.display === 'none'", 'the game to start', 60);
    await new Promise((r) => setTimeout(r, 9000));
    const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
    writeFileSync(`${out}/${shape.name}.png`, Buffer.from(data, 'base64'));
    console.log(`${shape.name}: started in ${Date.now() - started} ms`);
    await browser.connection.send('Target.closeTarget', {targetId: page.targetId});
  }
  // Level 16 while the line holds back the later levels' art.
  server.hold = (path) => path.startsWith('/rubout-later.') && new Promise(() => {});
  for (const shape of shapes) {
    const page = await browser.newPage();
    await page.send('Emulation.setDeviceMetricsOverride', {width: shape.width, height: shape.height, deviceScaleFactor: shape.scale, mobile: shape.mobile});
    await page.send('Page.navigate', {url: `http://127.0.0.1:${server.address().port}/?start-level=main:16&data-dir=/data/look`});
    await page.waitFor("document.body.classList.contains('waiting')", 'level 16 to wait for its art', 60);
    await new Promise((r) => setTimeout(r, 1000));
    const {data} = await page.send('Page.captureScreenshot', {format: 'png'});
    writeFileSync(`${out}/${shape.name}-waiting.png`, Buffer.from(data, 'base64'));
    await browser.connection.send('Target.closeTarget', {targetId: page.targetId});
  }
} finally {
  await browser.close();
  server.close();
}
