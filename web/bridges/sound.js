import { download } from "./http.js";

// Decoded music is large, so only the newest tracks are kept.
const KEPT_TRACKS = 2;

/** Web Audio. Browsers keep it silent until the player's first gesture: loops wait for that, single sounds are dropped. */
export class SoundBridge {
  #context = openContext();
  #effects = new Map();
  #tracks = new Map();
  #hadGesture = false;
  #noteNews;

  /** Calls noteNews whenever a sound has ended. */
  constructor(noteNews) {
    this.#noteNews = noteNews;
    for (const gesture of ["pointerdown", "pointerup", "touchend", "keydown"]) {
      addEventListener(gesture, () => this.#noticeGesture(), { capture: true });
    }
    document.addEventListener("visibilitychange", () => this.#followVisibility());
  }

  get hasDevice() {
    return this.#context !== null;
  }

  prepare(url) {
    if (this.hasDevice && !this.#effects.has(url)) this.#effects.set(url, this.#decode(url));
  }

  play(url, offset, loops, volume) {
    const voice = new Voice(this.#context, volume, this.#noteNews);
    const isAudible = loops > 1 || this.#hadGesture || this.#context.state === "running";
    if (isAudible) (this.#effects.get(url) ?? this.#track(url)).then((buffer) => voice.start(buffer, offset, loops));
    else voice.stop();
    return voice;
  }

  close() {
    this.#context?.close();
    this.#context = null;
  }

  #noticeGesture() {
    this.#hadGesture = true;
    this.#followVisibility();
  }

  // A hidden page's game stands still, and so does its sound.
  #followVisibility() {
    if (document.hidden) this.#context?.suspend();
    else this.#context?.resume();
  }

  #track(url) {
    const track = this.#tracks.get(url) ?? this.#decode(url);
    this.#tracks.delete(url);
    this.#tracks.set(url, track);
    if (this.#tracks.size > KEPT_TRACKS) this.#tracks.delete(this.#tracks.keys().next().value);
    return track;
  }

  // Null for a sound that is missing or damaged.
  async #decode(url) {
    try {
      const { body } = await download(url);
      return await this.#context.decodeAudioData(body.buffer);
    } catch (error) {
      console.warn(`${url} cannot be played: ${error}`);
      this.#tracks.delete(url);
      return null;
    }
  }
}

/** One playing of a sound, which exists before its samples have arrived. */
class Voice {
  hasEnded = false;
  #gain;
  #source = null;
  #noteEnd;

  constructor(context, volume, noteEnd) {
    this.#noteEnd = noteEnd;
    this.#gain = new GainNode(context, { gain: volume });
    this.#gain.connect(context.destination);
  }

  start(buffer, offset, loops) {
    if (this.hasEnded || !buffer || offset >= buffer.duration) return this.stop();

    const from = Math.max(offset, 0);
    this.#source = new AudioBufferSourceNode(this.#gain.context, { buffer, loop: loops > 1, loopStart: from, loopEnd: buffer.duration });
    this.#source.onended = () => this.stop();
    this.#source.connect(this.#gain);
    this.#source.start(0, from, (buffer.duration - from) * loops);
  }

  setVolume(volume) {
    this.#gain.gain.value = volume;
  }

  stop() {
    if (!this.hasEnded) this.#noteEnd();
    this.hasEnded = true;
    this.#source?.stop();
    this.#gain.disconnect();
  }
}

function openContext() {
  try {
    return new AudioContext();
  } catch {
    return null;
  }
}
