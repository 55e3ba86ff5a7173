// Wins the first stage by keys alone. The keys come from first-stage.keys, which the walkthrough of the stage
// recorded, each after a number of frames of the page's clock. Playwright's clock stands still but for what is run
// here, so every frame comes 16 ms after the one before and the game's ticks fall where they fell when the script was
// made.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";

// The clock gives frames at its multiples of 16 ms.
const FRAME_MILLISECONDS = 16;
// As long as the script expects, and a whole number of frames: the host's pacer then stops catching up and owes the
// game no ticks.
const LEAP_MILLISECONDS = 1008;

const SCRIPT = readFileSync(new URL("first-stage.keys", import.meta.url), "utf8")
  .split("\n")
  .filter(Boolean)
  .map((line) => {
    const [frame, key, state] = line.split(" ");
    return { frame: Number(frame), key, isDown: state === "down" };
  });

// Enough for the splash, or for the trophy after the finish.
const PATIENT_FRAMES = 60 * 30;

/** Runs the page's clock until the line is logged, a frame at a time. */
export async function runUntilLogged(page, text, frames = PATIENT_FRAMES) {
  const from = page.log.length;
  for (let frame = 0; frame < frames; ++frame) {
    await page.clock.runFor(FRAME_MILLISECONDS);
    if (page.log.slice(from).some((line) => line.includes(text))) return;
  }
  assert.fail(`"${text}" was not logged in ${frames} frames. The log ends:\n${page.log.slice(-20).join("\n")}`);
}

/**
 * Plays the script on a page whose clock was installed before it opened, once the first stage has been asked for.
 * The clock stays stopped, at the last key. `pauses` maps frames to what to do at the first key from there on, such
 * as taking a picture.
 */
export async function playFirstStage(page, pauses = {}) {
  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 100);
  await runUntilLogged(page, "Fade out");

  const sinceFrame = (await page.evaluate(() => performance.now())) % FRAME_MILLISECONDS;
  if (sinceFrame > 0) await page.clock.runFor(FRAME_MILLISECONDS - sinceFrame);
  await page.clock.fastForward(LEAP_MILLISECONDS);
  const waiting = Object.entries(pauses)
    .map(([from, pause]) => ({ from: Number(from), pause }))
    .sort((one, other) => one.from - other.from);
  let frame = 0;
  for (const { frame: due, key, isDown } of SCRIPT) {
    if (due > frame) await page.clock.runFor((due - frame) * FRAME_MILLISECONDS);
    frame = due;
    while (waiting.length > 0 && waiting[0].from <= frame) await waiting.shift().pause();
    await (isDown ? page.keyboard.down(key) : page.keyboard.up(key));
  }
}
