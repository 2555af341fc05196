// The tests' drivers (puppeteer-core, axe-core, ESLint's configs), as
// package-lock.json pins them: installed by the build into a folder of its
// own (the target test_drivers, in build/web/test-drivers), which CTest names
// in MESS2PELAGON_TEST_DRIVERS; without it, found as node finds them from here.
import { createRequire } from 'node:module';
import path from 'node:path';

const folder = process.env.MESS2PELAGON_TEST_DRIVERS;
export const require_driver = createRequire(folder ? path.join(path.resolve(folder), 'package.json') : import.meta.url);
