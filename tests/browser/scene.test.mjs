// The same scene, drawn by the same renderer natively and in Chromium. Both pictures are left in build/scene.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { test } from "node:test";
import { ROOT, openSite, reachState } from "./support.mjs";

const FOLDER = join(ROOT, "build/scene");

// The two rasterisers round differently, most of all on slanted edges.
const CHANNEL_TOLERANCE = 8;
const PIXELS_BEYOND_TOLERANCE = 50;

function nativePicture() {
  mkdirSync(FOLDER, { recursive: true });
  execFileSync(join(ROOT, "build/test/test-platform"), ["--gtest_filter=Rendering.TheTestScene*"], {
    env: { ...process.env, TEST_TMPDIR: FOLDER },
  });
  return readFileSync(join(FOLDER, "vostrand-scene.png"));
}

// Runs in the page, which can decode pictures.
async function countDifferences({ pictures, tolerance }) {
  const [a, b] = await Promise.all(
    pictures.map(async (base64) => {
      const image = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
      const context = new OffscreenCanvas(image.width, image.height).getContext("2d");
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height).data;
    }),
  );
  if (a.length !== b.length) return Infinity;

  let count = 0;
  for (let at = 0; at < a.length; at += 4) {
    if ([0, 1, 2].some((channel) => Math.abs(a[at + channel] - b[at + channel]) > tolerance)) ++count;
  }
  return count;
}

test("the browser draws the test scene as the window does", async () => {
  const native = nativePicture();
  const site = await openSite("programs/scene");
  try {
    const page = await site.newPage();
    await page.goto("/");
    await reachState(page, "running");
    const web = await page.screenshot({ path: join(FOLDER, "browser.png"), animations: "disabled" });

    const pictures = [native, web].map((picture) => picture.toString("base64"));
    const differences = await page.evaluate(countDifferences, { pictures, tolerance: CHANNEL_TOLERANCE });
    assert.ok(differences <= PIXELS_BEYOND_TOLERANCE, `${differences} pixels differ; see ${FOLDER}`);
  } finally {
    await site.close();
  }
});
