// What the page must do in every browser, as one table of scenarios, each a
// function of a browser's page (page_driver.mjs), run by browser_test.mjs
// (Chromium, Firefox) and webkit_test.mjs (WebKit). A scenario names the
// openings it runs in (from disk, from a local server) and the
// capabilities it needs; a browser without one reports it skipped.
// Expectations come from the native program's run of the same files in
// turn in one folder, from the page's state run under node on the same
// files (fixtures/page_run.mjs) where the page's own words are wanted, or
// from a literal table (fixtures/meeting_batches.mjs); every zip is read
// through its CRCs, and every count the page says is held against it.
// The scenarios are grouped by what they show, a module for each group
// (scenarios/*.mjs); what they share is in scenario_context.mjs (the
// inputs and the native runs), page_probes.mjs (what reads the page) and
// page_checks.mjs (what holds it to the zip and the native program).
import { test } from 'node:test';
import { browser_and_screen_scenarios } from './scenarios/browser_and_screen.mjs';
import { choosing_and_dropping_scenarios } from './scenarios/choosing_and_dropping.mjs';
import { converting_scenarios } from './scenarios/converting.mjs';
import { language_scenarios } from './scenarios/languages.mjs';
import { lists_and_keyboard_scenarios } from './scenarios/lists_and_keyboard.mjs';
import { saving_scenarios } from './scenarios/saving.mjs';
import { stop_scenarios } from './scenarios/stop.mjs';
import { typography_scenarios } from './scenarios/typography.mjs';
import { what_files_held_scenarios } from './scenarios/what_files_held.mjs';

export { create_scenario_context } from './scenario_context.mjs';

// Each scenario: { name, openings, needs (capabilities), open (options of
// browser.open), run({ page, browser, opening, context }) }.
export const scenarios = [
  ...converting_scenarios,
  ...what_files_held_scenarios,
  ...saving_scenarios,
  ...lists_and_keyboard_scenarios,
  ...stop_scenarios,
  ...choosing_and_dropping_scenarios,
  ...browser_and_screen_scenarios,
  ...language_scenarios,
  ...typography_scenarios,
];

// Registers each scenario of the table as a test of its own, in each of
// its openings, on a page of its own; one whose capability `browser` lacks
// is reported skipped, saying which.
export function register_scenarios(browser, context) {
  for (const scenario of scenarios) {
    for (const opening of scenario.openings) {
      const missing = (scenario.needs ?? []).filter((what) => !browser.can(what));
      test(`${browser.name}, from ${opening}: ${scenario.name}`, { skip: missing.length > 0 && `needs ${missing.join(', ')}` },
        async (t) => {
          context.served.length = 0;
          const page = await browser.open(t, context.urls[opening], scenario.open ?? {});
          await scenario.run({ page, browser, opening, context });
        });
    }
  }
}
