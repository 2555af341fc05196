// The page, mess2pelagon.html, in Chromium (the DevTools protocol) and
// Firefox (WebDriver BiDi), both driven by puppeteer-core: the table of
// scenarios (page_scenarios.mjs), each a test of its own on a page of its
// own, from disk and from a local server. Screenshots of results are saved
// in the build folder: screenshot-<browser>.png (the README's picture in
// Chromium), findings-<browser>.png and, in Chromium, screenshot-phone.png.
//
//   node browser_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM EXAMPLE_XML chrome|firefox BROWSER_PROGRAM
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after } from 'node:test';
import { launch_puppeteer_browser } from './page_driver_puppeteer.mjs';
import { create_scenario_context, register_scenarios } from './page_scenarios.mjs';

const [web_folder, native_program, example] = process.argv.slice(2, 5).map((argument) => path.resolve(argument));
const [browser_name, browser_program] = process.argv.slice(5);
if (!browser_program) {
  console.log('usage: node browser_test.mjs WEB_BUILD_FOLDER NATIVE_PROGRAM EXAMPLE_XML chrome|firefox BROWSER_PROGRAM');
  process.exit(1);
}
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), `mess2pelagon-${browser_name}-`));
const context = await create_scenario_context({ web_folder, native_program, example, scratch });
const browser = await launch_puppeteer_browser(browser_name, browser_program, scratch);

after(async () => {
  await browser.close();
  context.server.close();
  fs.rmSync(scratch, { recursive: true, force: true });
});

register_scenarios(browser, context);
