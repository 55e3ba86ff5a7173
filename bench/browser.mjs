// Measures the web edition in headless Chromium: its main thread's time a frame in the busiest stage, beside a page
// that only clears and draws one textured quad over the window, and what Chromium's network log counts before the
// title screen. Prints one line of figures for vostrand-bench (bench/README.md).

import { readFileSync } from "node:fs";
import { setTimeout as sleep } from "node:timers/promises";
import { BUTTON_BLUE, GUEST, SKIP, eventually, findButton, look, openSite, reachState } from "../tests/browser/support.mjs";

const RUNS = 15;
const FRAMES = 240;
const SETTLING_FRAMES = 30;
/** As the native benchmark walks her: one way, then the next. */
const WALK_LEG_MILLISECONDS = 1500;
const WAY = ["ArrowRight", "ArrowDown", "ArrowLeft", "ArrowUp"];
/** Every stage, as the native benchmark unlocks them. */
const ALL_STAGES = 0xfff;
const FLOOR_PAGE = readFileSync(new URL("floor.html", import.meta.url), "utf8");

// The busiest stage is the second venue's second. Level select shows a venue's stages as cards side by side, with an
// arrow to the next venue.
const BUSIEST = { venue: 1, stage: 1 };
const NEXT_VENUE = { x: 888, y: 293 };
const CARD_PLAY = (stage) => ({ name: "the card's Play", x: 240 + 240 * stage, y: 446 });

const site = await openSite();
try {
  const bytes = await titleDownload();
  const game = await busiestStage();
  const floor = await site.newPage();
  await floor.route("**/floor.html", (route) => route.fulfill({ contentType: "text/html", body: FLOOR_PAGE }));
  await floor.goto("/floor.html");
  await reachState(floor, "running");

  // The two take turns, each measured while the other is frozen, so that a machine that others are also using
  // slows them alike.
  const [gameDevice, floorDevice] = await Promise.all([game, floor].map((page) => page.context().newCDPSession(page)));
  const times = { game: [], floor: [] };
  for (let run = 0; run < RUNS; ++run) {
    for (const [name, page, device, other] of [
      ["game", game, gameDevice, floorDevice],
      ["floor", floor, floorDevice, gameDevice],
    ]) {
      await other.send("Page.setWebLifecycleState", { state: "frozen" });
      await device.send("Page.setWebLifecycleState", { state: "active" });
      times[name].push(await mainThreadPerFrame(page, device, name === "game"));
    }
  }
  // A run's two figures were measured one straight after the other, so their ratio is the one that the machine's
  // changing load sways least.
  const ratios = times.game.map((game, run) => game / times.floor[run]);
  const figures = [ratios, times.game, times.floor].flatMap(spread);
  console.log([...figures, RUNS, FRAMES, bytes].join(" "));
} finally {
  await site.close();
}

/** The median, least and most. */
function spread(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return [sorted[Math.floor(sorted.length / 2)], sorted[0], sorted.at(-1)];
}

/** The bytes that Chromium's network log counts for the requests made before the title screen is up. */
async function titleDownload() {
  const page = await site.newPage();
  const device = await page.context().newCDPSession(page);
  const sent = new Set();
  const received = new Map();
  let isTitleUp = false;
  device.on("Network.requestWillBeSent", ({ requestId }) => isTitleUp || sent.add(requestId));
  device.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => received.set(requestId, encodedDataLength));
  await device.send("Network.enable");
  await page.goto("/");
  await reachState(page, "running");
  isTitleUp = true;
  await eventually("the start-up's requests to end", async () => [...sent].every((id) => received.has(id)));
  await page.context().close();
  return [...sent].reduce((total, id) => total + received.get(id), 0);
}

/** A page in the busiest stage, signed in with every stage unlocked, the splash gone. */
async function busiestStage() {
  const page = await site.newPage();
  await page.route("**/api/unlocked/**", (route) => route.fulfill({ json: { Success: true, Level: ALL_STAGES } }));
  await page.goto("/");
  await reachState(page, "running");
  await page.mouse.click(...(await findButton(page, { name: "Sign in", x: 480, y: 340, colour: BUTTON_BLUE })));
  await page.fill("dialog input[name=name]", "Bench Walker");
  await page.click("dialog button[value=yes]");
  await page.mouse.click(...(await findButton(page, SKIP)));
  await findButton(page, CARD_PLAY(0));
  for (let venue = 0; venue < BUSIEST.venue; ++venue) {
    await page.mouse.click(NEXT_VENUE.x, NEXT_VENUE.y);
    await sleep(1500);
  }
  await page.mouse.click(...(await findButton(page, CARD_PLAY(BUSIEST.stage))));
  await page.logged("Fade out");
  const corner = { x: page.viewportSize().width - 130, y: 0, width: 70, height: 60 };
  await eventually("the splash to go", async () => (await look(page, BUTTON_BLUE, corner)).count > 300);
  if (process.env.VOSTRAND_BENCH_PICTURE) await page.screenshot({ path: process.env.VOSTRAND_BENCH_PICTURE });
  return page;
}

/** Milliseconds of the main thread's tasks a frame, over FRAMES frames; the game's heroine walks meanwhile. */
async function mainThreadPerFrame(page, device, walks) {
  await device.send("Performance.enable");
  await frames(page, SETTLING_FRAMES);
  const before = await taskSeconds(device);
  let held = null;
  let done = false;
  const walking = walks
    ? (async () => {
        for (let leg = 0; !done; ++leg) {
          if (held) await page.keyboard.up(held);
          held = WAY[leg % WAY.length];
          await page.keyboard.down(held);
          await sleep(WALK_LEG_MILLISECONDS);
        }
        await page.keyboard.up(held);
      })()
    : Promise.resolve();
  await frames(page, FRAMES);
  const after = await taskSeconds(device);
  done = true;
  await walking;
  await device.send("Performance.disable");
  return ((after - before) * 1000) / FRAMES;
}

async function taskSeconds(device) {
  const { metrics } = await device.send("Performance.getMetrics");
  return metrics.find(({ name }) => name === "TaskDuration").value;
}

/** Waits for that many of the page's frames. */
function frames(page, count) {
  return page.evaluate(
    (count) =>
      new Promise((resolve) => {
        const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
        next(count);
      }),
    count,
  );
}
