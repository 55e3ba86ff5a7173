const KEY_CODES = new Map([
  [" ", 32],
  ["ArrowLeft", 37],
  ["ArrowUp", 38],
  ["ArrowRight", 39],
  ["ArrowDown", 40],
]);

/** The canvas: its size, its cursor, and the input that it collects for the next tick. */
export class WindowBridge {
  #input = [];
  #heldPointerId = null;
  #upright = matchMedia("(orientation: portrait) and (pointer: coarse)");
  #hasTurned = false;
  #noteNews;

  /** Calls noteNews whenever it has something new for the next tick. */
  constructor(canvas, noteNews) {
    this.canvas = canvas;
    this.#noteNews = noteNews;
    this.fitCanvas();
    this.#listenToKeys();
    this.#listenToPointers();
    this.#upright.addEventListener("change", () => this.noticeOrientation());
    addEventListener("blur", () => this.#cancel());
  }

  get deviceSize() {
    return inRealPixels(screen.width, screen.height);
  }

  get isUpright() {
    return this.#upright.matches;
  }

  /** Gives the canvas one pixel for each of the display's. */
  fitCanvas() {
    const { width, height } = inRealPixels(this.canvas.clientWidth, this.canvas.clientHeight);
    if (width !== this.canvas.width || height !== this.canvas.height) Object.assign(this.canvas, { width, height });
  }

  takeInput() {
    return this.#input.splice(0);
  }

  showHand(isShown) {
    this.canvas.style.cursor = isShown ? "pointer" : "";
  }

  noticeOrientation() {
    this.#hasTurned = true;
    this.#noteNews();
  }

  takeTurn() {
    const hasTurned = this.#hasTurned;
    this.#hasTurned = false;
    return hasTurned;
  }

  staySideways(isSideways) {
    this.canvas.classList.toggle("sideways", isSideways);
  }

  #listenToKeys() {
    const handle = (event) => {
      const code = KEY_CODES.get(event.key);
      const isDown = event.type === "keydown";
      // Shortcuts belong to the browser, and typing to the dialog that lies over the game.
      const isForOthers = event.altKey || event.ctrlKey || event.metaKey || ![document.body, this.canvas].includes(event.target);
      if (!code || (isDown && isForOthers)) return;
      if (isDown) event.preventDefault();
      this.#push({ kind: "key", code, isDown });
    };
    addEventListener("keydown", handle);
    addEventListener("keyup", handle);
  }

  // The game follows one pointer at a time: the first that goes down, until it comes up.
  #listenToPointers() {
    const on = (type, handle) =>
      this.canvas.addEventListener(type, (event) => {
        if ((this.#heldPointerId ?? event.pointerId) === event.pointerId) handle(event);
      });

    // A text selection left on the page, as a dialog over the game may leave one, has the browser update the page's
    // layout for it every frame. Nothing on the page is there to select.
    const forgetSelection = () => getSelection()?.removeAllRanges();
    this.canvas.addEventListener("focus", forgetSelection);
    on("pointerdown", (event) => {
      forgetSelection();
      this.canvas.focus({ preventScroll: true });
      if (event.button !== 0) return;
      this.#heldPointerId = event.pointerId;
      this.canvas.setPointerCapture(event.pointerId);
      this.#pushPointer("down", event);
    });
    on("pointerup", (event) => {
      this.#heldPointerId = null;
      this.#pushPointer("up", event);
    });
    on("pointermove", (event) => this.#pushPointer("move", event));
    on("pointerleave", (event) => this.#pushPointer("leave", event));
    on("pointercancel", () => this.#cancel());

    // Not every browser keeps to touch-action for a double tap, a pinch or a long press.
    for (const type of ["touchstart", "gesturestart", "contextmenu"]) {
      this.canvas.addEventListener(type, (event) => event.preventDefault(), { passive: false });
    }
  }

  #pushPointer(kind, event) {
    const x = event.offsetX / Math.max(this.canvas.clientWidth, 1);
    const y = event.offsetY / Math.max(this.canvas.clientHeight, 1);
    this.#push({ kind, x, y, isFinger: event.pointerType === "touch" });
  }

  #cancel() {
    this.#heldPointerId = null;
    this.#push({ kind: "cancel" });
  }

  #push(input) {
    this.#input.push(input);
    this.#noteNews();
  }
}

function inRealPixels(width, height) {
  const scaled = (length) => Math.max(1, Math.round(length * devicePixelRatio));
  return { width: scaled(width), height: scaled(height) };
}
