// The page's browser (page_driver.mjs) in WebKit: WebKitGTK's MiniBrowser
// through WebKitWebDriver, the W3C WebDriver protocol spoken over HTTP. Each
// page is a new browser of its own: a session is one window.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import { choose_in_field, count_batches_ended, press_control, wait_until } from './page_driver.mjs';

const free_port = () => new Promise((resolve) => {
  const probe = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// Keys as WebDriver's actions name them.
const key_codes = { Enter: '\ue007', Tab: '\ue004' };

// Run in the page: the next file it offers (the Blob handed to an <a
// download> it clicks) is kept in window.test_download, and not downloaded.
function catch_download() {
  const blobs = new Map();
  const make_url = URL.createObjectURL;
  const click = HTMLAnchorElement.prototype.click;
  window.test_download = null;
  URL.createObjectURL = (blob) => {
    const url = make_url.call(URL, blob);
    blobs.set(url, blob);
    return url;
  };
  HTMLAnchorElement.prototype.click = function offered() {
    if (!this.download) {
      return click.call(this);
    }
    URL.createObjectURL = make_url;
    HTMLAnchorElement.prototype.click = click;
    window.test_download = blobs.get(this.href);
    return undefined;
  };
}

async function downloaded_base64() {
  const bytes = new Uint8Array(await window.test_download.arrayBuffer());
  let text = '';
  for (let at = 0; at < bytes.length; at += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return btoa(text);
}

export async function launch_webdriver_browser(minibrowser) {
  const port = await free_port();
  // The browser's language is English whatever the machine's: the page
  // starts in it, and the scenarios that want another choose it.
  const driver = spawn('WebKitWebDriver', [`--port=${port}`],
    { stdio: 'ignore', env: { ...process.env, LANGUAGE: 'en_US' } });
  const base = `http://127.0.0.1:${port}`;

  async function call(method, where, body) {
    const response = await fetch(`${base}${where}`, {
      method, headers: { 'Content-Type': 'application/json' }, body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) {
      throw new Error(`${method} ${where}: ${value?.error}: ${value?.message}`);
    }
    return value;
  }

  // The driver takes a moment to listen.
  async function start_session() {
    for (let tries = 0; ; tries += 1) {
      try {
        return (await call('POST', '/session', { capabilities: { alwaysMatch: {
          'webkitgtk:browserOptions': { binary: minibrowser, args: ['--automation'] } } } })).sessionId;
      } catch (error) {
        if (tries > 50) {
          throw error;
        }
        await new Promise((resolve) => setTimeout(resolve, 200));
      }
    }
  }

  let session = null;
  const end_session = async () => {
    if (session !== null) {
      await call('DELETE', `/session/${session}`).catch(() => {});
      session = null;
    }
  };

  function page_in(id) {
    const in_session = (method, where, body) => call(method, `/session/${id}${where}`, body);
    const element = async (css) => Object.values(await in_session('POST', '/element', { using: 'css selector', value: css }))[0];
    const run = async (fn, ...args) => {
      const { value, error } = await in_session('POST', '/execute/async', { args, script: `
        const done = arguments[arguments.length - 1];
        const args = Array.prototype.slice.call(arguments, 0, -1);
        Promise.resolve().then(() => (${fn}).apply(null, args))
          .then((value) => done({ value: value === undefined ? null : value }), (error) => done({ error: String(error?.stack ?? error) }));` });
      if (error !== undefined) {
        throw new Error(`in the page: ${error}`);
      }
      return value;
    };
    // WebKit takes several files as their paths on lines of their own.
    const choose = (css, paths) => choose_in_field({ run }, css,
      async () => in_session('POST', `/element/${await element(css)}/value`, { text: paths.join('\n') }));
    return {
      requests: null,
      run,
      choose_files: (paths) => choose('#file', paths),
      choose_folder: () => {
        throw new Error('WebDriver cannot choose a folder');
      },
      drop: () => {
        throw new Error('WebDriver cannot drop as the operating system does');
      },
      press: (id) => press_control({ run }, id, async () => in_session('POST', `/element/${await element(`#${id}`)}/click`, {})),
      // WebDriver chooses an option by a click on it.
      select: async (id, value) => in_session('POST',
        `/element/${await element(`#${id} option[value=${JSON.stringify(value)}]`)}/click`, {}),
      key: (key) => in_session('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [
        { type: 'keyDown', value: key_codes[key] }, { type: 'keyUp', value: key_codes[key] }] }] }),
      download: async (action) => {
        await run(catch_download);
        await action();
        await wait_until({ run }, () => window.test_download !== null, 'the page to offer a file');
        return Buffer.from(await run(downloaded_base64), 'base64');
      },
      inject: (source) => in_session('POST', '/execute/sync', { script: source, args: [] }),
      set_scheme: () => {},
      screenshot: async (file) => fs.writeFileSync(file, Buffer.from(await in_session('GET', '/screenshot'), 'base64')),
    };
  }

  return {
    name: 'webkit',
    schemes: ['light'],
    can: () => false,
    async open(t, url, { ready = true, phone = false } = {}) {
      await end_session();
      session = await start_session();
      t.after(end_session);
      const page = { url, ...page_in(session) };
      await call('POST', `/session/${session}/timeouts`, { script: 600000 });
      if (phone) {
        await call('POST', `/session/${session}/window/rect`, { width: 390, height: 844 });
      }
      const until_ready = async () => {
        await wait_until(page, () => document.body.dataset.state === 'ready', `the page at ${url} to be ready`);
        await page.run(count_batches_ended);
      };
      // Navigation returns once the page has loaded.
      const load = () => call('POST', `/session/${session}/url`, { url });
      page.reopen = async () => {
        await load();
        await until_ready();
      };
      await load();
      if (ready) {
        await until_ready();
      }
      return page;
    },
    close: async () => {
      await end_session();
      driver.kill();
    },
  };
}
