// A development stand-in for the social network's browser SDK. It asks for a name, never for a password, remembers the
// sign-in in this browser, and talks only to the development server that served it.
(() => {
    "use strict";

    const SERVER = new URL(".", document.currentScript.src);
    const STORAGE_KEY = "vostrand.standInName";
    const STYLE = `
        dialog.stand-in { width: 20rem; max-width: 80vw; padding: 1.5rem; border: 4px solid #ddd5c2; border-radius: 18px;
            background: #f6efe0; color: #2e2825; font: 16px/1.4 system-ui, sans-serif; }
        dialog.stand-in::backdrop { background: rgb(46 40 37 / 60%); }
        .stand-in h2 { margin: 0; color: #e8702a; }
        .stand-in input { box-sizing: border-box; width: 100%; margin-bottom: 1rem; padding: 0.6rem; font: inherit;
            border: 2px solid #8e7e77; border-radius: 10px; user-select: text; }
        .stand-in button { margin-right: 0.5rem; padding: 0.6rem 1.2rem; border: 0; border-radius: 10px;
            background: #8e7e77; color: white; font: inherit; font-weight: bold; cursor: pointer; }
        .stand-in button[value="yes"] { background: #009ac9; }`;

    let name = null;

    // Storage may be blocked; the sign-in then lasts until the page closes.
    function withStorage(use) {
        try {
            return use(localStorage);
        } catch {
            return null;
        }
    }

    async function post(path, fields) {
        try {
            const response = await fetch(new URL(path, SERVER), { method: "POST", body: new URLSearchParams(fields) });
            const answer = await response.json();
            return answer.Success ? answer : { error: { message: answer.Error } };
        } catch (error) {
            return { error: { message: String(error) } };
        }
    }

    // Resolves with what was typed (or with true, without a field), and with null when the player cancels.
    function ask({ title, text, action, wantsName }) {
        const dialog = document.createElement("dialog");
        dialog.className = "stand-in";
        dialog.innerHTML = `<style>${STYLE}</style><form method="dialog"><h2></h2><p></p>
            ${wantsName ? '<input name="name" aria-label="Your name" placeholder="Your name" maxlength="40" required>' : ""}
            <button value="yes"></button><button value="no" formnovalidate>Cancel</button></form>`;
        dialog.querySelector("h2").textContent = title;
        dialog.querySelector("p").textContent = text;
        dialog.querySelector("button").textContent = action;
        // The game keeps the space bar and the arrows from the page, but a name may need them.
        for (const type of ["keydown", "keyup"]) dialog.addEventListener(type, (event) => event.stopPropagation());
        document.body.append(dialog);
        dialog.showModal();

        return new Promise((resolve) => {
            dialog.addEventListener("close", () => {
                dialog.remove();
                resolve(dialog.returnValue === "yes" ? (dialog.querySelector("input")?.value ?? true) : null);
            });
        });
    }

    async function signInAs(wanted) {
        const profile = wanted ? await post("me", { name: wanted }) : {};
        if (!profile.id) return { status: "unknown", authResponse: null };
        name = profile.name;
        withStorage((storage) => storage.setItem(STORAGE_KEY, name));
        return { status: "connected", authResponse: { userID: profile.id } };
    }

    window.FB = {
        init() {
            name = withStorage((storage) => storage.getItem(STORAGE_KEY));
        },
        getLoginStatus(callback) {
            signInAs(name).then(callback);
        },
        login(callback) {
            const text = "This local stand-in needs only a name for the leaderboards. Nothing leaves this machine.";
            ask({ title: "Sign in", text, action: "Sign in", wantsName: true }).then(signInAs).then(callback);
        },
        api(path, ...rest) {
            const unknown = { error: { message: `The stand-in does not know ${path}` } };
            (path === "/me" ? post("me", { name: name ?? "" }) : Promise.resolve(unknown)).then(rest.at(-1));
        },
        async ui({ name: title, description }, callback = () => {}) {
            const agreed = await ask({ title, text: description, action: "Post" });
            callback(agreed ? await post("feed", { description }) : undefined);
        },
    };
})();
