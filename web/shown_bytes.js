// Bytes shown to a person by the rule the core shows a line's bytes by
// (src/views/shown_bytes.h), so that the page shows what the command line
// shows: UTF-8 characters as they are, except these, each of whose bytes
// is shown as \xNN: control characters (C0, DEL and C1); U+2028 and
// U+2029, the bidirectional embeddings, overrides and isolates, U+FEFF and
// the noncharacters; and each byte of what is not UTF-8. The bytes are
// read as they are: decoded first, a byte 0xFF would be U+FFFD here and
// \xFF there.

// The shown text is built as UTF-16 code units and decoded once: a
// decoder call or a string joined for each short run cost twice the time.
const utf16_decoder = new TextDecoder('utf-16le', { ignoreBOM: true });
const hex_digits = Uint16Array.from('0123456789ABCDEF', (digit) => digit.charCodeAt(0));
const backslash = 0x5c;
const letter_x = 0x78;

// The code point of the UTF-8 character that begins at `at` and ends
// before `end`, or -1 when none does, as the core reads UTF-8
// (src/common/utf8.h): no overlong form, no surrogate, nothing above
// U+10FFFF.
function code_point_at(bytes, at, end) {
  const lead = bytes[at];
  if (lead < 0x80) {
    return lead;
  }
  let follow = 0;
  // The bounds of the first continuation byte.
  let low = 0x80;
  let high = 0xbf;
  if (lead >= 0xc2 && lead <= 0xdf) {
    follow = 1;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    follow = 2;
    low = lead === 0xe0 ? 0xa0 : 0x80;
    high = lead === 0xed ? 0x9f : 0xbf;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    follow = 3;
    low = lead === 0xf0 ? 0x90 : 0x80;
    high = lead === 0xf4 ? 0x8f : 0xbf;
  } else {
    return -1;
  }
  if (at + follow >= end) {
    return -1;
  }
  let code_point = lead & (0x7f >> (follow + 1));
  for (let next = 1; next <= follow; next += 1) {
    const continuation = bytes[at + next];
    if (continuation < (next === 1 ? low : 0x80) || continuation > (next === 1 ? high : 0xbf)) {
      return -1;
    }
    code_point = (code_point << 6) | (continuation & 0x3f);
  }
  return code_point;
}

// No overlong form is read, so a code point has one length.
const utf8_length = (code_point) => (code_point < 0x80 ? 1 : code_point < 0x800 ? 2 : code_point < 0x10000 ? 3 : 4);

const is_control = (code_point) => code_point < 0x20 || (code_point >= 0x7f && code_point < 0xa0);

// Editors and terminals end a line at these, reorder or hide what follows
// them, or show each their own way (the noncharacters).
function breaks_or_disguises_line(code_point) {
  const line_or_paragraph_end = code_point === 0x2028 || code_point === 0x2029;
  const bidirectional_format = (code_point >= 0x202a && code_point <= 0x202e) ||
    (code_point >= 0x2066 && code_point <= 0x2069);
  const noncharacter = (code_point >= 0xfdd0 && code_point <= 0xfdef) || (code_point & 0xfffe) === 0xfffe;
  return line_or_paragraph_end || bidirectional_format || noncharacter || code_point === 0xfeff;
}

// Writes the units of `bytes` from `at` to `end` as shown into `units`
// from `length`; answers the length after them.
function write_shown(units, length, bytes, at, end) {
  while (at < end) {
    const byte = bytes[at];
    if (byte >= 0x20 && byte < 0x7f) {
      units[length] = byte;
      length += 1;
      at += 1;
      continue;
    }
    const code_point = code_point_at(bytes, at, end);
    if (code_point >= 0 && !is_control(code_point) && !breaks_or_disguises_line(code_point)) {
      if (code_point < 0x10000) {
        units[length] = code_point;
        length += 1;
      } else {
        units[length] = 0xd800 + ((code_point - 0x10000) >> 10);
        units[length + 1] = 0xdc00 + (code_point & 0x3ff);
        length += 2;
      }
      at += utf8_length(code_point);
      continue;
    }
    const escaped_end = at + (code_point >= 0 ? utf8_length(code_point) : 1);
    for (; at < escaped_end; at += 1) {
      units[length] = backslash;
      units[length + 1] = letter_x;
      units[length + 2] = hex_digits[bytes[at] >> 4];
      units[length + 3] = hex_digits[bytes[at] & 15];
      length += 4;
    }
  }
  return length;
}

// An escape, the longest a byte can become, is four code units.
const units_for = (bytes) => new Uint16Array(bytes.length * 4);

// `bytes` (a Uint8Array) as a person is shown them.
export function shown_bytes(bytes) {
  const units = units_for(bytes);
  return utf16_decoder.decode(units.subarray(0, write_shown(units, 0, bytes, 0, bytes.length)));
}

// What ends a line: in a cheat file as Pelagon reads it, CR LF (a CR that
// no LF follows stays in its line); in what the program printed, LF.
export const cr_lf = Uint8Array.of(0x0d, 0x0a);
export const lf = Uint8Array.of(0x0a);

// `bytes` cut at each `line_end` (either ends in LF), each line shown,
// joined by LF.
export function shown_lines(bytes, line_end) {
  const units = units_for(bytes);
  let length = 0;
  let line_start = 0;
  for (let at = bytes.indexOf(0x0a); at >= 0; at = bytes.indexOf(0x0a, at + 1)) {
    const end = at + 1 - line_end.length;
    if (end >= line_start && (line_end.length === 1 || bytes[end] === line_end[0])) {
      length = write_shown(units, length, bytes, line_start, end);
      units[length] = 0x0a;
      length += 1;
      line_start = at + 1;
    }
  }
  length = write_shown(units, length, bytes, line_start, bytes.length);
  return utf16_decoder.decode(units.subarray(0, length));
}
