// What the long ways through the game share: the trophy popover's buttons, and pictures of the screens on the way,
// which are left in build/journey for a person to look at.

import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { BUTTON_BLUE, ROOT, VENUE_PLAY, eventually, findButton, look } from "./support.mjs";

const PICTURES = join(ROOT, "build/journey");
mkdirSync(PICTURES, { recursive: true });

// The trophy popover's buttons, in the 960 x 550 frame. A guest's popover is taller, for its button to sign in.
export const GUEST_TROPHY = {
  continue: { name: "the trophy's Continue", x: 480, y: 414 },
  playAgain: { x: 330, y: 487 },
  newLevel: { x: 465, y: 487 },
};
export const TROPHY = {
  continue: { name: "the trophy's Continue", x: 480, y: 378 },
  playAgain: { x: 280, y: 452 },
  newLevel: { x: 415, y: 452 },
};

/** A picture of what the page shows now, as build/journey/NAME.png. */
export function picture(page, name) {
  return page.screenshot({ path: join(PICTURES, `${name}.png`) });
}

/** Where a venue introduces itself before its first stage: waits for its Play, and keeps a picture. */
export async function expectVenueIntroduction(page, venue) {
  const play = await findButton(page, VENUE_PLAY);
  await picture(page, `venue-${venue}`);
  return play;
}

/** In the frame's coordinates, on a page of any size. */
export function inFrame(page, { x, y }) {
  const { width, height } = page.viewportSize();
  return [x + (width - 960) / 2, y + (height - 550) / 2];
}

/** Waits for the splash of a stage to go: the sound button then shows in its full colour. */
export async function waitForPlay(page) {
  await page.logged("Fade out");
  const corner = { x: page.viewportSize().width - 130, y: 0, width: 70, height: 60 };
  await eventually("the splash to go", async () => (await look(page, BUTTON_BLUE, corner)).count > 300);
}

/** A click, after which the pointer leaves, so that no button that comes up under it shows it hovering. */
export async function click(page, [x, y]) {
  await page.mouse.click(x, y);
  await page.mouse.move(1, 1);
}

/** Clicks the button once it stands still where it belongs. */
export async function press(page, button) {
  await click(page, await findButton(page, button));
}
