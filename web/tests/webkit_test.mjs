// The page in WebKit, the engine of Safari: WebKitGTK's MiniBrowser driven
// through WebKitWebDriver (page_driver_webdriver.mjs), under an X server of
// its own (xvfb-run): the table of scenarios (page_scenarios.mjs), each in
// a new browser of its own, from disk and from a local server. From disk a
// worker made from a blob cannot read a chosen file in WebKit, and the page
// reads it for the worker: this test is what covers that way. First, each
// of several new browsers must make the page ready on its own.
//
//   xvfb-run -a node webkit_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM EXAMPLE_XML MINIBROWSER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { launch_webdriver_browser } from './page_driver_webdriver.mjs';
import { create_scenario_context, register_scenarios } from './page_scenarios.mjs';

const [web_folder, native_program, example, minibrowser] = process.argv.slice(2).map((argument) => path.resolve(argument));
if (!minibrowser) {
  console.log('usage: xvfb-run -a node webkit_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM EXAMPLE_XML MINIBROWSER');
  process.exit(1);
}
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'mess2pelagon-webkit-'));
const context = await create_scenario_context({ web_folder, native_program, example, scratch });
const browser = await launch_webdriver_browser(minibrowser);

after(async () => {
  await browser.close();
  context.server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

// The first page of a new browser is where WebKit held back a worker's
// asynchronous WebAssembly compile until the worker's next message (four
// loads in ten stayed "Loading"): each of these browsers must become ready
// on its own, with no file given.
test('webkit: the page becomes ready in each of 8 new browsers, from disk, with no file given', async (t) => {
  for (let opened = 0; opened < 8; opened += 1) {
    await browser.open(t, context.urls.disk);
  }
});

register_scenarios(browser, context);
