// Values that pass through the layers untyped, read in Chromium as the file that made them gave them.

import assert from "node:assert/strict";
import { after, test } from "node:test";
import { openSite, reachState } from "./support.mjs";

const site = await openSite("programs/values");
after(() => site.close());

test("a value is read as its type in a file that only declares that type", async () => {
  const page = await site.newPage();
  await page.goto("/");
  await reachState(page, "running");
  assert.equal(await page.logged("body"), "body read");
  assert.equal(await page.logged("record"), "record read");
  await page.context().close();
});
