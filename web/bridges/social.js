const LOAD_MILLISECONDS = 4_000;
const STATUS_MILLISECONDS = 5_000;
const GRAPH_MILLISECONDS = 20_000;

/** The social network's SDK, the global FB. Questions are known by number, and each gets one answer. */
export class SocialBridge {
  #sdk = null;
  #lastId = 0;
  #answers = [];
  #noteNews;

  /** Calls noteNews whenever an answer waits. */
  constructor(noteNews) {
    this.#noteNews = noteNews;
  }

  /** Ends when the SDK has loaded, has failed to, or has taken too long to be waited for. */
  async load(url) {
    await new Promise((resolve) => {
      document.head.append(Object.assign(document.createElement("script"), { src: url, onload: resolve, onerror: resolve }));
      setTimeout(resolve, LOAD_MILLISECONDS);
    });
    this.#sdk = globalThis.FB ?? null;
  }

  /** Null when the SDK is not there or refuses to start. */
  init(appId, options) {
    try {
      this.#sdk.init({ ...JSON.parse(options), appId });
    } catch {
      return null;
    }
    return this.#ask((answer) => {
      this.#sdk.getLoginStatus((status) => answer(signInOutcome(status)));
      // The SDK stays silent where its cookies are blocked; the player is then a guest.
      setTimeout(() => answer({}), STATUS_MILLISECONDS);
    });
  }

  login(options) {
    return this.#ask((answer) => this.#sdk.login((status) => answer(signInOutcome(status)), JSON.parse(options)));
  }

  api(path, parameters) {
    return this.#ask((answer) => {
      this.#sdk.api(path, JSON.parse(parameters), (response) =>
        answer(response && !response.error ? { result: response } : { failure: response?.error ?? {} }),
      );
      setTimeout(() => answer({ failure: { message: "timed out" } }), GRAPH_MILLISECONDS);
    });
  }

  ui(method, fields) {
    this.#ask(() => this.#sdk.ui({ ...JSON.parse(fields), method }, () => {}));
  }

  takeAnswers() {
    return this.#answers.splice(0);
  }

  #ask(question) {
    const id = ++this.#lastId;
    new Promise(question)
      .catch((error) => ({ failure: { message: String(error) } }))
      .then((outcome) => {
        this.#answers.push({ id, outcome: JSON.stringify(outcome) });
        this.#noteNews();
      });
    return id;
  }
}

function signInOutcome(status) {
  return { result: status?.authResponse, failure: status?.error };
}
