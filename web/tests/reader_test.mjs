// The worker's file reader against made-up files: a stream that takes our
// buffer and fills it in pieces, one that takes none, one whose read never
// settles partway, one that fails. Every byte must come once, in order,
// however the reads were cut; each slice is copied as it comes, because the
// reader writes the next one into the same buffer.
//
//   node reader_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import { open_file_reader } from '../reader.js';

// Every byte value, CR LF and NUL among them, in an order that repeats only
// every 251 bytes, so that a slice out of place shows.
const content = Uint8Array.from({ length: (9 << 20) + 12345 }, (_, index) => (index * 7 + (index / 251 | 0)) & 0xff);

// A file whose stream gives `piece` bytes a read; it takes our buffer
// unless `byob` is false, gives nothing more from `stall_at` on, and fails
// at `fail_at` as an unreadable file does.
function made_up_file(bytes, { piece = 100000, byob = true, stall_at = Infinity, fail_at = Infinity } = {}) {
  const blob = new Blob([bytes]);
  const stream = () => {
    let at = 0;
    const next_piece = (room) => {
      if (at >= fail_at) {
        throw new DOMException('the file was moved', 'NotReadableError');
      }
      const count = Math.min(piece, room, bytes.length - at);
      at += count;
      return bytes.subarray(at - count, at);
    };
    if (!byob) {
      return new ReadableStream({
        pull(controller) {
          if (at >= bytes.length) {
            controller.close();
            return;
          }
          controller.enqueue(next_piece(Infinity).slice());
        },
      });
    }
    return new ReadableStream({
      type: 'bytes',
      pull(controller) {
        if (at >= stall_at) {
          return new Promise(() => {});
        }
        const request = controller.byobRequest;
        const given = next_piece(request.view.length);
        request.view.set(given);
        request.respond(given.length);
        return undefined;
      },
    });
  };
  return { size: bytes.length, stream, slice: (start) => blob.slice(start) };
}

async function read_all(file, stall_ms) {
  const reader = open_file_reader(file, stall_ms);
  const slices = [];
  for (let slice = await reader.next(); slice !== null; slice = await reader.next()) {
    slices.push(slice.slice());
  }
  reader.cancel();
  const whole = new Uint8Array(slices.reduce((sum, slice) => sum + slice.length, 0));
  let at = 0;
  for (const slice of slices) {
    whole.set(slice, at);
    at += slice.length;
  }
  return { whole, slices };
}

const cases = [
  { name: 'into our buffer, in pieces that cross its end', options: { piece: 3 << 20 } },
  { name: 'into our buffer, in small pieces', options: { piece: 65537 } },
  { name: 'a stream that takes no buffer of ours', options: { byob: false, piece: 1 << 20 } },
  { name: 'a read that never settles, 5 MB in', options: { piece: 1000003, stall_at: 5 << 20 } },
  { name: 'a read that never settles before the first byte', options: { stall_at: 0 } },
];
for (const { name, options } of cases) {
  test(`every byte once and in order: ${name}`, async () => {
    const { whole, slices } = await read_all(made_up_file(content, options), 50);
    assert.equal(whole.length, content.length);
    assert.ok(Buffer.from(whole).equals(Buffer.from(content)), 'the same bytes');
    assert.ok(slices.every((slice) => slice.length > 0), 'no slice empty');
  });
}

test('an empty file gives no slice', async () => {
  const { whole, slices } = await read_all(made_up_file(new Uint8Array(0)), 50);
  assert.deepEqual([whole.length, slices.length], [0, 0]);
});

test('a file that cannot be read fails as the browser says, at once or partway', async () => {
  for (const fail_at of [0, 2 << 20]) {
    await assert.rejects(read_all(made_up_file(content, { fail_at }), 50), { name: 'NotReadableError' });
  }
});
