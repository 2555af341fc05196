// The page shows bytes as the core does: web/shown_bytes.js against the
// core's own showing, through the module's export, and both against a
// plain reading of the rule (a strict decoder's characters and Unicode's
// own classes), on a table of cases and on random byte strings of a seeded
// generator. Then the page's view of a cheat file, split at CR LF in
// bytes.
//
//   node shown_bytes_test.mjs WEB_BUILD_FOLDER
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import { create_web_converter } from '../platform_feed.js';
import { file_view } from '../result_view.js';
import { cr_lf, lf, shown_bytes, shown_lines } from '../shown_bytes.js';

const [web_folder] = process.argv.slice(2);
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

// The code points the rule names, their neighbours and the planes' last two.
const listed_code_points = [0x00, 0x09, 0x0a, 0x0d, 0x1a, 0x1f, 0x20, 0x7e, 0x7f, 0x80, 0x85, 0x9f, 0xa0, 0xe9, 0x7ff,
  0x800, 0xd7ff, 0xe000, 0x2027, 0x2028, 0x2029, 0x202a, 0x202e, 0x202f, 0x2065, 0x2066, 0x2069, 0x206a, 0xfdcf,
  0xfdd0, 0xfdef, 0xfdf0, 0xfefe, 0xfeff, 0xff00, 0xfffc, 0xfffd, 0xfffe, 0xffff, 0x10000, 0x1f3ae,
  ...Array.from({ length: 16 }, (_, plane) => (plane + 1) * 0x10000).flatMap((next) => [next - 3, next - 2, next - 1]),
  0x10fffd, 0x10fffe, 0x10ffff];
const utf8_of = (code_point) => Buffer.from(String.fromCodePoint(code_point));
const encoded_listed = listed_code_points.map(utf8_of);

const bytes_of = (...parts) => Buffer.concat(parts.map((part) => (typeof part === 'string' ? Buffer.from(part, 'latin1') :
  Buffer.from(part))));
const table = [
  bytes_of(''),
  ...Array.from({ length: 256 }, (_, byte) => bytes_of([byte])),
  ...Array.from({ length: 256 }, (_, byte) => bytes_of('a', [byte], 'b')),
  ...encoded_listed.flatMap((encoded) => [encoded, bytes_of('a', encoded, 'b'), bytes_of(encoded, encoded)]),
  // Cut short, at the end and before ASCII; a lead alone; continuations alone.
  ...[[0xc3], [0xe2], [0xe2, 0x80], [0xf0], [0xf0, 0x9f], [0xf0, 0x9f, 0x8e], [0xef, 0xbb]].flatMap((cut) =>
    [bytes_of('x', cut), bytes_of(cut, 'x'), bytes_of(cut, cut), bytes_of(cut, [0xc3, 0xa9])]),
  bytes_of([0x80]), bytes_of([0xbf, 0x80, 0x80]), bytes_of([0xc3, 0xa9, 0xa9]),
  // Overlong forms, the C0 and C1 leads among them.
  bytes_of([0xc0, 0x80]), bytes_of([0xc0, 0xaf]), bytes_of([0xc1, 0xbf]), bytes_of([0xe0, 0x80, 0x80]),
  bytes_of([0xe0, 0x9f, 0xbf]), bytes_of([0xf0, 0x80, 0x80, 0x80]), bytes_of([0xf0, 0x8f, 0xbf, 0xbf]),
  // Surrogates, and their neighbours that are characters.
  bytes_of([0xed, 0xa0, 0x80]), bytes_of([0xed, 0xbf, 0xbf]), bytes_of([0xed, 0xa0, 0xbd, 0xed, 0xb2, 0xa9]),
  bytes_of([0xed, 0x9f, 0xbf]), bytes_of([0xee, 0x80, 0x80]),
  // Above U+10FFFF, and leads no character has.
  bytes_of([0xf4, 0x90, 0x80, 0x80]), bytes_of([0xf4, 0xbf, 0xbf, 0xbf]), bytes_of([0xf5, 0x80, 0x80, 0x80]),
  bytes_of([0xf7, 0xbf, 0xbf, 0xbf]), bytes_of([0xf8, 0x88, 0x80, 0x80, 0x80]), bytes_of([0xfc, 0x84, 0x80, 0x80, 0x80, 0x80]),
  bytes_of([0xfe, 0xff]), bytes_of([0xff, 0xfe]),
  // Line ends, NUL, and text of other character sets.
  bytes_of('a\r\nb'), bytes_of('a\rb'), bytes_of('a\nb'), bytes_of('\r\n\r\n'), bytes_of('\n\r'), bytes_of('a\0b\0'),
  bytes_of('<cheat desc="Caf\xe9 \x93quoted\x94">\r\n'), bytes_of([0xef, 0xbb, 0xbf], '<cheat desc="-= S =-"/>'),
  bytes_of('<cheat desc="Pok\u00c3\u00a9mon \u00e2\u0080\u00ae reversed">'),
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
  // A few by hand, so that the three cannot agree on a wrong rule.
  assert.equal(shown_bytes(bytes_of('Caf\xe9\r\n')), 'Caf\\xE9\\x0D\\x0A');
  assert.equal(shown_bytes(bytes_of([0xe2, 0x80, 0xae], 'x\u00c3\u00a9', [0xf0, 0x9f, 0x8e, 0xae, 0xed, 0xa0, 0x80])),
    '\\xE2\\x80\\xAEx\u00e9\u{1f3ae}\\xED\\xA0\\x80');
  assert.equal(shown_lines(bytes_of('a\rb\r\n\nc\n'), cr_lf), 'a\\x0Db\n\\x0Ac\\x0A');
  assert.equal(shown_lines(bytes_of('Error\n\xff\n'), lf), 'Error\n\\xFF\n');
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
