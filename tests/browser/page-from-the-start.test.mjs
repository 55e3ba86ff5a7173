// The web page from a first start, as a guest, through the tea shop and the bar, by the mouse and the keys alone: the
// popovers of level select on the way, every stage won, the first played again. page-to-the-end goes on from there.

import { after, test } from "node:test";
import { winStage } from "./scripts.mjs";
import { BUTTON_BLUE, BUTTON_GREEN, FIRST_CARD, GUEST, SKIP } from "./support.mjs";
import { eventually, expectNoErrors, findButton, look, openSite, reachState } from "./support.mjs";
import { GUEST_TROPHY, click, expectVenueIntroduction, picture, press } from "./journey.mjs";

// The round buttons in the corner of level select, and the popovers that they open.
const LEADERBOARD_BUTTON = { x: 40, y: 508 };
const LEADERBOARD_TAB = { x: 300, y: 145, width: 150, height: 20 };
const LEADERBOARD_CLOSE = { x: 689, y: 27 };
const SETTINGS_BUTTON = { x: 117, y: 508 };
const SETTINGS_SLIDER = { x: 440, y: 270, width: 180, height: 10 };
const SETTINGS_CLOSE = { x: 720, y: 188 };

const site = await openSite();
after(() => site.close());

/** Opens a popover of level select, sees it, and closes it again. */
async function glanceAt(page, name, { button, colour, place, close }) {
  await click(page, [button.x, button.y]);
  await eventually(name, async () => (await look(page, colour, place)).count > place.width * place.height * 0.5);
  await picture(page, name);
  await click(page, [close.x, close.y]);
  await findButton(page, FIRST_CARD);
}

test("a guest plays the tea shop and the bar from a first start", async () => {
  const page = await site.newPage();
  await page.clock.install();
  await page.goto("/");
  await reachState(page, "running");
  await press(page, GUEST);
  await press(page, SKIP);
  await findButton(page, FIRST_CARD);

  await glanceAt(page, "leaderboard", {
    button: LEADERBOARD_BUTTON,
    colour: BUTTON_BLUE,
    place: LEADERBOARD_TAB,
    close: LEADERBOARD_CLOSE,
  });
  await glanceAt(page, "settings", {
    button: SETTINGS_BUTTON,
    colour: BUTTON_GREEN,
    place: SETTINGS_SLIDER,
    close: SETTINGS_CLOSE,
  });

  await press(page, FIRST_CARD);
  await click(page, await expectVenueIntroduction(page, "teashop"));
  await winStage(page, "TeaShop1");

  await findButton(page, GUEST_TROPHY.continue);
  await click(page, [GUEST_TROPHY.playAgain.x, GUEST_TROPHY.playAgain.y]);
  await winStage(page, "TeaShop1");

  for (const stage of ["TeaShop2", "TeaShop3"]) {
    await press(page, GUEST_TROPHY.continue);
    await winStage(page, stage);
  }
  await press(page, GUEST_TROPHY.continue);
  await click(page, await expectVenueIntroduction(page, "bar"));
  await winStage(page, "NightjarBar1");
  for (const stage of ["NightjarBar2", "NightjarBar3"]) {
    await press(page, GUEST_TROPHY.continue);
    await winStage(page, stage);
  }
  await press(page, GUEST_TROPHY.continue);
  await expectVenueIntroduction(page, "courthouse");

  expectNoErrors(page);
  await page.context().close();
});
