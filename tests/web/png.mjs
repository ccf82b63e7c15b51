// Reads the pixels of an 8-bit, non-interlaced PNG (as browsers write screenshots), so the
// tests can check what the page drew.
import { inflateSync } from "node:zlib";

const kChannels = { 2: 3, 6: 4 };  // colour type -> bytes per pixel: RGB, RGBA

function paeth(a, b, c) {
  const p = a + b - c;
  const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Undoes the per-row filters in place.
function unfilter(raw, width, height, bpp) {
  const stride = width * bpp;
  const out = new Uint8Array(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const row = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const at = y * stride;
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? out[at + i - bpp] : 0;
      const b = y > 0 ? out[at - stride + i] : 0;
      const c = i >= bpp && y > 0 ? out[at - stride + i - bpp] : 0;
      const predictor = [0, a, b, (a + b) >> 1, paeth(a, b, c)][filter];
      out[at + i] = (row[i] + predictor) & 255;
    }
  }
  return out;
}

// {width, height, pixel(x, y) -> [r, g, b], alpha(x, y) -> 0..255 (255 without alpha)}
export function decodePng(buffer) {
  let pos = 8, width = 0, height = 0, bpp = 0;
  const data = [];
  while (pos < buffer.length) {
    const length = buffer.readUInt32BE(pos);
    const type = buffer.toString("ascii", pos + 4, pos + 8);
    const chunk = buffer.subarray(pos + 8, pos + 8 + length);
    if (type === "IHDR") {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      if (chunk[8] !== 8 || chunk[12] !== 0 || !kChannels[chunk[9]]) throw new Error("unsupported PNG form");
      bpp = kChannels[chunk[9]];
    } else if (type === "IDAT") {
      data.push(chunk);
    }
    pos += 12 + length;
  }
  const pixels = unfilter(inflateSync(Buffer.concat(data)), width, height, bpp);
  return {
    width,
    height,
    pixel: (x, y) => Array.from(pixels.subarray((y * width + x) * bpp, (y * width + x) * bpp + 3)),
    alpha: (x, y) => (bpp === 4 ? pixels[(y * width + x) * bpp + 3] : 255),
  };
}
