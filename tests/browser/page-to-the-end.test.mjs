// The web page from the courthouse to the end of the game, by the mouse and the keys alone, for a player who has won the
// tea shop and the bar (page-from-the-start plays those): a stage quit from its pause popover and come back to, the
// help on the way, "New level", every stage won, and the end-of-game popover.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { winStage } from "./scripts.mjs";
import { CARDS, SIGN_IN, SIGNED_IN_CONTINUE, SKIP, VENUE_PLAY } from "./support.mjs";
import { expectNoErrors, findButton, openSite, reachState } from "./support.mjs";
import { unlockOnTheServer, watchPlayer } from "./support.mjs";
import { TROPHY, click, expectVenueIntroduction, picture, press, waitForPlay } from "./journey.mjs";

// The tea shop and the bar won, and the courthouse's first stage open.
const FIRST_TWO_VENUES_WON = (1 << 7) - 1;
const NEXT_VENUE = { x: 888, y: 295 };
const PAGE_TURN_MILLISECONDS = 1500;

// The pause button, the pause popover's buttons, the help's and the question whether to quit.
const PAUSE = { x: 926, y: 30 };
const HOW_TO_PLAY = { name: "How to Play", x: 596, y: 311 };
const QUIT = { name: "Quit the Game", x: 362, y: 381 };
const HELP_CLOSE = { name: "the help's Close", x: 480, y: 455 };
const QUIT_YES = { name: "Yes", x: 566, y: 335 };

// The end-of-game popover's Play Again.
const END_PLAY_AGAIN = { name: "the end's Play Again", x: 480, y: 475 };
// A moment of the last stage to keep a picture of: the prank war under way.
const STAGE_12_MOMENT = 600;

const site = await openSite();
after(() => site.close());

/** From level select, a turn of the pages to the venue and its first stage. */
async function chooseFirstStageOfVenue(page, turns) {
  await findButton(page, CARDS[0]);
  for (let turn = 0; turn < turns; ++turn) {
    await page.mouse.click(NEXT_VENUE.x, NEXT_VENUE.y);
    await sleep(PAGE_TURN_MILLISECONDS);
  }
  await press(page, CARDS[0]);
}

test("a player goes on from the courthouse to the end of the game", async () => {
  const page = await site.newPage();
  await page.clock.install();
  const player = watchPlayer(page);
  await page.goto("/");
  await reachState(page, "running");
  await press(page, { ...SIGN_IN });
  await page.fill("dialog input[name=name]", "Wren Ashby");
  await page.click("dialog button[value=yes]");
  await findButton(page, SKIP);
  assert(player.id, "the game asked for the player's progress");
  await unlockOnTheServer(site, player.id, FIRST_TWO_VENUES_WON);

  await page.reload();
  await reachState(page, "running");
  await press(page, SIGNED_IN_CONTINUE);
  await chooseFirstStageOfVenue(page, 2);
  await click(page, await expectVenueIntroduction(page, "courthouse-first-time"));

  // Paused at once, the help read, and the stage quit.
  await waitForPlay(page);
  await click(page, [PAUSE.x, PAUSE.y]);
  await press(page, HOW_TO_PLAY);
  await findButton(page, HELP_CLOSE);
  await picture(page, "help");
  await press(page, HELP_CLOSE);
  await press(page, QUIT);
  await picture(page, "quit");
  await press(page, QUIT_YES);

  // And come back to.
  await chooseFirstStageOfVenue(page, 0);
  await click(page, await expectVenueIntroduction(page, "courthouse"));
  await winStage(page, "Courtroom1");
  await findButton(page, TROPHY.continue);
  await click(page, [TROPHY.newLevel.x, TROPHY.newLevel.y]);
  await press(page, CARDS[1]);
  await winStage(page, "Courtroom2");
  await press(page, TROPHY.continue);
  await winStage(page, "Courtroom3");
  await press(page, TROPHY.continue);

  await click(page, await expectVenueIntroduction(page, "condo"));
  await winStage(page, "Condo1");
  await press(page, TROPHY.continue);
  await winStage(page, "Condo2");
  // The trophy of a stage that "Continue" led to.
  await findButton(page, TROPHY.continue);
  await picture(page, "trophy-after-continue");
  await press(page, TROPHY.continue);
  await winStage(page, "Condo3", { [STAGE_12_MOMENT]: () => picture(page, "stage-12") });
  await press(page, TROPHY.continue);
  await findButton(page, END_PLAY_AGAIN);
  await picture(page, "end-of-game");

  expectNoErrors(page);
  await page.context().close();
});
