// What the browser tests share: the development server, and Chromium with WebGL 2 drawn in software.

import assert from "node:assert/strict";
import { spawn } from "node:child_process";
import { createHash } from "node:crypto";
import { once } from "node:events";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { createInterface } from "node:readline";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const ROOT = fileURLToPath(new URL("../..", import.meta.url));

const PATIENCE_MILLISECONDS = 90_000;

/** What the development server signs with, and so a script that speaks to it must. */
export const SIGNING_VALUE = "OnlyForTheTests000000000";

export const BUTTON_GREEN = [0x7d, 0xb3, 0x43];
export const BUTTON_BLUE = [0x00, 0x9a, 0xc9];

// Where the buttons of the way come to rest, in the 960 x 550 frame that every screen has in its middle.
export const GUEST = { name: "Play as a guest", x: 480, y: 408 };
export const SKIP = { name: "Skip", x: 480, y: 478 };
export const FIRST_CARD = { name: "the first card's Play", x: 240, y: 446 };
export const VENUE_PLAY = { name: "the venue's Play", x: 480, y: 478 };
export const CARDS = [FIRST_CARD, { name: "the second card's Play", x: 480, y: 446 }, { name: "the third card's Play", x: 720, y: 446 }];
export const TROPHY_CONTINUE = { name: "the trophy's Continue", x: 480, y: 378 };
export const SIGN_IN = { name: "Sign in", x: 480, y: 340, colour: BUTTON_BLUE };
export const SIGNED_IN_CONTINUE = { name: "Continue", x: 480, y: 374, colour: BUTTON_BLUE };

/** Serves a site of build/web ("site" is the game, "programs/NAME" a test program) and starts a browser for it. */
export async function openSite(site = "site") {
  const browser = await launchChromium();
  const server = await startServer(join(ROOT, "build/web", site)).catch(async (error) => {
    await browser.close();
    throw error;
  });
  return {
    url: server.url,
    /** A new page with storage of its own; the options are those of a Playwright context. */
    async newPage(options = {}) {
      const context = await browser.newContext({ viewport: { width: 960, height: 550 }, baseURL: server.url, ...options });
      context.setDefaultTimeout(PATIENCE_MILLISECONDS);
      return withLog(await context.newPage());
    },
    async close() {
      await browser.close();
      await server.stop();
    },
  };
}

/** The text as the game signs what it sends to the game server. */
export function signed(text) {
  const signature = createHash("sha256").update(text + SIGNING_VALUE).digest("hex");
  return Buffer.from(`${text}|${signature}`).toString("base64");
}

/** Has the game server give the player the progress of the unlock mask, as it would after those stages were won. */
export async function unlockOnTheServer(site, player, mask) {
  const answer = await fetch(new URL("/api/unlock", site.url), {
    method: "POST",
    headers: { "Content-Type": "application/x-www-form-urlencoded" },
    body: new URLSearchParams({ Data: signed(JSON.stringify({ FacebookID: player, Level: mask })) }),
  });
  if (!answer.ok) throw new Error(`the game server would not unlock the stages: ${await answer.text()}`);
}

/** Notes the signed-in player's id from the page's requests for its progress. */
export function watchPlayer(page) {
  const watched = {};
  page.on("request", (request) => {
    const signedId = /\/api\/unlocked\/([^/?]+)/.exec(request.url())?.[1];
    if (signedId) watched.id = Buffer.from(decodeURIComponent(signedId), "base64").toString().split("|")[0];
  });
  return watched;
}

/** Fails on any page error or logged error. */
export function expectNoErrors(page) {
  assert.deepEqual(page.log.filter((line) => /Uncaught|\[ERROR]|has to stop/.test(line)), []);
}

/** Waits until the page is "running" or has "failed". */
export async function reachState(page, state) {
  const body = await page.waitForSelector(`body[data-state="${state}"], body[data-state="failed"]`, { state: "attached" });
  if ((await body.getAttribute("data-state")) !== state) throw new Error(`The page failed:\n${page.log.join("\n")}`);
}

// Runs in the page before its scripts. The bridges' classes are the page's modules, which the same address gives
// again, so wrapping their prototypes reaches the page's own bridges; what their methods give to the program (a voice,
// an inbox) is wrapped in turn. Each call and each read of a property is noted in window.bridgeCalls.
function noteBridgeCalls() {
  const calls = (window.bridgeCalls = []);
  const watched = (kind, object) =>
    new Proxy(object, {
      get(target, key) {
        calls.push(`${kind}.${String(key)}`);
        const value = Reflect.get(target, key);
        return typeof value === "function" ? value.bind(target) : value;
      },
    });
  const wrap = (bridge) => {
    const prototype = bridge.prototype;
    for (const [name, { value, get }] of Object.entries(Object.getOwnPropertyDescriptors(prototype))) {
      if (get) {
        Object.defineProperty(prototype, name, { get() { calls.push(`${bridge.name}.${name}`); return get.call(this); } });
      } else if (typeof value === "function" && name !== "constructor") {
        prototype[name] = function (...values) {
          calls.push(`${bridge.name}.${name}`);
          const result = value.apply(this, values);
          const isHandle = result !== null && typeof result === "object" && !Array.isArray(result) && !(result instanceof Promise);
          return isHandle ? watched(`${bridge.name}.${name}()`, result) : result;
        };
      }
    }
  };
  window.bridgesWatched = Promise.all(
    ["http", "link", "social", "sound", "storage", "window"].map(async (file) => {
      for (const value of Object.values(await import(`/bridges/${file}.js`))) {
        if (/^class\b/.test(Function.prototype.toString.call(value))) wrap(value);
      }
    }),
  );
}

/** Has the page note every call into its bridges, from before it starts. */
export function watchBridges(page) {
  return page.addInitScript(noteBridgeCalls);
}

/** The calls into the bridges over that many of the page's frames, after the frame that is under way. */
export function bridgeCallsOver(page, frames) {
  return page.evaluate(async (count) => {
    await window.bridgesWatched;
    const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
    await frame();
    window.bridgeCalls.length = 0;
    for (let passed = 0; passed < count; ++passed) await frame();
    return window.bridgeCalls.splice(0);
  }, frames);
}

/**
 * How often the browser brought the page's style and layout up to date for a script or for itself outside its frames'
 * own course, over that many milliseconds: work that a page that does nothing to its layout never asks for. Counts
 * every page of the browser, so the page should be its only one.
 */
export async function layoutUpdatesOver(page, milliseconds) {
  const browser = await page.context().browser().newBrowserCDPSession();
  const events = [];
  browser.on("Tracing.dataCollected", ({ value }) => events.push(...value));
  const ended = new Promise((resolve) => browser.once("Tracing.tracingComplete", resolve));
  await browser.send("Tracing.start", { categories: "blink", transferMode: "ReportEvents" });
  await sleep(milliseconds);
  await browser.send("Tracing.end");
  await ended;
  await browser.detach();
  return events.filter(({ name }) => name === "Document::UpdateStyleAndLayout").length;
}

// Runs in the page, which can decode pictures.
async function locateColour({ picture, colour }) {
  const image = await createImageBitmap(new Blob([Uint8Array.from(atob(picture), (c) => c.charCodeAt(0))]));
  const context = new OffscreenCanvas(image.width, image.height).getContext("2d");
  context.drawImage(image, 0, 0);
  const { data } = context.getImageData(0, 0, image.width, image.height);

  let [count, x, y] = [0, 0, 0];
  for (let pixel = 0; pixel < data.length / 4; ++pixel) {
    if (colour.some((level, channel) => Math.abs(data[4 * pixel + channel] - level) > 6)) continue;
    ++count;
    x += pixel % image.width;
    y += Math.floor(pixel / image.width);
  }
  return { count, x: x / count, y: y / count };
}

/** How many pixels of the colour the page shows, and their centre. */
export async function look(page, colour, clip) {
  return page.evaluate(locateColour, { picture: (await page.screenshot({ clip })).toString("base64"), colour });
}

export async function eventually(what, condition) {
  for (let tries = 0; tries < 300; ++tries, await sleep(200)) {
    if (await condition()) return;
  }
  assert.fail(`Waited in vain for ${what}`);
}

/** Waits until a button of the colour stands still at the place, and gives that in the page's coordinates. */
export async function findButton(page, { name, x, y, colour = BUTTON_GREEN }) {
  const { width, height } = page.viewportSize();
  const centre = [x + (width - 960) / 2, y + (height - 550) / 2];
  let before = 0;
  await eventually(name, async () => {
    const { count } = await look(page, colour, { x: centre[0] - 70, y: centre[1] - 20, width: 140, height: 40 });
    const standsStill = count > 1000 && count === before;
    before = count;
    return standsStill;
  }).catch(async (error) => {
    // What was there instead, for whoever reads the failure.
    await page.screenshot({ path: join(ROOT, "build", `missing-${name.replace(/\W+/g, "-")}.png`) });
    throw error;
  });
  return centre;
}

// page.log holds the console's lines; page.logged(text) waits for the next that contains the text, and gives it.
function withLog(page) {
  let read = 0;
  page.log = [];
  page.on("console", (message) => page.log.push(message.text()));
  page.on("pageerror", (error) => page.log.push(`Uncaught ${error}`));
  page.logged = async (text) => {
    for (const deadline = Date.now() + PATIENCE_MILLISECONDS; Date.now() < deadline; await sleep(20)) {
      while (read < page.log.length) {
        if (page.log[read++].includes(text)) return page.log[read - 1];
      }
    }
    throw new Error(`"${text}" was never logged. The log ends:\n${page.log.slice(-20).join("\n")}`);
  };
  return page;
}

async function startServer(site) {
  const folder = mkdtempSync(join(tmpdir(), "vostrand-"));
  const settings = JSON.parse(readFileSync(join(ROOT, "settings.example.json"), "utf8"));
  writeFileSync(join(folder, "settings.json"), JSON.stringify({ ...settings, SigningValue: SIGNING_VALUE }));

  const server = spawn(join(ROOT, "build/native/vostrand-devserver"), {
    cwd: ROOT,
    env: { VOSTRAND_PORT: "0", VOSTRAND_SITE: site, VOSTRAND_SETTINGS: join(folder, "settings.json") },
    stdio: ["ignore", "pipe", "inherit"],
  });
  process.once("exit", () => server.kill());
  const exited = once(server, "exit");
  const [line] = await Promise.race([once(createInterface(server.stdout), "line"), exited]);
  rmSync(folder, { recursive: true });

  const url = /http:\S+/.exec(line)?.[0];
  if (!url) throw new Error("the development server did not start");
  return { url, stop: () => (server.kill(), exited) };
}

function launchChromium() {
  const executablePath = process.env.PATH.split(delimiter).map((folder) => join(folder, "chromium")).find(existsSync);
  return chromium.launch({
    executablePath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic", "--no-proxy-server"],
  });
}
