// The native program's screenshots read back: palette PNGs (8 bits per
// pixel there, any depth here) as RGB bytes, for the browser test to compare
// with a canvas.
import fs from "node:fs";
import zlib from "node:zlib";

function paeth(a, b, c) {
  const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// RGB bytes, row by row, of a palette PNG.
export function readPalettePng(file) {
  const data = fs.readFileSync(file);
  let width = 0, height = 0, depth = 0, palette = null;
  const compressed = [];
  for (let at = 8; at < data.length;) {
    const length = data.readUInt32BE(at);
    const type = data.toString("latin1", at + 4, at + 8);
    const body = data.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      [width, height, depth] = [body.readUInt32BE(0), body.readUInt32BE(4), body[8]];
      if (body[9] !== 3) throw new Error(`${file}: not a palette PNG`);
    } else if (type === "PLTE") {
      palette = body;
    } else if (type === "IDAT") {
      compressed.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(compressed));
  const stride = Math.ceil((width * depth) / 8);
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i += 1) {
      const left = i > 0 ? line[i - 1] : 0, up = previous[i], corner = i > 0 ? previous[i - 1] : 0;
      const guess = [0, left, up, (left + up) >> 1, paeth(left, up, corner)][filter];
      line[i] = (line[i] + guess) & 0xff;
    }
    for (let x = 0; x < width; x += 1) {
      const bit = x * depth;
      const index = (line[bit >> 3] >> (8 - depth - (bit & 7))) & ((1 << depth) - 1);
      palette.copy(rgb, (y * width + x) * 3, index * 3, index * 3 + 3);
    }
    previous = line;
  }
  return { width, height, rgb };
}
