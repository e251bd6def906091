// The browser build played in headless Chromium:
//  - the recorded whole-game walk through the page's driver (window.oe.drive), its raw presses and
//    drags sent as touch events, to the end screen; where the walk sends a phone to the background
//    the page is really hidden behind another one and shown again; where it restarts, the page is
//    reloaded; and once in the middle, with no going home first, a reload continues with the state
//    the game had (what a hidden page holds is saved: the copy in the browser's storage is the save);
//  - screenshots of the title, a room, a close-up, the strip and a puzzle at 800x480 against the
//    desktop build's, within kMaxDifferentShare of pixels differing by more than kChannelTolerance;
//  - along the walk, the screen as the page drew it, frame by frame and only where something changed,
//    with the filtered layers it kept, shows what the whole frame drawn afresh shows;
//  - the record the page keeps reads in the desktop build as the same record;
//  - the page loads and starts again with the network cut after its first visit;
//  - a phone held upright shows the card asking to turn it, not a squashed stage.
//
//   node tests/web/browser_test.js SITE_DIR DESKTOP_BINARY [OUT_DIR]
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const {serve} = require('./serve');

const [siteDir, desktopBinary, outArg] = process.argv.slice(2);
const outDir = outArg || fs.mkdtempSync(path.join(os.tmpdir(), 'oe-web-'));
fs.mkdirSync(outDir, {recursive: true});
const walkFile = path.join(__dirname, '..', 'fixtures', 'walks', 'whole_game.txt');
const kChromium = process.env.OE_CHROMIUM || '/usr/bin/chromium';

// Pictures are smoothed and text anti-aliased a little differently by the two renderers, and the title's
// snow falls at random: a pixel counts as different beyond kChannelTolerance levels in a channel; at most
// kMaxDifferentShare of them may differ, and in no square of kBlockSide pixels more than kMaxBlockShare,
// so that a picture missing or moved fails even where it is small.
const kChannelTolerance = 64;
const kMaxDifferentShare = 0.04;
const kBlockSide = 32;
const kMaxBlockShare = 0.5;

/** Where the screenshots are taken: before running the walk's line of that number. */
const kShots = [['title', 10], ['room', 13], ['closeup', 16], ['strip', 33], ['puzzle', 300]];
/** Every this many lines of the walk, the screen drawn in parts is compared with the whole frame. */
const kPartsEvery = 30;
/** The line of the walk before which the page is reloaded without going home first. */
const kReloadAt = 1000;

// Fields that belong to one run of the application, not to the save (as the desktop's walk test has them).
const kRunOnly = new Set(['yes_Clicked', 'no_Clicked', 'screenDismiss', 'Hint_clicked', 'monopen', 'monVal',
  'gametimePause', 'timedeactive', 'adStatus', 'ef_mut', 'zm', 'ans', 'min', 'sec', 'smartVis1', 'smartVis2',
  'hasWifi', 'bgSndObj', 'subSoundObj', 'gametimeStart', 'once']);
const kResume = ['settle 20000', 'wait 6000', 'ads close', 'tap loadbtn', 'settle'];

const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
  return ok;
}

class GamePage {
  constructor(browser, url) {
    this.browser = browser;
    this.url = url;
  }

  async open() {
    this.page = await this.browser.newPage();
    this.page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    this.page.on('console', (m) => { if (m.type() === 'error') console.log(`page: ${m.text()}`); });
    await this.page.setViewport({width: 800, height: 480, hasTouch: true});
    await this.page.goto(this.url);
  }

  async drive(line) { return this.page.evaluate((l) => window.oe.drive(l), line); }

  async reload() { await this.page.reload(); }

  async touch(kind, x, y) {
    const t = this.page.touchscreen;
    if (kind === 'press') await t.touchStart(x, y);
    else if (kind === 'move') await t.touchMove(x, y);
    else await t.touchEnd();
  }

  /** Hides the page behind another one for `ms` of the game's time, then brings it back. */
  async background(ms) {
    const before = await this.storedRecord();
    const other = await this.browser.newPage();
    await other.bringToFront();
    const hidden = (await this.page.evaluate(() => document.visibilityState)) === 'hidden';
    const after = await this.storedRecord();
    const kept = await this.keptAsWritten();
    await this.drive(`wait ${ms}`);
    await this.page.bringToFront();
    await other.close();
    return {hidden, saved: kept && after !== null && JSON.stringify(after) !== JSON.stringify(before)};
  }

  /** Whether the browser's storage holds the save folder's record byte for byte as the game wrote it. */
  async keptAsWritten() {
    return this.page.evaluate(() => {
      const path = '/data/tamblesave.json';
      const kept = localStorage.getItem(`office-escape:${path}`);
      const bytes = window.Module.FS.readFile(path);
      return kept !== null && kept.length === bytes.length && [...bytes].every((b, i) => kept.charCodeAt(i) === b);
    });
  }

  async storedRecord() { return (await this.drive('store')).device; }

  /** Once the page's own frames have drawn what the last command changed, how many pixels of the screen
   * differ from the whole frame drawn again at once, and by how much at most in a channel. */
  async partsDifferFromWhole() {
    return this.page.evaluate(async () => {
      await window.oe.painter.settled();
      await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
      const screen = document.getElementById('stage');
      const pixels = () => screen.getContext('2d').getImageData(0, 0, screen.width, screen.height).data;
      const parts = pixels();
      window.oe.painter.layersDone.clear();  // the whole frame filters every layer afresh
      window.Module._oe_render();
      const whole = pixels();
      let count = 0, most = 0;
      for (let i = 0; i < parts.length; ++i) {
        const d = Math.abs(parts[i] - whole[i]);
        if (d > 0 && i % 4 === 0) ++count;
        most = Math.max(most, d);
      }
      return {count, most};
    });
  }
}

/** The desktop build's screenshots at the same points of the walk, as a phone would play it. */
function desktopShots(lines) {
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'oe-desktop-'));
  const last = Math.max(...kShots.map(([, at]) => at));
  const input = [];
  lines.slice(0, last - 1).forEach((line, i) => {
    for (const [name, at] of kShots) if (at === i + 1) input.push(`screenshot ${path.join(outDir, `${name}-desktop.png`)}`);
    if (line && !line.startsWith('#')) input.push(line);
  });
  input.push(`screenshot ${path.join(outDir, `${kShots[kShots.length - 1][0]}-desktop.png`)}`, 'quit');
  execFileSync(desktopBinary, ['--headless', '--drive', '--arch', 'ARM', '--data-dir', data],
               {input: input.join('\n') + '\n', stdio: ['pipe', 'ignore', 'inherit']});
}

/** Of two same-sized PNGs (data addresses): the share of pixels that differ beyond the tolerance, overall and
 * in the square of kBlockSide pixels where most differ. */
async function differences(page, a, b) {
  return page.evaluate(async (urlA, urlB, tolerance, side) => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const c = document.createElement('canvas');
      c.width = image.width;
      c.height = image.height;
      const ctx = c.getContext('2d');
      ctx.drawImage(image, 0, 0);
      return ctx.getImageData(0, 0, c.width, c.height);
    };
    const [pa, pb] = [await pixels(urlA), await pixels(urlB)];
    if (pa.width !== pb.width || pa.height !== pb.height) return {share: 1, block: 1};
    const columns = Math.ceil(pa.width / side);
    const blocks = new Array(columns * Math.ceil(pa.height / side)).fill(0);
    let differing = 0;
    for (let y = 0; y < pa.height; ++y) {
      for (let x = 0; x < pa.width; ++x) {
        const i = 4 * (y * pa.width + x);
        const d = Math.max(Math.abs(pa.data[i] - pb.data[i]), Math.abs(pa.data[i + 1] - pb.data[i + 1]),
                           Math.abs(pa.data[i + 2] - pb.data[i + 2]));
        if (d <= tolerance) continue;
        ++differing;
        ++blocks[Math.floor(y / side) * columns + Math.floor(x / side)];
      }
    }
    return {share: differing / (pa.width * pa.height), block: Math.max(...blocks) / (side * side)};
  }, a, b, kChannelTolerance, kBlockSide);
}

function pngUrl(file) { return `data:image/png;base64,${fs.readFileSync(file).toString('base64')}`; }

/** The fields of two states that the save should carry over but do not match. */
function lostFields(before, after) {
  return Object.keys(before.fields).filter((k) => !kRunOnly.has(k) &&
    JSON.stringify(before.fields[k]) !== JSON.stringify(after.fields[k]));
}

async function playWalk(game, lines) {
  let step = '(start)';
  const shots = new Map(kShots.map(([name, at]) => [at, name]));
  const fail = (n, what) => check(false, `whole_game.txt:${n} (${step}): ${what}`);
  const run = async (n, command) => {
    const r = await game.drive(command);
    if (!r.ok) fail(n, `"${command}" failed: ${JSON.stringify(r)}`);
    return r.ok;
  };
  let backgrounds = 0;
  const partsDiffer = [];  // where the screen drawn in parts was not the whole frame
  let partsCompared = 0;
  for (let i = 0; i < lines.length; ++i) {
    const n = i + 1, line = lines[i];
    if (n % kPartsEvery === 0) {
      const {count, most} = await game.partsDifferFromWhole();
      ++partsCompared;
      if (count) partsDiffer.push(`line ${n} (${step}): ${count} pixels, by up to ${most}`);
    }
    if (shots.has(n)) {
      const shot = await game.drive('screenshot');
      fs.writeFileSync(path.join(outDir, `${shots.get(n)}-web.png`), Buffer.from(shot.png.split(',')[1], 'base64'));
    }
    if (n === kReloadAt) {
      const before = await game.drive('state');
      await game.reload();
      for (const c of kResume) if (!(await run(n, c))) return false;
      const after = await game.drive('state');
      const lost = lostFields(before, after);
      check(lost.length === 0 && after.label === before.label,
            `a reload at line ${n} continues in "${after.label}" (was "${before.label}")` +
            (lost.length ? `, but with other ${lost.join(', ')}` : ' with the same state'));
    }
    if (!line || line.startsWith('##')) continue;
    if (line.startsWith('# ')) {
      step = line.slice(2);
    } else if (line === '#restart') {
      await game.reload();
    } else if (line === '#background') {
      const {hidden, saved} = await game.background(3000);
      ++backgrounds;
      if (!hidden || !saved) return fail(n, `hiding the page: hidden ${hidden}, saved ${saved}`);
    } else if (line === '#adbreak') {
      const breakShown = async () => (await game.drive('query nMc')).label === 'adv';
      for (let s = 0; s < 500 && !(await breakShown()); ++s) await game.drive('wait 1000');
      if (!(await breakShown())) return fail(n, 'no ad break within 500 s');
      await game.background(3000);
      for (let s = 0; s < 60 && (await breakShown()); ++s) await game.drive('wait 1000');
      if (await breakShown()) return fail(n, 'the ad break did not end');
      if (!(await run(n, 'ads close')) || !(await run(n, 'settle'))) return false;
    } else if (line.startsWith('#expect ')) {
      const state = await game.drive('state');
      for (const c of line.slice(8).split(/\s+/).filter(Boolean)) {
        const eq = c.indexOf('=');
        const name = c.slice(0, eq), expected = c.slice(eq + 1);
        const got = JSON.stringify(name === 'label' ? state.label : state.fields[name]);
        if (got !== JSON.stringify(JSON.parse(expected))) return fail(n, `${name} expected ${expected}, seen ${got}`);
      }
    } else if (line === 'quit') {
      // A page cannot end itself; the reload at the next "#restart" stands for a new start.
    } else if (line.startsWith('type ')) {
      // Typed on the keyboard into the page's text entry, which the focused field opened.
      const entry = await game.page.waitForFunction(() => document.activeElement.id === 'typing', {timeout: 5000})
        .then(() => true, () => false);
      if (!entry) return fail(n, 'the focused field did not open the text entry');
      await game.page.keyboard.type(line.slice(5));
    } else if (/^(press|move|release) /.test(line)) {
      const [kind, x, y] = line.split(/\s+/);
      await game.touch(kind, Number(x), Number(y));
    } else if (!line.startsWith('#')) {
      const target = line.startsWith('tap ') ? (await game.drive(`query ${line.slice(4)}`)).path : '';
      const r = await game.drive(line);
      if (!r.ok) return fail(n, `"${line}" failed: ${JSON.stringify(r)}`);
      if (target && r.target !== target && !String(r.target).startsWith(`${target}.`))
        return fail(n, `"${line}" reached ${r.target} instead of ${target}`);
    }
  }
  check(partsCompared > 0 && partsDiffer.length === 0,
        `at ${partsCompared} points of the walk the screen drawn only where it changed is the whole frame` +
        (partsDiffer.length ? `, but not at ${partsDiffer.join('; ')}` : ''));
  const end = await game.drive('state');
  await checkRecordReadsOnDesktop(game);
  check(backgrounds > 0, `the page was hidden ${backgrounds} times on the way, and each time the save was in storage`);
  return check(end.label === 'finalpages', `the whole walk reaches the end screen (label "${end.label}")`);
}

/** The record the page keeps in the browser's storage, written to a folder, loads in the desktop build
 * as it is (the same format and checksum): the desktop reads back the same record the page's store holds. */
async function checkRecordReadsOnDesktop(game) {
  const kept = await game.page.evaluate(() => localStorage.getItem('office-escape:/data/tamblesave.json'));
  const inPage = (await game.drive('store')).device;
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'oe-record-'));
  fs.writeFileSync(path.join(data, 'tamblesave.json'), Buffer.from(kept || '', 'latin1'));
  const out = execFileSync(desktopBinary, ['--headless', '--drive', '--data-dir', data],
                           {input: 'store\nquit\n', stdio: ['pipe', 'pipe', 'ignore']}).toString();
  const onDesktop = JSON.parse(out.split('\n')[0]).device;
  check(kept !== null && onDesktop !== null && JSON.stringify(onDesktop) === JSON.stringify(inPage),
        'the record the page keeps loads in the desktop build as the same record');
}

async function compareShots(page) {
  for (const [name] of kShots) {
    const {share, block} = await differences(page, pngUrl(path.join(outDir, `${name}-web.png`)),
                                             pngUrl(path.join(outDir, `${name}-desktop.png`)));
    check(share <= kMaxDifferentShare && block <= kMaxBlockShare,
          `the ${name} at 800x480 matches the desktop's: ${(share * 100).toFixed(2)}% of pixels differ ` +
          `(at most ${kMaxDifferentShare * 100}%), at most ${(block * 100).toFixed(0)}% in a square of ` +
          `${kBlockSide} (at most ${kMaxBlockShare * 100}%)`);
  }
}

async function offlineStart(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 480, hasTouch: true});
  await page.goto(url);
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let s = 0; s < 600; ++s) {
      const names = await caches.keys();
      if (names.length) {
        const keys = await (await caches.open(names[0])).keys();
        const list = await (await fetch('cache-list.js')).text();
        if (keys.length >= (list.match(/^ {2}"/gm) || []).length) return true;
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    return false;
  });
  check(cached, 'the service worker caches every file of the game on the first visit');
  await page.setOfflineMode(true);
  await page.reload();
  const state = await page.evaluate(async () => {
    await window.oe.running;
    await window.oe.drive('settle 20000');
    return window.oe.drive('state');
  });
  check(state.ok && state.label === 'playpage', `with the network cut the page starts again, to "${state.label}"`);
  const offline = await page.evaluate(() => navigator.onLine);
  check(!offline, 'the browser reports itself offline to the game');
  await page.close();
}

async function upright(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 480, height: 800, hasTouch: true, isMobile: true});
  await page.goto(url);
  const shown = await page.evaluate(() => [getComputedStyle(document.getElementById('turn')).display,
                                           getComputedStyle(document.getElementById('stage')).visibility,
                                           document.getElementById('turn').textContent.trim()]);
  check(shown[0] !== 'none' && shown[1] === 'hidden' && shown[2] === 'Turn your device',
        `a phone held upright shows "${shown[2]}" instead of the stage`);
  await page.close();
}

(async () => {
  const server = await serve(siteDir, 0);
  const browser = await puppeteer.launch({executablePath: kChromium, headless: true,
                                          args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required']});
  try {
    const lines = fs.readFileSync(walkFile, 'utf8').split('\n');
    desktopShots(lines);
    const game = new GamePage(browser, `${server.url}?drive`);
    await game.open();
    await playWalk(game, lines);
    await compareShots(game.page);
    await game.page.close();
    await offlineStart(browser, server.url);
    await upright(browser, `${server.url}?drive`);
  } catch (e) {
    check(false, `the browser test ran: ${e.stack || e}`);
  } finally {
    await browser.close();
    server.close();
  }
  console.log(failures.length ? `${failures.length} failed; pictures in ${outDir}` : `all passed; pictures in ${outDir}`);
  process.exit(failures.length ? 1 : 0);
})();
