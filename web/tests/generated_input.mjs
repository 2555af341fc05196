import fs from 'node:fs';
import path from 'node:path';

// A deterministic cheat file of about `size` bytes, given as pieces of text:
// a separator before every `cheats_per_section` cheats (one section with
// Infinity), one to eight actions to a run script.
export function* generated_cheats(size, cheats_per_section) {
  let seed = 2026;
  const random = (limit) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % limit;
  };
  const head = '<?xml version="1.0"?>\n<mamecheat version="1">\n';
  yield head;
  let length = head.length;
  for (let cheat = 0; length < size; cheat += 1) {
    let text = cheat % cheats_per_section === 0 ? `\t<cheat desc="-= Game ${cheat / cheats_per_section + 1} =-"/>\n` : '';
    text += `\t\t<cheat desc="Cheat ${cheat} with a description">\n\t\t\t<script state="run">\n`;
    for (let action = random(8); action >= 0; action -= 1) {
      const address = random(0x1000000).toString(16).toUpperCase().padStart(6, '0');
      text += `\t\t\t\t<action>cpu0=pb@${address}=${random(256).toString(16).padStart(2, '0')}</action>\n`;
    }
    text += '\t\t\t</script>\n\t\t</cheat>\n';
    yield text;
    length += text.length;
  }
  yield '</mamecheat>\n';
}

// A file of about `bytes` in one section, in `folder`: made once and kept.
export function one_section_input(folder, bytes) {
  const file = path.join(folder, `one-section-${bytes}.xml`);
  if (fs.existsSync(file)) {
    return file;
  }
  const out = fs.openSync(file, 'w');
  let pieces = [];
  let pending = 0;
  for (const piece of generated_cheats(bytes, Infinity)) {
    pieces.push(piece);
    pending += piece.length;
    if (pending > 1 << 20) {
      fs.writeSync(out, pieces.join(''));
      pieces = [];
      pending = 0;
    }
  }
  fs.writeSync(out, pieces.join(''));
  fs.closeSync(out);
  return file;
}
