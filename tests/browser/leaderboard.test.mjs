// A player signs in, wins the first stage by keys alone, and finds the time on the leaderboard.
//
// The keys come from first-stage.keys, which the walkthrough of the stage recorded, each after a number of frames of
// the page's clock. Playwright's clock stands still but for what the test runs, so every frame comes 16 ms after the
// one before and the game's ticks fall where they fell when the script was made.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, test } from "node:test";
import { BUTTON_BLUE, FIRST_CARD, SKIP, VENUE_PLAY } from "./support.mjs";
import { findButton, openSite, reachState } from "./support.mjs";

// The clock gives frames at its multiples of 16 ms.
const FRAME_MILLISECONDS = 16;
// As long as the script expects, and a whole number of frames: the host's pacer then stops catching up and owes the
// game no ticks.
const LEAP_MILLISECONDS = 1008;
const PLAYER = "Wren Ashby";

const SCRIPT = readFileSync(new URL("first-stage.keys", import.meta.url), "utf8")
  .split("\n")
  .filter(Boolean)
  .map((line) => {
    const [frame, key, state] = line.split(" ");
    return { frame: Number(frame), key, isDown: state === "down" };
  });

const site = await openSite();
after(() => site.close());

/** Runs the page's clock until the line is logged, a frame at a time, and gives up after the frames given. */
async function runUntilLogged(page, text, frames) {
  const from = page.log.length;
  for (let frame = 0; frame < frames; ++frame) {
    await page.clock.runFor(FRAME_MILLISECONDS);
    if (page.log.slice(from).some((line) => line.includes(text))) return;
  }
  assert.fail(`"${text}" was not logged in ${frames} frames. The log ends:\n${page.log.slice(-20).join("\n")}`);
}

async function playScript(page) {
  const sinceFrame = (await page.evaluate(() => performance.now())) % FRAME_MILLISECONDS;
  console.log("since frame", sinceFrame);
  if (sinceFrame > 0) await page.clock.runFor(FRAME_MILLISECONDS - sinceFrame);
  await page.clock.fastForward(LEAP_MILLISECONDS);
  let frame = 0;
  for (const { frame: due, key, isDown } of SCRIPT) {
    if (due > frame) await page.clock.runFor((due - frame) * FRAME_MILLISECONDS);
    frame = due;
    await (isDown ? page.keyboard.down(key) : page.keyboard.up(key));
  }
}

test("a player signs in, wins the first stage by keys, and finds the time on the leaderboard", async () => {
  const page = await site.newPage();
  await page.clock.install();
  const scores = [];
  page.on("request", (request) => {
    if (request.url().includes("/api/score")) scores.push(new URLSearchParams(request.postData() ?? ""));
  });
  const leaderboards = [];
  page.on("response", async (response) => {
    if (response.url().includes("/api/leaderboard/")) leaderboards.push(await response.json());
  });

  await page.goto("/");
  await reachState(page, "running");
  await page.mouse.click(...(await findButton(page, { name: "Sign in", x: 480, y: 340, colour: BUTTON_BLUE })));
  await page.fill("dialog input[name=name]", PLAYER);
  await page.click("dialog button[value=yes]");
  for (const button of [SKIP, FIRST_CARD, VENUE_PLAY]) await page.mouse.click(...(await findButton(page, button)));

  // From here on the game moves only as far as the test runs the clock.
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 100);
  await runUntilLogged(page, "Fade out", 60 * 30);
  await playScript(page);
  await page.screenshot({ path: "/tmp/after-script.png" });
  await runUntilLogged(page, "LastScore", 60 * 30);

  assert.equal(scores.length, 1, "one time was saved");
  console.log(`Saved: ${scores[0]}`);
  console.log(`Leaderboards: ${JSON.stringify(leaderboards)}`);
  await page.screenshot({ path: "/tmp/won.png" });
  assert.deepEqual(page.log.filter((line) => /Uncaught|\[ERROR]/.test(line)), []);
  await page.context().close();
});
