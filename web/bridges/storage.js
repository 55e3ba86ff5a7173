const PREFIX = "vostrand/";

/** Local storage. The program cannot catch what JavaScript throws, so each operation gives a value or an error. */
export class StorageBridge {
  read(name) {
    return attempt(() => localStorage.getItem(PREFIX + name));
  }

  write(name, text) {
    return attempt(() => localStorage.setItem(PREFIX + name, text));
  }

  rename(from, to) {
    return attempt(() => {
      const text = localStorage.getItem(PREFIX + from);
      if (text === null) throw new Error(`there is no ${from}`);
      localStorage.setItem(PREFIX + to, text);
      localStorage.removeItem(PREFIX + from);
    });
  }
}

function attempt(operation) {
  try {
    return { value: operation() };
  } catch (error) {
    return { error: String(error) };
  }
}
