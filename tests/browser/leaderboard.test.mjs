// A player signs in, wins the first stage by keys alone, and finds the time on the leaderboard.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { winStage } from "./scripts.mjs";
import { BUTTON_BLUE, FIRST_CARD, SKIP, VENUE_PLAY } from "./support.mjs";
import { eventually, findButton, look, openSite, reachState } from "./support.mjs";

const PLAYER = "Wren Ashby";
// The leaderboard marks the player's own row in olive; the first row is here.
const OWN_ROW = [0xcf, 0xce, 0x69];
const OWN_ROW_PLACE = { x: 280, y: 235, width: 400, height: 40 };

const site = await openSite();
after(() => site.close());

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

  await winStage(page, "TeaShop1");
  await page.logged("LastScore");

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
