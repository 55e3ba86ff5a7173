// The phone page by touch alone, from a first start through the tea shop: every stage won with a finger, a pause on
// the way, "Continue", and a restart of the page in the middle that finds the progress saved on the device.

import { after, test } from "node:test";
import { winStage } from "./scripts.mjs";
import { CARDS, FIRST_CARD, GUEST, SKIP, expectNoErrors, findButton, openSite, reachState } from "./support.mjs";
import { GUEST_TROPHY, expectVenueIntroduction, picture } from "./journey.mjs";

const SCREEN = { width: 1136, height: 640 };

const site = await openSite();
after(() => site.close());

async function tap(page, button) {
  await page.touchscreen.tap(...(await findButton(page, button)));
}

/** From the title, as a guest; the introduction is skipped when it shows. */
async function startAsGuest(page) {
  await page.goto("/phone.html");
  await reachState(page, "running");
  await tap(page, GUEST);
  await tap(page, SKIP);
  await findButton(page, FIRST_CARD);
}

test("the phone page is played through the tea shop by touch, across a restart", async () => {
  const page = await site.newPage({ viewport: SCREEN, screen: SCREEN, isMobile: true, hasTouch: true });
  await page.clock.install();
  await startAsGuest(page);
  await tap(page, FIRST_CARD);
  await page.touchscreen.tap(...(await expectVenueIntroduction(page, "teashop-on-the-phone")));
  await winStage(page, "TeaShop1");
  await tap(page, GUEST_TROPHY.continue);
  await winStage(page, "TeaShop2");
  await findButton(page, GUEST_TROPHY.continue);
  expectNoErrors(page);

  // The third stage was unlocked on the device, and is still there after a restart.
  await startAsGuest(page);
  await picture(page, "level-select-after-restart");
  await tap(page, CARDS[2]);
  await winStage(page, "TeaShop3");
  await tap(page, GUEST_TROPHY.continue);
  await expectVenueIntroduction(page, "bar-on-the-phone");

  expectNoErrors(page);
  await page.context().close();
});
