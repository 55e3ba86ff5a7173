// What the browser tests share: the development server, and Chromium with WebGL 2 drawn in software.

import { spawn } from "node:child_process";
import { once } from "node:events";
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { createInterface } from "node:readline";
import { setTimeout as sleep } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const ROOT = fileURLToPath(new URL("../..", import.meta.url));

const PATIENCE_MILLISECONDS = 90_000;

/** Serves a site of build/web ("site" is the game, "programs/NAME" a test program) and starts a browser for it. */
export async function openSite(site = "site") {
  const browser = await launchChromium();
  const server = await startServer(join(ROOT, "build/web", site)).catch(async (error) => {
    await browser.close();
    throw error;
  });
  return {
    url: server.url,
    /** A new page with storage of its own; the options are those of a Playwright context. */
    async newPage(options = {}) {
      const context = await browser.newContext({ viewport: { width: 960, height: 550 }, baseURL: server.url, ...options });
      context.setDefaultTimeout(PATIENCE_MILLISECONDS);
      return withLog(await context.newPage());
    },
    async close() {
      await browser.close();
      await server.stop();
    },
  };
}

/** Waits until the page is "running" or has "failed". */
export async function reachState(page, state) {
  const body = await page.waitForSelector(`body[data-state="${state}"], body[data-state="failed"]`, { state: "attached" });
  if ((await body.getAttribute("data-state")) !== state) throw new Error(`The page failed:\n${page.log.join("\n")}`);
}

// page.log holds the console's lines; page.logged(text) waits for the next that contains the text, and gives it.
function withLog(page) {
  let read = 0;
  page.log = [];
  page.on("console", (message) => page.log.push(message.text()));
  page.on("pageerror", (error) => page.log.push(`Uncaught ${error}`));
  page.logged = async (text) => {
    for (const deadline = Date.now() + PATIENCE_MILLISECONDS; Date.now() < deadline; await sleep(20)) {
      while (read < page.log.length) {
        if (page.log[read++].includes(text)) return page.log[read - 1];
      }
    }
    throw new Error(`"${text}" was never logged. The log ends:\n${page.log.slice(-20).join("\n")}`);
  };
  return page;
}

async function startServer(site) {
  const folder = mkdtempSync(join(tmpdir(), "vostrand-"));
  const settings = JSON.parse(readFileSync(join(ROOT, "settings.example.json"), "utf8"));
  writeFileSync(join(folder, "settings.json"), JSON.stringify({ ...settings, SigningValue: "OnlyForTheTests000000000" }));

  const server = spawn(join(ROOT, "build/native/vostrand-devserver"), {
    cwd: ROOT,
    env: { VOSTRAND_PORT: "0", VOSTRAND_SITE: site, VOSTRAND_SETTINGS: join(folder, "settings.json") },
    stdio: ["ignore", "pipe", "inherit"],
  });
  process.once("exit", () => server.kill());
  const exited = once(server, "exit");
  const [line] = await Promise.race([once(createInterface(server.stdout), "line"), exited]);
  rmSync(folder, { recursive: true });

  const url = /http:\S+/.exec(line)?.[0];
  if (!url) throw new Error("the development server did not start");
  return { url, stop: () => (server.kill(), exited) };
}

function launchChromium() {
  const executablePath = process.env.PATH.split(delimiter).map((folder) => join(folder, "chromium")).find(existsSync);
  return chromium.launch({
    executablePath,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic", "--no-proxy-server"],
  });
}
