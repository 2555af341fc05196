// The page shows bytes as the core does: web/shown_bytes.js against the
// core's own showing, through the module's export, and both against a
// plain reading of the rule (a strict decoder's characters and Unicode's
// own classes), on a table of cases and on random byte strings of a seeded
// generator. The characters and byte strings of the table are those the
// core's tests share (tests/shown_bytes_cases.cpp, printed by
// conversion_cases_json shown_bytes). Then the page's view of a cheat
// file, split at CR LF in bytes.
//
//   node shown_bytes_test.mjs WEB_BUILD_FOLDER CASES_PROGRAM
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { create_web_converter } from '../platform_feed.js';
import { file_view } from '../result_view.js';
import { cr_lf, lf, shown_bytes, shown_lines } from '../shown_bytes.js';

const [web_folder, cases_program] = process.argv.slice(2);
const createConverter = createRequire(import.meta.url)(path.resolve(web_folder, 'mess2pelagon.js'));
const { module } = await create_web_converter(createConverter);

// The core's result is UTF-8 whatever it was given: a strict decoder says so.
const strict_decoder = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

function core_shown(bytes) {
  module.HEAPU8.set(bytes, module._web_bytes_to_show(bytes.length));
  const at = module._web_shown_bytes();
  return strict_decoder.decode(module.HEAPU8.subarray(at, at + module._web_shown_bytes_length()));
}

const hex_of = (bytes) => Buffer.from(bytes).toString('hex');
const escapes_of = (bytes) => Array.from(bytes, (byte) => `\\x${byte.toString(16).toUpperCase().padStart(2, '0')}`).join('');

// The rule read plainly: a character is what a strict decoder takes as one
// from the bytes its lead byte announces; it is escaped when Unicode calls
// it a control or a noncharacter, or it is one of those named.
const escaped_character = /^[\p{Cc}\p{Noncharacter_Code_Point}\u2028\u2029\u202a-\u202e\u2066-\u2069\ufeff]$/u;
function reference_shown(bytes) {
  let shown = '';
  let at = 0;
  while (at < bytes.length) {
    const lead = bytes[at];
    const announced = lead < 0x80 ? 1 : lead < 0xc0 ? 0 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : lead < 0xf8 ? 4 : 0;
    let character = null;
    if (announced > 0 && at + announced <= bytes.length) {
      try {
        character = strict_decoder.decode(bytes.subarray(at, at + announced));
      } catch {
        character = null;
      }
    }
    const taken = character === null ? 1 : announced;
    shown += character === null || escaped_character.test(character) ? escapes_of(bytes.subarray(at, at + taken)) : character;
    at += taken;
  }
  return shown;
}

// The shared table: the code points at the rule's bounds and their
// neighbours, the surrogates, the planes' last three; and byte strings, each
// with its shown form written out. Every byte comes as two hexadecimal digits.
const shared = JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', cases_program, 'shown_bytes']));
const code_points = shared.code_points.map((listed) => ({ ...listed, bytes: Buffer.from(listed.bytes, 'hex') }));
const byte_strings = shared.byte_strings.map((listed) => ({ ...listed, bytes: Buffer.from(listed.bytes, 'hex'),
  shown: Buffer.from(listed.shown, 'hex').toString('utf8') }));
const utf8_of = (code_point) => Buffer.from(String.fromCodePoint(code_point));
const encoded_listed = code_points.map(({ bytes }) => bytes);

const bytes_of = (...parts) => Buffer.concat(parts.map((part) => (typeof part === 'string' ? Buffer.from(part, 'latin1') :
  Buffer.from(part))));
const table = [
  ...Array.from({ length: 256 }, (_, byte) => bytes_of([byte])),
  ...Array.from({ length: 256 }, (_, byte) => bytes_of('a', [byte], 'b')),
  ...encoded_listed.flatMap((encoded) => [encoded, bytes_of('a', encoded, 'b'), bytes_of(encoded, encoded)]),
  // Each byte string alone, beside ASCII on either side, twice, and before
  // a character: a sequence cut short meets what follows it.
  ...byte_strings.flatMap(({ bytes }) => [bytes, bytes_of('x', bytes), bytes_of(bytes, 'x'), bytes_of(bytes, bytes),
    bytes_of(bytes, [0xc3, 0xa9])]),
];

// Seeded, so that a failure comes back: xorshift32.
function random_below_of(seed) {
  let state = seed;
  return (limit) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) % limit;
  };
}

// Mostly bytes 0x80-0xFF and the lead and continuation bytes at the rule's
// bounds, with the listed characters whole or cut, line ends and ASCII.
const bound_bytes = [0xc0, 0xc1, 0xc2, 0xdf, 0xe0, 0xe1, 0xe2, 0xec, 0xed, 0xee, 0xef, 0xf0, 0xf1, 0xf3, 0xf4, 0xf5,
  0xf7, 0xf8, 0xfe, 0xff, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf];
const line_bytes = [0x00, 0x09, 0x0a, 0x0d, 0x0d, 0x1a, 0x1b, 0x7f];
function random_bytes(random_below) {
  const parts = [];
  for (let count = random_below(40); count > 0; count -= 1) {
    const pick = random_below(100);
    if (pick < 35) {
      parts.push([0x80 + random_below(0x80)]);
    } else if (pick < 60) {
      parts.push([bound_bytes[random_below(bound_bytes.length)]]);
    } else if (pick < 75) {
      const encoded = encoded_listed[random_below(encoded_listed.length)];
      parts.push(encoded.subarray(0, random_below(4) === 0 ? encoded.length - 1 : encoded.length));
    } else if (pick < 87) {
      parts.push([line_bytes[random_below(line_bytes.length)]]);
    } else {
      parts.push([0x20 + random_below(0x5f)]);
    }
  }
  return bytes_of(...parts);
}

// The lines as Pelagon reads a cheat file (CR LF ends one) or as the
// program's output is read (LF does), found a byte at a time.
function lines_of(bytes, line_end) {
  const lines = [];
  let line_start = 0;
  for (let at = 0; at + line_end.length <= bytes.length; at += 1) {
    if (line_end.every((byte, index) => bytes[at + index] === byte)) {
      lines.push(bytes.subarray(line_start, at));
      line_start = at + line_end.length;
      at = line_start - 1;
    }
  }
  lines.push(bytes.subarray(line_start));
  return lines;
}
const core_shown_lines = (bytes, line_end) => lines_of(bytes, line_end).map(core_shown).join('\n');

// Each input against the core, then the core against the reference; the
// first input that differs is named in hex.
function assert_shown_as_core(inputs) {
  for (const bytes of inputs) {
    const core = core_shown(bytes);
    assert.equal(shown_bytes(bytes), core, `the page's showing of ${hex_of(bytes)}`);
    assert.equal(core, reference_shown(bytes), `the core's showing of ${hex_of(bytes)}`);
    for (const line_end of [cr_lf, lf]) {
      assert.equal(shown_lines(bytes, line_end), core_shown_lines(bytes, line_end),
        `the lines of ${hex_of(bytes)}, split at ${hex_of(line_end)}`);
    }
  }
}

test('the table of cases: every byte, the characters at the rule\'s bounds, broken sequences, line ends', () => {
  assert_shown_as_core(table);
  // Lines by hand, so that the three cannot agree on a wrong rule (each byte
  // string's shown form is written out in the shared table, checked below).
  assert.equal(shown_lines(bytes_of('a\rb\r\n\nc\n'), cr_lf), 'a\\x0Db\n\\x0Ac\\x0A');
  assert.equal(shown_lines(bytes_of('Error\n\xff\n'), lf), 'Error\n\\xFF\n');
});

// The shared table against the engine's own Unicode, so that a wrong entry
// cannot pass for the rule: each code point's UTF-16 and UTF-8 as
// String.fromCodePoint and Buffer make them, escaped where Unicode's classes
// say; each byte string UTF-8 where a strict decoder takes it, and shown as
// written there, by the page and by the core.
test('the table the core\'s tests share, against the engine\'s Unicode and as shown', () => {
  assert.ok(code_points.length > 50 && byte_strings.length > 30, 'the shared table is there');
  for (const { code_point, utf16, bytes, shown_as } of code_points) {
    const name = `U+${code_point.toString(16).toUpperCase()}`;
    const character = String.fromCodePoint(code_point);
    assert.equal(String.fromCharCode(...utf16), character, `${name}'s UTF-16`);
    const surrogate = code_point >= 0xd800 && code_point <= 0xdfff;
    assert.equal(shown_as === 'surrogate', surrogate, `${name} is a surrogate`);
    if (!surrogate) {
      assert.deepEqual(bytes, Buffer.from(character), `${name}'s UTF-8`);
      assert.equal(shown_as === 'escaped', escaped_character.test(character), `${name} escaped`);
    }
  }
  for (const { bytes, shown, utf8 } of byte_strings) {
    let decoded = true;
    try {
      strict_decoder.decode(bytes);
    } catch {
      decoded = false;
    }
    assert.equal(utf8, decoded, `whether ${hex_of(bytes)} is UTF-8`);
    assert.equal(shown_bytes(bytes), shown, `the page's showing of ${hex_of(bytes)}`);
    assert.equal(core_shown(bytes), shown, `the core's showing of ${hex_of(bytes)}`);
  }
});

test('random byte strings, mostly of bytes 0x80-0xFF, from a seeded generator', () => {
  const random_below = random_below_of(0x5eed);
  const inputs = Array.from({ length: 4000 }, () => random_bytes(random_below));
  assert.ok(inputs.filter((bytes) => core_shown(bytes) !== bytes.toString('utf8')).length > 3000,
    'most inputs hold something escaped');
  assert_shown_as_core(inputs);
});

test('256 KiB at once, as the viewer shows it', () => {
  const random_below = random_below_of(0xb16);
  const parts = [];
  let size = 0;
  while (size < 256 << 10) {
    parts.push(random_bytes(random_below));
    size += parts.at(-1).length;
  }
  const bytes = Buffer.concat(parts).subarray(0, 256 << 10);
  assert.equal(shown_bytes(bytes), core_shown(bytes));
  assert.equal(shown_lines(bytes, cr_lf), core_shown_lines(bytes, cr_lf));
});

// Chunks cut inside a character and between CR and LF, a lone CR, text
// not UTF-8, and a file longer than the viewer shows, cut inside a character.
test('a cheat file\'s view: its lines split at CR LF in its bytes, each shown as the core shows it', async () => {
  const longest_view = 256 << 10;
  const line = bytes_of('Name=Pok', utf8_of(0xe9), 'mon \xff\x00 ', utf8_of(0x202e), '\r\r\n');
  const long = Buffer.concat([Buffer.alloc(longest_view - 1, 'x'), utf8_of(0xe9), bytes_of('\r\n')]);
  for (const bytes of [bytes_of('[0]\r\n', line, '0=Off\r\n\r\n'), bytes_of('\n\r\r\n\n'), long]) {
    const chunks = [bytes.subarray(0, 13), bytes.subarray(13, 18), bytes.subarray(18)];
    const view = await file_view({ name: 'S.dat', size: bytes.length }, new Blob(chunks));
    assert.equal(view.text, core_shown_lines(bytes.subarray(0, longest_view), [...cr_lf]), hex_of(bytes.subarray(0, 64)));
  }
  const { text } = await file_view({ name: 'S.dat', size: long.length }, new Blob([long]));
  assert.ok(text.endsWith('x\\xC3'), 'the view ends inside a character, as its bytes do');
});
