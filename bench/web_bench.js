// The browser build's bench, in headless Chromium on this machine, with goal lines in bench/run's form:
//  - the download of the whole game and of what the first room needs, each file as a server compressing
//    with gzip sends it;
//  - the time from navigation to the first frame with every picture in it, from 127.0.0.1, the median of
//    five loads into a fresh profile each;
//  - the longest frame over the whole recorded walk, its tick and its drawing, at 800x480 and at
//    1600x960 device pixels (the page's own work; the browser rasterises the canvas on its own threads),
//    with Chromium's software canvas.
//
//   node bench/web_bench.js SITE_DIR          (tools/web.sh bench)
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require(path.join(__dirname, '..', 'tests', 'web', 'node_modules', 'puppeteer-core'));
const {serve} = require(path.join(__dirname, '..', 'tests', 'web', 'serve'));

const siteDir = process.argv[2] || 'build-web/site';
const walkFile = path.join(__dirname, '..', 'tests', 'fixtures', 'walks', 'whole_game.txt');
const kChromium = process.env.OE_CHROMIUM || '/usr/bin/chromium';
const kToFirstRoom = ['settle 20000', 'wait 6000', 'ads close', 'tap play_btn', 'tap next_btn', 'settle'];

function goal(name, measured, target, unit) {
  console.log(`${name}: measured ${Number(measured.toPrecision(3))} ${unit}, goal ${target} ${unit}, ` +
              `${measured <= target ? 'ok' : 'short'}`);
}

const gzipped = new Map();
function gzipSize(file) {
  if (!gzipped.has(file)) gzipped.set(file, zlib.gzipSync(fs.readFileSync(file), {level: 9}).length);
  return gzipped.get(file);
}

function siteFiles(dir) {
  return fs.readdirSync(dir, {withFileTypes: true}).flatMap((e) =>
    e.isDirectory() ? siteFiles(path.join(dir, e.name)) : [path.join(dir, e.name)]);
}

// This machine has no graphics processor: Chromium's emulation of one makes a canvas several times slower
// than its own software canvas, which is what it is told to use.
async function launch() {
  return puppeteer.launch({executablePath: kChromium, headless: true,
                           args: ['--no-sandbox', '--disable-gpu', '--disable-accelerated-2d-canvas']});
}

/** The site files a page fetched, by their paths below the site. */
function watchFetches(page, base) {
  const fetched = new Set();
  page.on('requestfinished', (r) => {
    const url = new URL(r.url());
    if (r.url().startsWith(base)) fetched.add(url.pathname === '/' ? 'index.html' : decodeURIComponent(url.pathname.slice(1)));
  });
  return fetched;
}

async function firstRoomDownload(url) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 480});
  const fetched = watchFetches(page, url);
  await page.goto(`${url}?drive`);
  for (const c of kToFirstRoom) await page.evaluate((l) => window.oe.drive(l), c);
  await page.evaluate(() => window.oe.drive('screenshot'));
  await browser.close();
  return [...fetched].reduce((sum, f) => sum + gzipSize(path.join(siteDir, f)), 0);
}

async function firstFrameMs(url) {
  const times = [];
  for (let i = 0; i < 5; ++i) {
    const browser = await launch();
    const page = await browser.newPage();
    await page.setViewport({width: 800, height: 480});
    await page.goto(url);
    times.push(await page.evaluate(async () => {
      while (window.oe.painter.firstFrameMs === null) await new Promise((r) => setTimeout(r, 5));
      return window.oe.painter.firstFrameMs;
    }));
    await browser.close();
  }
  times.sort((a, b) => a - b);
  return times[2];
}

async function longestFrameMs(url, scale) {
  const browser = await launch();
  const page = await browser.newPage();
  await page.setViewport({width: 800, height: 480, deviceScaleFactor: scale, hasTouch: true});
  await page.goto(`${url}?drive&time-frames`);
  const lines = fs.readFileSync(walkFile, 'utf8').split('\n');
  for (const line of lines) {
    if (!line || line.startsWith('#') || line === 'quit') continue;
    const [kind, x, y] = line.split(/\s+/);
    if (kind === 'press') await page.touchscreen.touchStart(Number(x), Number(y));
    else if (kind === 'move') await page.touchscreen.touchMove(Number(x), Number(y));
    else if (kind === 'release') await page.touchscreen.touchEnd();
    else await page.evaluate((l) => window.oe.drive(l), line);
  }
  const ms = await page.evaluate(() => window.Module._oe_longest_frame_ms());
  await browser.close();
  return ms;
}

(async () => {
  const server = await serve(siteDir, 0);
  try {
    const whole = siteFiles(siteDir).filter((f) => !f.endsWith('.stamp')).reduce((s, f) => s + gzipSize(f), 0);
    goal('web download, the whole game (gzip)', whole / 1e6, 15, 'MB');
    goal('web download, to the first room (gzip)', (await firstRoomDownload(server.url)) / 1e6, 4, 'MB');
    goal('web navigation to the first frame, 127.0.0.1', await firstFrameMs(server.url), 1500, 'ms');
    goal('web longest frame over the walk, 800x480', await longestFrameMs(server.url, 1), 16, 'ms');
    goal('web longest frame over the walk, 1600x960', await longestFrameMs(server.url, 2), 16, 'ms');
  } finally {
    server.close();
  }
})();
