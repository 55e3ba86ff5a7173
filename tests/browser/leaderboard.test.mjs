// A player signs in, wins the first stage by keys alone, and finds the time on the leaderboard.
//
// The keys come from first-stage.keys, which the walkthrough of the stage recorded, each after a number of frames of
// the page's clock. Playwright's clock stands still but for what the test runs, so every frame comes 16 ms after the
// one before and the game's ticks fall where they fell when the script was made.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, test } from "node:test";
import { BUTTON_BLUE, FIRST_CARD, SKIP, VENUE_PLAY } from "./support.mjs";
import { eventually, findButton, look, openSite, reachState } from "./support.mjs";

// The clock gives frames at its multiples of 16 ms.
const FRAME_MILLISECONDS = 16;
// As long as the script expects, and a whole number of frames: the host's pacer then stops catching up and owes the
// game no ticks.
const LEAP_MILLISECONDS = 1008;
const PLAYER = "Wren Ashby";
// The leaderboard marks the player's own row in olive; the first row is here.
const OWN_ROW = [0xcf, 0xce, 0x69];
const OWN_ROW_PLACE = { x: 280, y: 235, width: 400, height: 40 };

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
  if (sinceFrame > 0) await page.clock.runFor(FRAME_MILLISECONDS - sinceFrame);
  await page.clock.fastForward(LEAP_MILLISECONDS);
  let frame = 0;
  for (const { frame: due, key, isDown } of SCRIPT) {
    if (due > frame) await page.clock.runFor((due - frame) * FRAME_MILLISECONDS);
    frame = due;
    await (isDown ? page.keyboard.down(key) : page.keyboard.up(key));
  }
}

/** The time that the game saved, from its request to the game server. */
function savedScore(request) {
  const data = new URLSearchParams(request.postData() ?? "").get("Data") ?? "";
  return JSON.parse(Buffer.from(data, "base64").toString("utf8").split("|")[0]);
}

test("a player signs in, wins the first stage by keys, and finds the time on the leaderboard", async () => {
  const page = await site.newPage();
  await page.clock.install();
  const saved = [];
  const leaderboards = [];
  page.on("request", (request) => request.url().includes("/api/score") && saved.push(savedScore(request)));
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
  await runUntilLogged(page, "LastScore", 60 * 30);
  await page.clock.resume();

  assert.equal(saved.length, 1, "one time was saved");
  const [{ Name: name, Score: seconds, Level: venue, Stage: stage }] = saved;
  assert.deepEqual({ name, venue, stage }, { name: PLAYER, venue: 0, stage: 0 });
  assert(seconds > 0 && seconds < 60, `a time of ${seconds} s`);

  await findButton(page, { name: "Continue", x: 480, y: 378 });
  await page.mouse.click(565, 452);
  await eventually("the leaderboard", async () => (await look(page, OWN_ROW, OWN_ROW_PLACE)).count > 10_000);
  const rows = leaderboards.at(-1)?.GlobalLeaderboard ?? [];
  assert.deepEqual(
    rows.map((row) => [row.Rank, row.Name, row.Score]),
    [[1, PLAYER, seconds]],
  );
  assert.deepEqual(page.log.filter((line) => /Uncaught|\[ERROR]/.test(line)), []);
  await page.context().close();
});
