// Headless Chromium driven through its DevTools protocol, with Node's own
// WebSocket (node --experimental-websocket): nothing to install beyond
// Debian's chromium. Only the few calls the tests need.
//
//   const browser = await Browser.launch();
//   const page = await browser.newPage();
//   await page.send('Page.navigate', {url});
//   await page.evaluate('document.title');
//   await browser.close();
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

class Connection {
  constructor(url) {
    this.socket = new WebSocket(url);
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.socket.addEventListener('message', (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.waiting.has(message.id)) {
        const {done, fail, method} = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) fail(new Error(`${method}: ${message.error.message}`));
        else done(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    });
    this.opened = new Promise((done, fail) => {
      this.socket.addEventListener('open', done, {once: true});
      this.socket.addEventListener('error', () => fail(new Error(`cannot connect to ${url}`)), {once: true});
    });
  }
  send(method, params = {}, sessionId) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({id, method, params, ...(sessionId ? {sessionId} : {})}));
    return new Promise((done, fail) => this.waiting.set(id, {done, fail, method}));
  }
}

export class Page {
  constructor(connection, sessionId, targetId) {
    this.connection = connection;
    this.sessionId = sessionId;
    this.targetId = targetId;
  }
  send(method, params) { return this.connection.send(method, params, this.sessionId); }
  // Calls `listener(params)` for every event `method` of this page.
  on(method, listener) {
    this.connection.listeners.push((m) => { if (m.sessionId === this.sessionId && m.method === method) listener(m.params); });
  }
  // The value of a JavaScript expression in the page (promises awaited).
  async evaluate(expression) {
    const {result, exceptionDetails} = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    return result.value;
  }
  // Waits until the expression is truthy; fails naming `what` after `seconds`.
  async waitFor(expression, what, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression).catch(() => undefined);
      if (value) return value;
      if (Date.now() > until) throw new Error(`timed out after ${seconds} s waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }
}

export class Browser {
  static async launch({chromium = 'chromium'} = {}) {
    const profile = mkdtempSync(join(tmpdir(), 'rubout-chromium-'));
    const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--remote-debugging-port=0',
                  `--user-data-dir=${profile}`, '--no-first-run', '--no-default-browser-check', '--mute-audio',
                  '--autoplay-policy=user-gesture-required', 'about:blank'];
    // Chromium refuses its sandbox to root; as anyone else it keeps it.
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    const child = spawn(chromium, args, {stdio: ['ignore', 'ignore', 'pipe']});
    const url = await new Promise((done, fail) => {
      let text = '';
      child.stderr.on('data', (chunk) => {
        text += chunk;
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(text);
        if (found) done(found[1]);
      });
      child.once('exit', (code) => fail(new Error(`chromium ended (exit ${code}) before it listened:\n${text}`)));
    });
    const connection = new Connection(url);
    await connection.opened;
    return new Browser(child, connection, profile);
  }
  constructor(child, connection, profile) {
    this.child = child;
    this.connection = connection;
    this.profile = profile;
  }
  async newPage() {
    const {targetId} = await this.connection.send('Target.createTarget', {url: 'about:blank'});
    const {sessionId} = await this.connection.send('Target.attachToTarget', {targetId, flatten: true});
    const page = new Page(this.connection, sessionId, targetId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    return page;
  }
  async close() {
    await this.connection.send('Browser.close').catch(() => {});
    await new Promise((done) => { if (this.child.exitCode !== null) done(); else this.child.once('exit', done); });
    rmSync(this.profile, {recursive: true, force: true});
  }
}
