// Starts the game in the page and drives its frames. The program reaches the browser through the Page made here.

import { HttpBridge, download } from "./bridges/http.js";
import { LinkBridge } from "./bridges/link.js";
import { SocialBridge } from "./bridges/social.js";
import { SoundBridge } from "./bridges/sound.js";
import { StorageBridge } from "./bridges/storage.js";
import { WindowBridge } from "./bridges/window.js";

const NO_WEBGL = "Vostrand needs WebGL 2, which this browser does not offer or has turned off.";
const STOPPED = "Sorry, Vostrand has run into a problem. Reload the page to try again.";

class Page {
  edition = document.body.dataset.edition;
  locale = navigator.language ?? "";
  address = location.href;
  settings = "null";

  // Each bridge counts what it queues for the program here. The count goes with every frame, and the program asks
  // the bridges only when it has moved: a call into the page costs more than the asking finds, most frames.
  #news = 0;
  #noteNews = () => (this.#news = (this.#news + 1) >>> 0);

  window = new WindowBridge(document.getElementById("stage"), this.#noteNews);
  http = new HttpBridge(this.#noteNews);
  sound = new SoundBridge(this.#noteNews);
  storage = new StorageBridge();
  link = new LinkBridge(this.#noteNews);
  social = new SocialBridge(this.#noteNews);

  #hasFailed = false;
  #program = null;

  async start() {
    if (!hasWebGl2()) return this.fail("WebGL 2 is missing", NO_WEBGL);
    this.window.canvas.addEventListener("webglcontextlost", () => this.fail("the WebGL context was lost"));

    const [program] = await Promise.all([loadProgram(this), this.#loadSettings()]);
    this.#program = program;
    program.callMain();
  }

  async #loadSettings() {
    const settings = await downloadSettings();
    this.settings = JSON.stringify(settings);
    if (this.edition === "page" && settings?.SocialSdkUrl) await this.social.load(settings.SocialSdkUrl);
  }

  drive(lentRun) {
    // The handle that the program passes dies with this call.
    const run = lentRun.clone();
    // Measuring the canvas makes the browser lay the page out, so it is done only when its size may have changed.
    let isFitting = true;
    const refit = () => (isFitting = true);
    // The window's resize comes before the frame; the observer also sees the canvas turned sideways.
    addEventListener("resize", refit);
    new ResizeObserver(refit).observe(this.window.canvas);
    const followDensity = () => {
      refit();
      matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener("change", followDensity, { once: true });
    };
    followDensity();
    // The canvas changes its size only where it is fitted, so it is read only then.
    let width = 0;
    let height = 0;
    const program = this.#program;
    const frame = (now) => {
      if (isFitting) {
        this.window.fitCanvas();
        ({ width, height } = this.window.canvas);
        isFitting = false;
      }
      // Through the program's plain export, which costs less than a call on the run's handle. Looked up each time:
      // the first call puts the export itself in the place of the stand-in that finds it.
      program._vostrandRefresh(now, width, height, this.#news);
      requestAnimationFrame(refresh);
    };
    // Made once: a closure made every frame would leave garbage for the collector every frame.
    const refresh = (now) => this.#guarded(frame, now);
    requestAnimationFrame(refresh);

    // A hidden page gets no frames, so the game hears of these at once.
    const setActive = (isActive) => this.#guarded(() => run.setActive(isActive));
    addEventListener("focus", () => setActive(true));
    addEventListener("blur", () => setActive(false));
    document.addEventListener("visibilitychange", () => setActive(!document.hidden));
  }

  #guarded(work, value) {
    try {
      if (!this.#hasFailed) work(value);
    } catch (error) {
      this.fail(error);
    }
  }

  print(line) {
    console.log(line);
  }

  askName() {
    return prompt("Your name for the leaderboards:")?.trim() ?? "";
  }

  firstScreenShown() {
    if (this.#hasFailed) return;
    document.body.dataset.state = "running";
    this.window.noticeOrientation();
  }

  fail(reason, message = STOPPED) {
    console.error("Vostrand has to stop:", reason?.stack ?? reason);
    this.#hasFailed = true;
    this.sound.close();
    document.getElementById("message").textContent = message;
    document.body.dataset.state = "failed";
  }
}

function hasWebGl2() {
  const context = document.createElement("canvas").getContext("webgl2");
  context?.getExtension("WEBGL_lose_context")?.loseContext();
  return Boolean(context);
}

async function loadProgram(page) {
  const { default: instantiate } = await import("./vostrand.js");
  return instantiate({ page, noInitialRun: true });
}

// Null without a usable settings file; the game then runs without its outside services.
async function downloadSettings() {
  try {
    const { status, body } = await download("settings.json");
    return status === 200 ? JSON.parse(new TextDecoder().decode(body)) : null;
  } catch {
    console.error("settings.json could not be read");
    return null;
  }
}

const page = new Page();
page.start().catch((error) => page.fail(error));
