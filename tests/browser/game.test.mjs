// The game itself in Chromium, known only by what it shows: from the title into the first stage, where the heroine walks.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { BUTTON_BLUE, FIRST_CARD, GUEST, SKIP, VENUE_PLAY } from "./support.mjs";
import { bridgeCallsOver, eventually, findButton, layoutUpdatesOver, look, openSite, reachState } from "./support.mjs";
import { watchBridges } from "./support.mjs";

const DRESS_CORAL = [0xf4, 0x66, 0x4f];

const site = await openSite();
after(() => site.close());

async function open(path, options, prepare = () => {}) {
  const page = await site.newPage(options);
  await prepare(page);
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
  const page = await open("/", {}, watchBridges);
  await enterFirstStage(page, (x, y) => page.mouse.click(x, y));
  // Standing still, with nothing new in the page, the game asks none of its bridges.
  assert.deepEqual(await bridgeCallsOver(page, 60), []);
  await expectToWalk(page, () => page.keyboard.down("ArrowUp"));
  await closeWithoutErrors(page);
});

test("a player signs in on the web page, and is known on the next visit", async () => {
  const page = await open("/");
  await page.mouse.click(...(await findButton(page, { name: "Sign in", x: 480, y: 340, colour: BUTTON_BLUE })));
  await page.fill("dialog input[name=name]", "Robin Vale");
  await page.click("dialog button[value=yes]");
  await findButton(page, SKIP);
  // The dialog leaves nothing on the page that the browser must lay out again every frame.
  assert.equal(await layoutUpdatesOver(page, 1000), 0);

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
