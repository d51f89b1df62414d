'use strict';
// Plays the browser build in headless Chromium as a player would: the page draws, a link opens a
// tab of its own, PLAY starts a run, a click, a touch and Space each make the ball rise, a best
// score survives a reload, a refused save is said, and the page raises no other error. Prints the download size, the first drawn frame and the frame work.
// Usage: node page_test.cjs URL SITE_FOLDER (scripts/web-test serves the site and runs it).
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { decodePng } = require('./png_pixels.cjs');

const [url, site] = process.argv.slice(2);
const kGzippedBudget = 2 * 1024 * 1024;
const kFirstFrameBudgetMs = 1000;
const kFrameWorkBudgetMs = 4;
// The page is 960 x 640 CSS pixels, as the desktop window: the title's PLAY sits at its middle.
const kView = { width: 960, height: 640, hasTouch: true };
const kPlay = { x: 480, y: 330 };
// The title's TWITTER button, a link.
const kLink = { x: 381, y: 583 };
// Where taps land during play: open cave, away from the pause and sound buttons.
const kOpen = { x: 640, y: 420 };

let failures = 0;
function check(ok, what) {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failures += 1;
}

function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// Polls `probe` until it gives something, or gives up after `seconds` with null.
async function waitFor(probe, seconds) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const value = await probe();
    if (value !== null && value !== undefined && value !== false) return value;
    await sleep(100);
  }
  return null;
}

function gzippedSize(folder) {
  return fs.readdirSync(folder).reduce(
      (sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(folder, name)), { level: 9 })
                               .length, 0);
}

function percentile(values, p) {
  if (values.length === 0) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

// Runs in the page before its own scripts: notes the first draw call and how long each
// animation frame's work takes.
function installProbe() {
  window.quibboProbe = { firstDrawMs: null, frameWorkMs: [] };
  for (const Context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = Context.prototype[name];
      Context.prototype[name] = function (...args) {
        if (window.quibboProbe.firstDrawMs === null) {
          window.quibboProbe.firstDrawMs = performance.now();
        }
        return draw.apply(this, args);
      };
    }
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try {
      callback(time);
    } finally {
      window.quibboProbe.frameWorkMs.push(performance.now() - start);
    }
  });
}

async function picture(page) {
  return decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
}

function colourCount(shot) {
  const colours = new Set();
  for (let i = 0; i < shot.rgba.length; i += 4 * 97) {
    colours.add((shot.rgba[i] << 16) | (shot.rgba[i + 1] << 8) | shot.rgba[i + 2]);
  }
  return colours.size;
}

// Share of the pixels around `at` that are the PLAY button's yellow.
function yellowAround(shot, at) {
  let yellow = 0;
  let all = 0;
  for (let y = at.y - 30; y < at.y + 30; y += 3) {
    for (let x = at.x - 100; x < at.x + 100; x += 3) {
      const i = (y * shot.width + x) * 4;
      const [r, g, b] = [shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]];
      if (r > 220 && g > 180 && b < 80) yellow += 1;
      all += 1;
    }
  }
  return yellow / all;
}

// The height of the ball (the one white disc below the score line), or null when none shows.
function ballHeight(shot) {
  let sum = 0;
  let count = 0;
  for (let y = Math.floor(shot.height * 0.15); y < shot.height; y += 2) {
    for (let x = 0; x < shot.width; x += 2) {
      const i = (y * shot.width + x) * 4;
      if (shot.rgba[i] > 235 && shot.rgba[i + 1] > 235 && shot.rgba[i + 2] > 235) {
        sum += y;
        count += 1;
      }
    }
  }
  return count >= 40 ? sum / count : null;
}

// The best score in the settings file's text, or null.
function bestIn(text) {
  const found = /^i 4:best (-?\d+)$/m.exec(text || '');
  return found ? Number(found[1]) : null;
}

// The settings file as the browser's lasting store holds it (IDBFS keeps a database per mount).
function storedSettings(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const open = indexedDB.open('/quibbo');
    open.onerror = () => resolve(null);
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) return resolve(null);
      const get = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/quibbo/settings');
      get.onerror = () => resolve(null);
      get.onsuccess = () => {
        const entry = get.result;
        resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
      };
    };
  }));
}

async function openGame(browser, errors, args) {
  const page = await browser.newPage();
  await page.setViewport(kView);
  page.on('pageerror', (error) => errors.push('page error: ' + error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push('console error: ' + message.text());
  });
  await page.evaluateOnNewDocument(installProbe);
  if (args) {
    await page.evaluateOnNewDocument((given) => { window.Module = { arguments: given }; }, args);
  }
  await page.goto(url, { waitUntil: 'load' });
  return page;
}

function firstDrawMs(page) {
  return waitFor(() => page.evaluate(() => window.quibboProbe.firstDrawMs), 30);
}

// Taps with `press` and reports whether the ball then rose above where it was. The jump of the
// tap before has ended by then.
async function rises(page, press) {
  await sleep(1500);
  const before = ballHeight(await picture(page));
  if (before === null) return false;
  await press();
  let highest = before;
  for (let i = 0; i < 8; ++i) {
    const height = ballHeight(await picture(page));
    if (height !== null) highest = Math.min(highest, height);
  }
  return highest < before - 15;
}

// Clicks the link button and reports whether a new tab came that cannot reach back into the
// game's page (the browser's own record of the tab says so).
async function opensALoneTab(browser, page) {
  const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
  await page.mouse.click(kLink.x, kLink.y);
  const tab = await Promise.race([opened, sleep(10000).then(() => null)]);
  if (!tab || tab.type() !== 'page') return false;
  const session = await browser.target().createCDPSession();
  const { targetInfos } = await session.send('Target.getTargets');
  await session.detach();
  const info = targetInfos.find((target) => target.url === tab.url());
  await (await tab.page()).close();
  return info !== undefined && info.canAccessOpener === false;
}

async function playAsAPlayer(browser, errors, figures) {
  const page = await openGame(browser, errors, null);
  figures.firstDrawMs = await firstDrawMs(page);
  check(figures.firstDrawMs !== null, 'the page draws a first frame');
  const title = await waitFor(async () => {
    const shot = await picture(page);
    return yellowAround(shot, kPlay) > 0.5 ? shot : null;
  }, 30);
  check(title !== null && colourCount(title) > 50, 'the title shows, with its PLAY button');
  check(await opensALoneTab(browser, page), 'a link button opens a new tab with no hold on the game');
  await page.mouse.click(kPlay.x, kPlay.y);
  // SDL's page code resumes the sound on the first press, as browsers require.
  const sounding = await waitFor(
      () => page.evaluate(() => window.Module.SDL2 && window.Module.SDL2.audioContext &&
                                window.Module.SDL2.audioContext.state === 'running'), 10);
  check(sounding !== null, 'the first press starts the sound');
  const held = await waitFor(async () => {
    const shot = await picture(page);
    return yellowAround(shot, kPlay) < 0.05 && ballHeight(shot) !== null;
  }, 20);
  check(held !== null, 'PLAY starts a run: the title goes and a ball waits');
  const presses = [
    ['a click', () => page.mouse.click(kOpen.x, kOpen.y)],
    ['a touch', () => page.touchscreen.tap(kOpen.x, kOpen.y)],
    ['Space', () => page.keyboard.press('Space')],
  ];
  for (const [name, press] of presses) {
    check(await rises(page, press), name + ' makes the ball rise');
  }
  await page.close();
}

async function keepABest(browser, errors, figures) {
  const page = await openGame(browser, errors, ['--autoplay']);
  await firstDrawMs(page);
  await page.evaluate(() => { window.quibboProbe.frameWorkMs = []; });
  const best = await waitFor(async () => {
    const found = bestIn(await storedSettings(page));
    return found !== null && found > 0 ? found : null;
  }, 240);
  figures.frameWorkMs = await page.evaluate(() => window.quibboProbe.frameWorkMs);
  check(best !== null, 'an autoplayed run leaves a best score in the browser\'s store');
  // From now on the lasting store refuses every copy: the next save must say so in the console.
  await page.evaluate(() => {
    window.Module.FS.syncfs = (populate, done) => done(new Error('the store is full'));
  });
  const refused = 'the browser did not keep the saved progress: the store is full';
  const said = await waitFor(() => errors.some((error) => error.includes(refused)), 240);
  check(said !== null, 'a save the browser refuses is said in the console');
  errors.splice(0, errors.length, ...errors.filter((error) => !error.includes(refused)));
  await page.close();
  return best;
}

async function findTheBestAgain(browser, errors, best) {
  const page = await openGame(browser, errors, null);
  await firstDrawMs(page);
  const read = await page.evaluate(() => {
    try {
      return Module.FS.readFile('/quibbo/settings', { encoding: 'utf8' });
    } catch (error) {
      return null;
    }
  });
  check(best !== null && bestIn(read) === best, 'after a reload the game reads the best back');
  await page.close();
}

async function main() {
  const figures = { gzipped: gzippedSize(site) };
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quibbo-chromium-'));
  // Every address but loopback goes to a closed port: the links a test opens reach no one.
  const flags = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                 '--disable-background-networking', '--disable-component-update', '--disable-sync',
                 '--proxy-server=127.0.0.1:9', '--user-data-dir=' + profile];
  // Chromium's sandbox refuses to start as root; as anyone else it stays on.
  if (process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           headless: true, args: flags });
  const errors = [];
  try {
    await playAsAPlayer(browser, errors, figures);
    const best = await keepABest(browser, errors, figures);
    await findTheBestAgain(browser, errors, best);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check(errors.length === 0, 'no page errors' + errors.map((e) => '\n       ' + e).join(''));
  check(figures.gzipped <= kGzippedBudget, 'the download is at most 2 MB gzipped');
  const work = figures.frameWorkMs || [];
  const report = {
    gzipped_bytes: figures.gzipped,
    first_frame_ms: figures.firstDrawMs === null ? null : Math.round(figures.firstDrawMs),
    frame_work_p50_ms: Number(percentile(work, 50).toFixed(2)),
    frame_work_p99_ms: Number(percentile(work, 99).toFixed(2)),
    frames: work.length,
  };
  console.log(JSON.stringify(report));
  // Times vary with the machine: they are said, never failed on.
  if (report.first_frame_ms > kFirstFrameBudgetMs) console.log('note: first frame over 1 s');
  if (report.frame_work_p99_ms >= kFrameWorkBudgetMs) console.log('note: frame work p99 over 4 ms');
  process.exitCode = failures === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error('web-test: ' + (error.stack || error));
  process.exitCode = 1;
});
