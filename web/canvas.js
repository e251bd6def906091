// Replays the game's canvas lists (runtime/web/canvas_list.h) onto 2D canvases.
//
// Pictures are the art's SVG pictures rendered at twice their size by the desktop renderer at build
// time (pictures/<name>.png); each is fetched the first time a list draws it. Until it has arrived a
// list leaves it out, and the screen counts as stale, to be drawn again once it is there. Texts are set
// in the font shipped with the art, laid out as on the desktop: wrapped to the box less a gutter of 2
// units, the first line's top at the gutter.
//
//   const painter = new CanvasPainter(screenCanvas, 'pictures/');
//   painter.replay(0, numbers, strings);         // 0: the screen; 1, 2: the overlap masks
//   await painter.settled();                     // every picture asked for has arrived
'use strict';

const kTextGutter = 2;
const kOpaqueAlpha = 32;  // a mask pixel counts as drawn above this alpha, as on the desktop
const kTextFont = 'OE Text';
// A blur or a smoothed scaling of part of a canvas reads pixels beyond that part: so much of a layer
// canvas beyond what a layer uses is cleared too, so that nothing an earlier, larger layer left there
// bleeds into the next one.
const kSampledBeyond = 64;

/** "#rrggbb" with an alpha, from 0xRRGGBB. */
function cssColour(rgb, alpha) {
  return `rgba(${(rgb >> 16) & 255},${(rgb >> 8) & 255},${rgb & 255},${alpha})`;
}

/** Grows a canvas to hold at least `width` x `height`, in steps, so that it is seldom given a new size. */
function atLeast(canvas, width, height) {
  const step = 64;
  if (canvas.width < width) canvas.width = Math.ceil(width / step) * step;
  if (canvas.height < height) canvas.height = Math.ceil(height / step) * step;
}

/** The Gaussian deviation that a box blur of `size` pixels run `passes` times spreads as. */
function deviationOf(size, passes) {
  return size <= 0 ? 0 : Math.sqrt(Math.max(1, passes) * (size * size) / 12);
}

class CanvasPainter {
  constructor(screen, pictureRoot) {
    this.screen = screen;
    this.pictureRoot = pictureRoot;
    this.pictures = new Map();  // name -> {image, ready, failed}
    this.pending = new Set();   // promises of pictures on their way
    this.stale = false;
    this.missedOnScreen = false;
    this.firstFrameMs = null;   // when the first frame with every picture in it was drawn (performance.now)
    this.masks = [null, this.makeCanvas(1, 1, true), this.makeCanvas(1, 1, true)];
    this.layers = [];           // spare canvases for filtered objects, by depth
    this.layersDone = new Map();  // key -> canvas of a filtered layer on the screen, as it came out
    this.layersBefore = new Set();  // the keys of the layers on the screen in the frame before
    this.layersNow = new Set();
    this.sprites = new Map();   // key -> canvas of one blurred sample
    this.measure = this.makeCanvas(1, 1).getContext('2d');
  }

  makeCanvas(width, height, readBack) {
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    if (readBack) c.getContext('2d', {willReadFrequently: true});
    return c;
  }

  /** The file of a picture name: below the art's pictures folder, as the art names it. */
  pictureUrl(name) {
    const below = name.replace(/^.*\/art\/pictures\//, '');
    return this.pictureRoot + below.replace(/\.svg$/, '.png');
  }

  /** The picture's image when it has arrived; otherwise starts fetching it and gives null. */
  picture(name) {
    let p = this.pictures.get(name);
    if (!p) {
      p = {image: new Image(), ready: false, failed: false};
      this.pictures.set(name, p);
      p.image.src = this.pictureUrl(name);
      // Decoded before it counts as arrived, so that no frame that draws it waits for its decoding.
      const arrived = p.image.decode().then(() => { p.ready = true; }, () => {
        p.failed = true;
        console.error(`picture: cannot load "${name}"`);
      }).then(() => {
        this.pending.delete(arrived);
        if (this.missedOnScreen) this.stale = true;
      });
      this.pending.add(arrived);
    }
    return p.ready ? p.image : null;
  }

  /** Resolves once every picture asked for so far has arrived or failed. */
  async settled() {
    while (this.pending.size) await Promise.all([...this.pending]);
  }

  takeStale() {
    const s = this.stale;
    this.stale = false;
    return s;
  }

  targetCanvas(target) { return target === 0 ? this.screen : this.masks[target]; }

  /** Replays a list onto `target`; on the screen, only within `area` (x, y, width, height, ...) when it
   * holds rectangles, leaving the rest of the screen as it is. */
  replay(target, nums, strings, area = []) {
    const canvas = this.targetCanvas(target);
    const ctx = canvas.getContext('2d');
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    this.onScreen = target === 0;
    this.area = this.onScreen && area.length ? area : null;
    if (this.area) {
      ctx.save();
      ctx.beginPath();
      for (let k = 0; k < area.length; k += 4) ctx.rect(area[k], area[k + 1], area[k + 2], area[k + 3]);
      ctx.clip();
      ctx.fillStyle = '#ffffff';
      for (let k = 0; k < area.length; k += 4) ctx.fillRect(area[k], area[k + 1], area[k + 2], area[k + 3]);
    } else if (this.onScreen) {
      ctx.fillStyle = '#ffffff';  // where nothing is drawn the frame is white
      ctx.fillRect(0, 0, canvas.width, canvas.height);
      // Only a whole frame forgets the pictures left out: one drawn in part may not have reached them.
      this.missedOnScreen = false;
    } else {
      ctx.clearRect(0, 0, canvas.width, canvas.height);
    }
    this.missedNow = false;
    this.layersNow = new Set();
    this.run(ctx, nums, strings, 0, 0, 0, 0);
    if (this.area) ctx.restore();
    this.area = null;
    if (this.onScreen) {
      // Layers kept stay while the screen shows them.
      for (const key of this.layersDone.keys()) if (!this.layersNow.has(key)) this.layersDone.delete(key);
      this.layersBefore = this.layersNow;
    }
    if (this.onScreen && !this.missedOnScreen && this.firstFrameMs === null) this.firstFrameMs = performance.now();
  }

  /** Whether the rectangle meets the area a frame is drawn in (always, when it is drawn whole). */
  meetsArea(x, y, width, height) {
    const a = this.area;
    if (!a) return true;
    for (let k = 0; k < a.length; k += 4) {
      if (x < a[k] + a[k + 2] && a[k] < x + width && y < a[k + 1] + a[k + 3] && a[k + 1] < y + height) return true;
    }
    return false;
  }

  /** Replays from `i` until the end or a LayerEnd onto `ctx`, whose top left stands at (ox, oy) of the
   * target; returns the index after what it ran. */
  run(ctx, n, s, i, ox, oy, depth) {
    while (i < n.length) {
      const op = n[i++];
      switch (op) {
        case 1: {  // picture
          const image = this.picture(s[n[i]]);
          if (image) {
            ctx.setTransform(n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5] - ox, n[i + 6] - oy);
            ctx.globalAlpha = n[i + 7];
            ctx.drawImage(image, n[i + 8], n[i + 9], n[i + 10], n[i + 11]);
          } else if (this.onScreen) {
            this.missedOnScreen = true;
            this.missedNow = true;
          } else if (!this.pictures.get(s[n[i]]).failed) {
            // An overlap test before the picture arrived counts its whole area as drawn.
            ctx.setTransform(n[i + 1], n[i + 2], n[i + 3], n[i + 4], n[i + 5] - ox, n[i + 6] - oy);
            ctx.globalAlpha = 1;
            ctx.fillStyle = '#000';
            ctx.fillRect(n[i + 8], n[i + 9], n[i + 10], n[i + 11]);
          }
          i += 12;
          break;
        }
        case 2:  // text
          this.drawText(ctx, s[n[i]], n, i + 1, ox, oy);
          i += 15;
          break;
        case 3:  // fill
          ctx.setTransform(n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4] - ox, n[i + 5] - oy);
          ctx.globalAlpha = Math.min(1, Math.max(0, n[i + 6]));
          ctx.fillStyle = cssColour(n[i + 11], 1);
          ctx.fillRect(n[i + 7], n[i + 8], n[i + 9], n[i + 10]);
          i += 12;
          break;
        case 4: {  // line
          ctx.setTransform(n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4] - ox, n[i + 5] - oy);
          ctx.globalAlpha = Math.min(1, Math.max(0, n[i + 6]));
          ctx.lineWidth = n[i + 7];
          ctx.strokeStyle = cssColour(n[i + 8], 1);
          ctx.lineCap = 'round';
          ctx.lineJoin = 'round';
          const count = n[i + 9];
          ctx.beginPath();
          ctx.moveTo(n[i + 10], n[i + 11]);
          for (let k = 1; k < count; ++k) ctx.lineTo(n[i + 10 + 2 * k], n[i + 11 + 2 * k]);
          ctx.stroke();
          i += 10 + 2 * count;
          break;
        }
        case 5:  // sprites
          i = this.drawSprites(ctx, n, s, i, ox, oy);
          break;
        case 6:  // clip
          ctx.save();
          ctx.setTransform(n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4] - ox, n[i + 5] - oy);
          ctx.beginPath();
          ctx.rect(n[i + 6], n[i + 7], n[i + 8], n[i + 9]);
          ctx.clip();
          i += 10;
          break;
        case 7:  // unclip
          ctx.restore();
          break;
        case 8: {  // layer
          const [x, y, width, height, count, key] = n.subarray(i, i + 6);
          const end = i + 6 + count + 1;  // the numbers of its LayerEnd
          const after = end + 4 + 8 * n[end + 3];
          const kept = depth === 0 && this.onScreen;
          if (kept) this.layersNow.add(key);
          if (depth === 0 && !this.meetsArea(x, y, width, height)) {
            i = after;
            break;
          }
          let done = kept ? this.layersDone.get(key) : undefined;
          if (done) {
            i = after;
          } else {
            const layer = this.layer(depth, width, height);
            const lctx = layer.getContext('2d');
            lctx.setTransform(1, 0, 0, 1, 0, 0);
            lctx.clearRect(0, 0, width + kSampledBeyond, height + kSampledBeyond);
            const missedBefore = this.missedNow;
            this.missedNow = false;
            i = this.run(lctx, n, s, i + 6, x, y, depth + 1);
            i = this.filterLayer(layer, n, i, width, height, depth);
            done = layer;
            // Filtering costs most of a frame: a layer drawn alike in the frame before is kept as it came
            // out, unless it misses a picture still on its way.
            if (kept && !this.missedNow && this.layersBefore.has(key)) {
              done = this.makeCanvas(width, height);
              done.getContext('2d').drawImage(layer, 0, 0, width, height, 0, 0, width, height);
              this.layersDone.set(key, done);
            }
            this.missedNow = this.missedNow || missedBefore;
          }
          ctx.save();
          ctx.setTransform(1, 0, 0, 1, 0, 0);
          ctx.globalAlpha = n[end];
          ctx.drawImage(done, 0, 0, width, height, x - ox, y - oy, width, height);
          ctx.restore();
          break;
        }
        case 9:  // layer end: the caller reads its numbers
          return i;
        default:
          throw new Error(`canvas list: unknown operation ${op} at ${i - 1}`);
      }
    }
    return i;
  }

  /** A layer canvas and its scratch for a depth of filtered objects, at least `width` x `height`: a layer
   * uses the top left of its canvas, which only grows, as a new size costs a new backing store. */
  layer(depth, width, height) {
    while (this.layers.length <= depth) this.layers.push([this.makeCanvas(1, 1), this.makeCanvas(1, 1)]);
    for (const c of this.layers[depth]) atLeast(c, width, height);
    return this.layers[depth][0];
  }

  /** Filters the layer in place; returns the index after its numbers. */
  filterLayer(layer, n, i, width, height, depth) {
    const ppuX = n[i + 1], ppuY = n[i + 2], count = n[i + 3];
    i += 4;
    const scratch = this.layers[depth][1];
    const sctx = scratch.getContext('2d');
    const lctx = layer.getContext('2d');
    for (let f = 0; f < count; ++f, i += 8) {
      const [kind, colour, fAlpha, blurX, blurY, strength, passes, inner] = n.subarray(i, i + 8);
      const sigma = deviationOf(Math.max(blurX * ppuX, blurY * ppuY), passes);
      sctx.setTransform(1, 0, 0, 1, 0, 0);
      sctx.globalAlpha = 1;
      sctx.globalCompositeOperation = 'source-over';
      sctx.clearRect(0, 0, width + kSampledBeyond, height + kSampledBeyond);
      if (kind === 1) {  // blur
        sctx.filter = `blur(${sigma}px)`;
        sctx.drawImage(layer, 0, 0, width, height, 0, 0, width, height);
        sctx.filter = 'none';
        lctx.globalCompositeOperation = 'copy';
        lctx.setTransform(1, 0, 0, 1, 0, 0);
        lctx.drawImage(scratch, 0, 0, width, height, 0, 0, width, height);
        lctx.globalCompositeOperation = 'source-over';
        continue;
      }
      // A glow: the shape's alpha (or, inside, its inverse) blurred and coloured.
      if (inner) {
        sctx.fillStyle = '#000';
        sctx.fillRect(0, 0, width, height);
        sctx.globalCompositeOperation = 'destination-out';
        sctx.drawImage(layer, 0, 0, width, height, 0, 0, width, height);
        sctx.globalCompositeOperation = 'source-over';
      } else {
        sctx.drawImage(layer, 0, 0, width, height, 0, 0, width, height);
      }
      const glow = this.blurredColour(scratch, sigma, colour, fAlpha, width, height);
      lctx.setTransform(1, 0, 0, 1, 0, 0);
      lctx.globalCompositeOperation = inner ? 'source-atop' : 'destination-over';
      const times = Math.max(0, strength);
      for (let k = 0; k < Math.ceil(times); ++k) {
        lctx.globalAlpha = Math.min(1, times - k);
        lctx.drawImage(glow.canvas, 0, 0, glow.width, glow.height, 0, 0, width, height);
      }
      lctx.globalAlpha = 1;
      lctx.globalCompositeOperation = 'source-over';
    }
    return i;
  }

  /** `source` blurred by `sigma`, in one colour with its alpha: a canvas and the part of it that holds the
   * result. A wide blur is made at a fraction of the size, as fine as what it blurs away needs. */
  blurredColour(source, sigma, colour, alpha, width, height) {
    if (!this.glowCanvas) this.glowCanvas = this.makeCanvas(1, 1);
    const g = this.glowCanvas;
    const shrink = sigma >= 2 ? Math.min(16, Math.round(sigma / 1.5)) : 1;
    const w = Math.ceil(width / shrink), h = Math.ceil(height / shrink);
    atLeast(g, w, h);
    const gctx = g.getContext('2d');
    gctx.globalCompositeOperation = 'copy';
    gctx.imageSmoothingQuality = 'high';
    gctx.filter = sigma > 0 ? `blur(${sigma / shrink}px)` : 'none';
    gctx.drawImage(source, 0, 0, width, height, 0, 0, width / shrink, height / shrink);
    gctx.filter = 'none';
    gctx.globalCompositeOperation = 'source-in';
    gctx.fillStyle = cssColour(colour, alpha);
    gctx.fillRect(0, 0, w, h);
    gctx.globalCompositeOperation = 'source-over';
    return {canvas: g, width: width / shrink, height: height / shrink};
  }

  font(size, bold) { return `${bold ? 'bold ' : ''}${size}px "${kTextFont}"`; }

  /** The lines of `text` set in a box `width` units wide: wrapped at spaces, or anywhere in a long word. */
  lines(ctx, text, width) {
    const out = [];
    for (const paragraph of text.split(/\r\n|\r|\n|\u2028|\u2029/)) {
      let line = '';
      for (const word of paragraph.split(/(?<= )/)) {
        const tried = line + word;
        if (line === '' || ctx.measureText(tried.trimEnd()).width <= width) {
          line = tried;
        } else {
          out.push(line.trimEnd());
          line = word;
        }
        while (ctx.measureText(line.trimEnd()).width > width && line.length > 1) {
          let cut = line.length - 1;
          while (cut > 1 && ctx.measureText(line.slice(0, cut)).width > width) --cut;
          out.push(line.slice(0, cut));
          line = line.slice(cut);
        }
      }
      out.push(line.trimEnd());
    }
    return out;
  }

  drawText(ctx, text, n, i, ox, oy) {
    const [a, b, c, d, e, f, alpha, width, height, size, colour, bold, align, caret] = n.subarray(i, i + 14);
    const box = Math.max(1, width - 2 * kTextGutter);
    ctx.save();
    ctx.setTransform(a, b, c, d, e - ox, f - oy);
    ctx.beginPath();
    ctx.rect(0, 0, width, height);  // a text stays within its box, as on the desktop
    ctx.clip();
    ctx.globalAlpha = alpha;
    ctx.font = this.font(Math.max(1, size), bold);
    ctx.fillStyle = cssColour(colour, 1);
    ctx.textBaseline = 'alphabetic';
    const metrics = ctx.measureText('Hg');
    const ascent = metrics.fontBoundingBoxAscent, lineHeight = ascent + metrics.fontBoundingBoxDescent;
    const lines = this.lines(ctx, text, box);
    let lastEnd = kTextGutter;
    lines.forEach((line, k) => {
      const w = ctx.measureText(line).width;
      const x = kTextGutter + (align === 1 ? (box - w) / 2 : align === 2 ? box - w : 0);
      ctx.fillText(line, x, kTextGutter + k * lineHeight + ascent);
      lastEnd = x + w;
    });
    if (caret) {
      const top = kTextGutter + (lines.length - 1) * lineHeight;
      ctx.fillRect(Math.min(lastEnd, width - 1), top, 1, lineHeight);
    }
    ctx.restore();
  }

  /** Draws every copy of a batch's sample; returns the index after its numbers. */
  drawSprites(ctx, n, s, i, ox, oy) {
    const [a, b, c, d, e, f, alpha, kind] = n.subarray(i, i + 8);
    const scale = n[i + 13], blur = n[i + 14], passes = n[i + 15], shiftX = n[i + 16], shiftY = n[i + 17];
    const count = n[i + 18];
    const k = Math.hypot(a, b);
    const sample = this.spriteSample(kind, n, s, i + 8, scale, blur, passes, k);
    if (!sample && this.onScreen) {
      this.missedOnScreen = true;
      this.missedNow = true;
    }
    if (sample) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalAlpha = alpha;
      for (let p = 0; p < count; ++p) {
        const x = n[i + 19 + 2 * p] + shiftX, y = n[i + 20 + 2 * p] + shiftY;
        const tx = a * x + c * y + e - ox, ty = b * x + d * y + f - oy;
        ctx.drawImage(sample.canvas, Math.round(tx - sample.originX), Math.round(ty - sample.originY));
      }
    }
    return i + 19 + 2 * count;
  }

  /** One copy of a batch's sample at `k` target pixels per unit, blurred, with its origin in it. */
  spriteSample(kind, n, s, i, scale, blur, passes, k) {
    const name = kind === 1 ? s[n[i]] : '';
    const key = [kind, name, n[i], n[i + 1], n[i + 2], n[i + 3], n[i + 4], scale, blur, passes, k].join(' ');
    const cached = this.sprites.get(key);
    if (cached) return cached;
    const sigma = deviationOf(blur * k, passes);
    const reach = Math.ceil(3 * sigma) + 1;
    let w, h, ox, oy, image = null;
    if (kind === 0) {
      const r = n[i] * scale * k;
      w = h = 2 * r;
      ox = oy = r;
    } else {
      image = this.picture(name);
      if (!image) return null;
      w = n[i + 1] * scale * k;
      h = n[i + 2] * scale * k;
      ox = n[i + 3] * scale * k;
      oy = n[i + 4] * scale * k;
    }
    const canvas = this.makeCanvas(Math.ceil(w + 2 * reach), Math.ceil(h + 2 * reach));
    const sctx = canvas.getContext('2d');
    if (sigma > 0) sctx.filter = `blur(${sigma}px)`;
    if (kind === 0) {
      sctx.fillStyle = cssColour(n[i + 1], 1);
      sctx.beginPath();
      sctx.arc(reach + ox, reach + oy, w / 2, 0, 2 * Math.PI);
      sctx.fill();
    } else {
      sctx.drawImage(image, reach, reach, w, h);
    }
    const sample = {canvas, originX: reach + ox, originY: reach + oy};
    this.sprites.set(key, sample);
    return sample;
  }

  /** Whether masks 1 and 2 hold opaque pixels in the same place within `width` x `height`. */
  masksOverlap(width, height) {
    if (width <= 0 || height <= 0) return false;
    const pa = this.masks[1].getContext('2d').getImageData(0, 0, width, height).data;
    const pb = this.masks[2].getContext('2d').getImageData(0, 0, width, height).data;
    for (let p = 3; p < pa.length; p += 4) if (pa[p] > kOpaqueAlpha && pb[p] > kOpaqueAlpha) return true;
    return false;
  }

  /** Sizes the two masks for an overlap test. */
  sizeMasks(width, height) {
    for (const m of [this.masks[1], this.masks[2]]) {
      if (m.width < width || m.height < height) {
        m.width = Math.max(m.width, width);
        m.height = Math.max(m.height, height);
      }
    }
  }
}
