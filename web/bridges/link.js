const MAX_WAITING_MESSAGES = 64;

/** Named channels to the other pages of this origin. */
export class LinkBridge {
  #openNames = new Set();
  #noteNews;

  /** Calls noteNews whenever a message waits in an inbox. */
  constructor(noteNews) {
    this.#noteNews = noteNews;
  }

  /** Null when the name cannot be had. */
  open(name) {
    const channel = this.#openNames.has(name) ? null : openChannel(name);
    if (!channel) return null;

    this.#openNames.add(name);
    const waiting = [];
    channel.onmessage = ({ data }) => {
      if (typeof data !== "string" || waiting.length >= MAX_WAITING_MESSAGES) return;
      waiting.push(data);
      this.#noteNews();
    };
    return {
      take: () => waiting.shift(),
      close: () => {
        channel.close();
        this.#openNames.delete(name);
      },
    };
  }

  send(name, text) {
    const channel = openChannel(name);
    channel?.postMessage(text);
    channel?.close();
  }
}

// Some browsers refuse channels where they block storage.
function openChannel(name) {
  try {
    return new BroadcastChannel(name);
  } catch {
    return null;
  }
}
