// Wins stages by input alone. The input comes from scripts/STAGE.keys (the web page) and scripts/STAGE.touches (the
// phone), which the walkthroughs of the stages recorded, each after a number of frames of the page's clock; the
// native tests play the same files frame for frame and fail when a stage has changed under its script. Playwright's
// clock stands still but for what is run here, so every frame comes 16 ms after the one before and the game's ticks
// fall where they fell when the script was made.

import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { BUTTON_BLUE, look } from "./support.mjs";

// The clock gives frames at its multiples of 16 ms.
const FRAME_MILLISECONDS = 16;
// As long as the script expects, and a whole number of frames: the host's pacer then stops catching up and owes the
// game no ticks.
const LEAP_MILLISECONDS = 1008;
// How long a script's pause lasts, in frames.
const PAUSE_FRAMES = 75;

// Enough for the splash, or for the trophy after the finish.
const PATIENT_FRAMES = 60 * 30;

function readScript(name) {
  return readFileSync(new URL(`scripts/${name}`, import.meta.url), "utf8")
    .split("\n")
    .filter(Boolean)
    .map((line) => {
      const [frame, kind, ...words] = line.split(" ");
      return { frame: Number(frame), kind, words };
    });
}

/** Runs the page's clock until the line is logged, a frame at a time. */
export async function runUntilLogged(page, text, frames = PATIENT_FRAMES) {
  const from = page.log.length;
  for (let frame = 0; frame < frames; ++frame) {
    await page.clock.runFor(FRAME_MILLISECONDS);
    if (page.log.slice(from).some((line) => line.includes(text))) return;
  }
  assert.fail(`"${text}" was not logged in ${frames} frames. The log ends:\n${page.log.slice(-20).join("\n")}`);
}

/** Keys on the web page; a finger and taps on the phone, through Chromium's own protocol, which can hold one down. */
async function handsFor(page) {
  const isPhone = page.url().includes("phone");
  if (!isPhone) {
    return {
      key: (name, state) => (state === "down" ? page.keyboard.down(name) : page.keyboard.up(name)),
      press: (x, y) => page.mouse.click(x, y),
      // Off every button, which would otherwise show that the pointer hovers over it.
      rest: () => page.mouse.move(1, 1),
    };
  }
  const device = await page.context().newCDPSession(page);
  const touch = (type, points) => device.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const phases = { down: "touchStart", move: "touchMove", up: "touchEnd" };
  return {
    touch: (phase, x, y) => touch(phases[phase], phase === "up" ? [] : [{ x, y }]),
    press: async (x, y) => {
      await touch("touchStart", [{ x, y }]);
      await touch("touchEnd", []);
    },
    rest: () => {},
  };
}

/**
 * Wins the stage that has just been asked for, on a page whose clock was installed before it opened: waits for its
 * splash to fade, plays the script, and runs the clock until the stage is won. The clock then runs on by itself.
 * `moments` maps frames to what to do at the first line from there on, such as taking a picture.
 */
export async function winStage(page, stage, moments = {}) {
  const hands = await handsFor(page);
  const script = readScript(`${stage}.${hands.touch ? "touches" : "keys"}`);

  await page.clock.pauseAt((await page.evaluate(() => Date.now())) + 100);
  await runUntilLogged(page, "Fade out");
  const sinceFrame = (await page.evaluate(() => performance.now())) % FRAME_MILLISECONDS;
  if (sinceFrame > 0) await page.clock.runFor(FRAME_MILLISECONDS - sinceFrame);
  await page.clock.fastForward(LEAP_MILLISECONDS);

  const waiting = Object.entries(moments)
    .map(([from, moment]) => ({ from: Number(from), moment }))
    .sort((one, other) => one.from - other.from);
  let frame = 0;
  for (const { frame: due, kind, words } of script) {
    if (due > frame) await page.clock.runFor((due - frame) * FRAME_MILLISECONDS);
    frame = due;
    while (waiting.length > 0 && waiting[0].from <= frame) await waiting.shift().moment();
    const numbers = words.map(Number);
    if (kind === "key") await hands.key(...words);
    else if (kind === "touch") await hands.touch(words[0], numbers[1], numbers[2]);
    else if (kind === "pause") frame += await pauseAndResume(page, hands, numbers);
    else assert.fail(`a script line that says nothing: ${kind}`);
  }
  await runUntilLogged(page, "LevelComplete/").catch(async (error) => {
    await page.screenshot({ path: new URL(`../../build/unwon-${stage}.png`, import.meta.url).pathname });
    throw error;
  });
  await hands.rest();
  await page.clock.resume();
}

/** Presses pause, and once its popover is in, "Resume Play". The frames that it took. */
async function pauseAndResume(page, hands, [pauseX, pauseY, resumeX, resumeY]) {
  await hands.press(pauseX, pauseY);
  await page.clock.runFor(PAUSE_FRAMES * FRAME_MILLISECONDS);
  const { count } = await look(page, BUTTON_BLUE, { x: resumeX - 40, y: resumeY - 10, width: 80, height: 20 });
  assert(count > 400, `the pause popover offers to resume (${count})`);
  await hands.press(resumeX, resumeY);
  return PAUSE_FRAMES;
}
