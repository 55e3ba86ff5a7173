// Takes the README's pictures of the web page into docs/screenshots: node tests/browser/screenshots.mjs, after
// `scripts/build native` and `scripts/build web vostrand`.
//
// A player signs in and wins the first stage by keys; the game server then unlocks every stage for that player, as it
// would for one who had played them all, so that a stage of each venue can be shown.

import { execFileSync } from "node:child_process";
import { mkdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";
import { winStage } from "./scripts.mjs";
import { BUTTON_BLUE, BUTTON_GREEN, FIRST_CARD, SIGN_IN, SIGNED_IN_CONTINUE, SKIP, TROPHY_CONTINUE } from "./support.mjs";
import { VENUE_PLAY, ROOT, eventually, findButton, look, openSite, reachState, unlockOnTheServer, watchPlayer } from "./support.mjs";

const FOLDER = join(ROOT, "docs/screenshots");
// pngquant keeps each picture small, at 60 to 120 kB.
const QUANTISE = ["--force", "--quality", "50-80", "--speed", "1", "--output"];
const EVERY_STAGE = (1 << 12) - 1;

// The venues in the order of level select, by the number of turns of its arrow.
const VENUES = [
  { name: "teashop", turns: 0 },
  { name: "bar", turns: 1 },
  { name: "courthouse", turns: 2 },
  { name: "condo", turns: 3 },
];
const NEXT_VENUE = { x: 888, y: 295 };
// The moment of the first stage to show: the heroine on her way to the kitchen.
const TEASHOP_FRAME = 300;
// Long enough for a stage's opening moves, so that the picture is of a game under way.
const WALK_MILLISECONDS = 1500;

async function take(page, name) {
  const path = join(FOLDER, `${name}.png`);
  execFileSync("pngquant", [...QUANTISE, path, "-"], { input: await page.screenshot() });
  console.log(`docs/screenshots/${name}.png: ${Math.round(statSync(path).size / 1000)} kB`);
}

/** Waits for the splash of a stage to go: the sound button then shows in its full colour. */
async function waitForPlay(page) {
  await page.logged("Fade out");
  const corner = { x: page.viewportSize().width - 130, y: 0, width: 70, height: 60 };
  await eventually("the splash to go", async () => (await look(page, BUTTON_BLUE, corner)).count > 300);
}

/** Some venues introduce themselves before their first stage, which then loads. */
async function passTheIntroduction(page, from) {
  const isLoading = () => page.log.slice(from).some((line) => line.includes("GameClass"));
  const { x, y } = VENUE_PLAY;
  let before = 0;
  await eventually("the stage to load", async () => {
    if (isLoading()) return true;
    const { count } = await look(page, BUTTON_GREEN, { x: x - 70, y: y - 20, width: 140, height: 40 });
    if (count > 1000 && count === before) await page.mouse.click(x, y);
    before = count;
    return false;
  });
}

async function walkIntoView(page) {
  await page.keyboard.down("ArrowUp");
  await sleep(WALK_MILLISECONDS);
  await page.keyboard.up("ArrowUp");
}

mkdirSync(FOLDER, { recursive: true });
const site = await openSite();
try {
  const page = await site.newPage();
  await page.clock.install();
  const player = watchPlayer(page);

  await page.goto("/");
  await reachState(page, "running");
  await findButton(page, SIGN_IN);
  await take(page, "title");
  await page.mouse.click(...(await findButton(page, SIGN_IN)));
  await page.fill("dialog input[name=name]", "Robin Vale");
  await page.click("dialog button[value=yes]");
  for (const button of [SKIP, FIRST_CARD, VENUE_PLAY]) await page.mouse.click(...(await findButton(page, button)));

  await winStage(page, "TeaShop1", { [TEASHOP_FRAME]: () => take(page, "teashop") });
  await findButton(page, TROPHY_CONTINUE);
  await take(page, "level-complete");

  if (!player.id) throw new Error("the game never asked for the player's progress");
  await unlockOnTheServer(site, player.id, EVERY_STAGE);

  for (const { name, turns } of VENUES) {
    await page.reload();
    await reachState(page, "running");
    await page.mouse.click(...(await findButton(page, SIGNED_IN_CONTINUE)));
    await findButton(page, FIRST_CARD);
    if (name === "teashop") await take(page, "level-select");
    for (let turn = 0; turn < turns; ++turn) {
      await page.mouse.click(NEXT_VENUE.x, NEXT_VENUE.y);
      await sleep(1500);
    }
    if (name === "teashop") continue;
    const from = page.log.length;
    await page.mouse.click(...(await findButton(page, FIRST_CARD)));
    await passTheIntroduction(page, from);
    await waitForPlay(page);
    await walkIntoView(page);
    await take(page, name);
  }
} finally {
  await site.close();
}
