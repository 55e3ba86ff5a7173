// The game itself in Chromium, known only by what it shows: from the title into the first stage, where the heroine walks.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { openSite, reachState } from "./support.mjs";

const BUTTON_GREEN = [0x7d, 0xb3, 0x43];
const BUTTON_BLUE = [0x00, 0x9a, 0xc9];
const DRESS_CORAL = [0xf4, 0x66, 0x4f];

// Where the buttons of the way come to rest, in the 960 x 550 frame that every screen has in its middle.
const GUEST = { name: "Play as a guest", x: 480, y: 408 };
const SKIP = { name: "Skip", x: 480, y: 478 };
const FIRST_CARD = { name: "the first card's Play", x: 240, y: 446 };
const VENUE_PLAY = { name: "the venue's Play", x: 480, y: 478 };

const site = await openSite();
after(() => site.close());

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
async function look(page, colour, clip) {
  return page.evaluate(locateColour, { picture: (await page.screenshot({ clip })).toString("base64"), colour });
}

async function eventually(what, condition) {
  for (let tries = 0; tries < 300; ++tries, await sleep(200)) {
    if (await condition()) return;
  }
  assert.fail(`Waited in vain for ${what}`);
}

/** Waits until a button of the colour stands still at the place, and gives that in the page's coordinates. */
async function findButton(page, { name, x, y, colour = BUTTON_GREEN }) {
  const { width, height } = page.viewportSize();
  const centre = [x + (width - 960) / 2, y + (height - 550) / 2];
  let before = 0;
  await eventually(name, async () => {
    const { count } = await look(page, colour, { x: centre[0] - 70, y: centre[1] - 20, width: 140, height: 40 });
    const standsStill = count > 1000 && count === before;
    before = count;
    return standsStill;
  });
  return centre;
}

async function open(path, options) {
  const page = await site.newPage(options);
  await page.goto(path);
  await reachState(page, "running");
  return page;
}

async function enterFirstStage(page, press) {
  for (const button of [GUEST, SKIP, FIRST_CARD, VENUE_PLAY]) await press(...(await findButton(page, button)));

  // The heroine is on the splash too, so that must have gone: the sound button then shows in its full colour.
  await page.logged("Fade out");
  const corner = { x: page.viewportSize().width - 130, y: 0, width: 70, height: 60 };
  await eventually("the splash to go", async () => (await look(page, BUTTON_BLUE, corner)).count > 300);
}

async function closeWithoutErrors(page) {
  assert.deepEqual(page.log.filter((line) => /Uncaught|\[ERROR]/.test(line)), []);
  await reachState(page, "running");
  await page.context().close();
}

async function expectToWalk(page, setOff) {
  const start = await look(page, DRESS_CORAL);
  assert(start.count > 100, "the heroine is in view");
  await setOff();
  await eventually("the heroine to walk", async () => (await look(page, DRESS_CORAL)).y < start.y - 20);
}

test("the web page is played with the mouse and the keys", async () => {
  const page = await open("/");
  await enterFirstStage(page, (x, y) => page.mouse.click(x, y));
  await expectToWalk(page, () => page.keyboard.down("ArrowUp"));
  await closeWithoutErrors(page);
});

test("a player signs in on the web page, and is known on the next visit", async () => {
  const page = await open("/");
  await page.mouse.click(...(await findButton(page, { name: "Sign in", x: 480, y: 340, colour: BUTTON_BLUE })));
  await page.fill("dialog input[name=name]", "Robin Vale");
  await page.click("dialog button[value=yes]");
  await findButton(page, SKIP);

  await page.reload();
  await page.mouse.click(...(await findButton(page, { name: "Continue", x: 480, y: 374, colour: BUTTON_BLUE })));
  await findButton(page, FIRST_CARD);
  await closeWithoutErrors(page);
});

test("the phone page is played by touch", async () => {
  const size = { width: 1136, height: 640 };
  const page = await open("/phone.html", { viewport: size, screen: size, isMobile: true, hasTouch: true });
  await enterFirstStage(page, (x, y) => page.touchscreen.tap(x, y));

  // Playwright can tap, but only Chromium's own protocol can hold a finger down.
  const device = await page.context().newCDPSession(page);
  const touch = (type, y) => device.send("Input.dispatchTouchEvent", { type, touchPoints: [{ x: 900, y }] });
  await expectToWalk(page, async () => {
    await touch("touchStart", 450);
    for (let y = 430; y >= 350; y -= 20) await touch("touchMove", y);
  });
  await closeWithoutErrors(page);
});
