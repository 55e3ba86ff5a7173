const STALL_MILLISECONDS = 20_000;

/** Fetches the address, posting the form if there is one. Rejects when no answer comes or it stops arriving. */
export async function download(url, form = null, onProgress = () => {}) {
  const controller = new AbortController();
  let watchdog;
  const keepAlive = () => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => controller.abort(new Error("timed out")), STALL_MILLISECONDS);
  };

  try {
    keepAlive();
    const post = { method: "POST", body: form, headers: { "Content-Type": "application/x-www-form-urlencoded" } };
    const response = await fetch(url, { signal: controller.signal, ...(form === null ? {} : post) });

    // The announced length is that of the compressed body, which may be passed.
    const announced = Number(response.headers.get("Content-Length"));
    const reader = response.body?.getReader();
    const chunks = [];
    let loaded = 0;
    for (let chunk; (chunk = (await reader?.read())?.value); ) {
      keepAlive();
      chunks.push(chunk);
      loaded += chunk.length;
      onProgress(loaded, announced > 0 ? Math.max(announced, loaded) : 0);
    }
    return { status: response.status, body: joined(chunks, loaded) };
  } finally {
    clearTimeout(watchdog);
  }
}

function joined(chunks, length) {
  const bytes = new Uint8Array(length);
  let offset = 0;
  for (const chunk of chunks) {
    bytes.set(chunk, offset);
    offset += chunk.length;
  }
  return bytes;
}

/** The game's requests, known by number. */
export class HttpBridge {
  #lastId = 0;
  #news = [];
  #noteNews;

  /** Calls noteNews whenever a request has progressed or ended. */
  constructor(noteNews) {
    this.#noteNews = noteNews;
  }

  send(url, form) {
    const id = ++this.#lastId;
    const onProgress = (loaded, total) => this.#push({ id, hasEnded: false, loaded, total });
    download(url, form, onProgress)
      .catch((error) => ({ status: 0, body: new Uint8Array(), error: String(error) }))
      .then((outcome) => this.#push({ id, hasEnded: true, error: "", ...outcome }));
    return id;
  }

  takeNews() {
    return this.#news.splice(0);
  }

  #push(news) {
    this.#news.push(news);
    this.#noteNews();
  }
}
