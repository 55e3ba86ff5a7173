// The browser host, seen through the probe program.

import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { after, afterEach, test } from "node:test";
import { bridgeCallsOver, openSite, reachState, watchBridges } from "./support.mjs";

const site = await openSite("programs/probe");
const pages = [];
afterEach(() => Promise.all(pages.splice(0).map((page) => page.context().close())));
after(() => site.close());

async function open({ path = "/", prepare = () => {}, state = "running", ...options } = {}) {
  const page = await site.newPage(options);
  pages.push(page);
  await prepare(page);
  await page.goto(path, { waitUntil: "commit" });
  await reachState(page, state);
  return page;
}

function order(page, method, argument = "") {
  return page.evaluate((text) => new BroadcastChannel("probe").postMessage(text), JSON.stringify({ caller: "test", method, argument }));
}

test("the pointer is brought to the stage's coordinates, on a canvas of real pixels", async () => {
  const page = await open({ viewport: { width: 680, height: 275 }, deviceScaleFactor: 2 });
  await page.mouse.click(100 + 120, 50);

  assert.equal(await page.logged("mouse"), "mouse 240,100");
  assert.equal(await page.evaluate(() => stage.width), 1360);
});

test("keys never scroll the page, and are let go with the focus", async () => {
  const page = await open();
  await page.evaluate(() => addEventListener("keydown", (event) => console.log(`prevented ${event.defaultPrevented}`)));
  await page.keyboard.down("ArrowDown");
  await page.logged("key 40 down");
  assert(page.log.includes("prevented true"));

  await page.evaluate(() => dispatchEvent(new Event("blur")));
  await page.logged("deactivated");
  await page.logged("key 40 up");
});

test("in a frame the keys work after a click", async () => {
  const body = `<input autofocus><iframe src="/" style="position: fixed; top: 40px; left: 0" width="480" height="275"></iframe>`;
  const page = await open({
    path: "/outer",
    prepare: (outer) => outer.route("**/outer", (route) => route.fulfill({ contentType: "text/html", body: `<body data-state="running">${body}` })),
  });
  await page.logged("stage");
  await page.mouse.click(200, 200);
  await page.keyboard.press("Space");
  await page.logged("key 32 down");
});

test("a phone that is held upright shows the stage sideways, and touches follow", async () => {
  const size = { width: 320, height: 568 };
  const page = await open({ path: "/phone.html", viewport: size, screen: size, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  assert.equal(await page.logged("stage"), "stage 1136,640");

  await page.waitForSelector("#stage.sideways");
  await page.touchscreen.tap(300, 100);
  assert.equal(await page.logged("touch"), "touch 200,40");
});

test("requests end by answer or by error, and junk on the link is dropped", async () => {
  const page = await open();
  await page.route("**/bytes", (route) => route.fulfill({ body: Buffer.alloc(300_000, 0xff) }));
  await page.route("**/down", (route) => route.abort());
  await page.evaluate(() => [7, "{", "[]"].forEach((junk) => new BroadcastChannel("probe").postMessage(junk)));

  for (const [url, outcome] of [["bytes", "fetched 200 300000"], ["missing", "fetched 404"], ["down", "no answer"]]) {
    await order(page, "fetch", url);
    await page.logged(outcome);
  }
});

test("a sound plays to its end after the first gesture, and a damaged one just ends", async () => {
  const page = await open();
  const tone = execFileSync("sox", ["-n", "-b", "16", "-t", "wav", "-V1", "-", "synth", "0.1", "sine", "440"]);
  await page.route("**/tone", (route) => route.fulfill({ body: tone }));
  await page.route("**/junk", (route) => route.fulfill({ body: "not a sound" }));

  await order(page, "play", "tone");
  await page.mouse.click(10, 10);
  await page.logged("ended tone");
  assert(!page.log.some((line) => line.includes("cannot be played")));

  await order(page, "play", "junk");
  await page.logged("ended junk");
});

test("a page with nothing new is not asked, and what it has later still arrives", async () => {
  const page = await open({ prepare: watchBridges });
  const tone = execFileSync("sox", ["-n", "-b", "16", "-t", "wav", "-V1", "-", "synth", "0.1", "sine", "440"]);
  await page.route("**/tone", (route) => route.fulfill({ body: tone }));
  await page.logged("stage");
  assert(await page.evaluate(() => bridgeCalls.includes("LinkBridge.open")), "the watch began before the program");

  assert.deepEqual(await bridgeCallsOver(page, 60), []);

  await page.keyboard.press("Space");
  await page.logged("key 32 down");
  await order(page, "play", "tone");
  await page.logged("ended tone");
  await order(page, "fetch", "missing");
  await page.logged("fetched 404");
  await order(page, "social");
  await page.logged("signed in as nobody");
  assert.deepEqual(await bridgeCallsOver(page, 60), []);
});

test("the stage's WebGL turns on no extension, each of which the browser would check at every draw", async () => {
  const page = await open({
    prepare: (page) =>
      page.addInitScript(() => {
        const asked = (window.extensionsAsked = []);
        const { getExtension } = WebGL2RenderingContext.prototype;
        WebGL2RenderingContext.prototype.getExtension = function (name) {
          if (this.canvas.id === "stage") asked.push(name);
          return getExtension.call(this, name);
        };
      }),
  });
  await page.logged("stage");
  assert.deepEqual(await page.evaluate(() => window.extensionsAsked), []);
});

test("storage outlives the page, and reports when it is blocked", async () => {
  const page = await open();
  await order(page, "store", "Zoë");
  await page.logged("replaced nothing");
  await page.reload();
  await reachState(page, "running");
  await order(page, "store", "again");
  await page.logged("replaced Zoë");

  await page.evaluate(() => Object.defineProperty(window, "localStorage", { get: () => { throw new Error("blocked"); } }));
  await order(page, "store", "never");
  await page.logged("storage failed");
});

test("the game starts with or without the social network's SDK", async () => {
  const withSdk = await open();
  await order(withSdk, "social");
  await withSdk.logged("signed in as nobody");

  const without = await open({ prepare: (page) => page.route("**/sdk.js", () => {}) });
  await order(without, "social");
  await without.logged("no SDK");
});

test("what stops the game is said plainly", async () => {
  const withoutWebGl = (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
  assert.match(await (await open({ prepare: withoutWebGl, state: "failed" })).innerText("#message"), /WebGL 2/);

  const withoutProgram = (page) => page.route("**/*.wasm", (route) => route.fulfill({ status: 404 }));
  assert.match(await (await open({ prepare: withoutProgram, state: "failed" })).innerText("#message"), /Reload/);

  const page = await open();
  await order(page, "nonsense");
  await page.logged("unknown order");
  assert.match(await page.innerText("#message"), /Reload/);
});
