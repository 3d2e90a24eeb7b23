// The page around the game: loads the program and its data with a progress bar, loads the
// profile from IndexedDB and writes it back after every save, keeps a second tab of the game
// from opening the same profile, goes full screen (and landscape) on a phone's first tap, and
// starts the game with the browser's answers (touch screen, configuration address).
(function () {
  "use strict";
  const $ = (id) => document.getElementById(id);
  const query = new URLSearchParams(location.search);
  // A phone or tablet: a coarse pointer and a touch screen. ?mobile=1 forces the phone's path.
  const touch = matchMedia("(pointer: coarse)").matches && navigator.maxTouchPoints > 0;
  window.zrPage = { touch, started: false, frames: 0 };

  function showNotice(text) {
    $("loading").hidden = true;
    $("notice").textContent = text;
    $("notice").hidden = false;
  }

  // --- Loading: the program's and the data's bytes, then the game's own start-up bar. ------
  const progress = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    const done = progress.wasm[0] + progress.data[0];
    const total = progress.wasm[1] + progress.data[1];
    if (total > 0) $("bar").style.width = Math.min(100, (100 * done) / total).toFixed(1) + "%";
    $("status").textContent = total > 0 ? "Loading… " + (done / 1048576).toFixed(1) + " / " +
      (total / 1048576).toFixed(1) + " MB" : "Loading…";
  }

  // The program itself, read with progress and handed to the module (no second download).
  function loadWasm() {
    return fetch("zrweb.wasm").then((response) => {
      if (!response.ok) throw new Error("zrweb.wasm: " + response.status);
      const total = Number(response.headers.get("Content-Length")) || 0;
      progress.wasm[1] = total;
      if (!response.body || !total) return response.arrayBuffer();
      const reader = response.body.getReader();
      const chunks = [];
      let received = 0;
      const pump = () => reader.read().then(({ done, value }) => {
        if (done) {
          const bytes = new Uint8Array(received);
          let at = 0;
          for (const c of chunks) { bytes.set(c, at); at += c.length; }
          return bytes.buffer;
        }
        chunks.push(value);
        received += value.length;
        progress.wasm[0] = Math.min(received, total);
        showProgress();
        return pump();
      });
      return pump();
    });
  }

  // --- The profile: IndexedDB under /profile, copied back after each save. ------------------
  const profile = {
    syncing: false, again: false, writes: 0,
    sync() {
      if (this.syncing) { this.again = true; return; }
      this.syncing = true;
      Module.FS.syncfs(false, (error) => {
        this.syncing = false;
        if (error) console.error("zrweb: the profile could not be written to the browser's storage: " + error);
        else this.writes++;
        if (this.again) { this.again = false; this.sync(); }
      });
    },
  };
  window.zrProfile = profile;

  function mountProfile() {
    const FS = Module.FS;
    FS.mkdir("/profile");
    FS.mount(FS.filesystems.IDBFS, {}, "/profile");
    Module.addRunDependency("profile");
    FS.syncfs(true, (error) => {
      if (error) console.error("zrweb: the profile could not be read from the browser's storage: " + error);
      Module.removeRunDependency("profile");
    });
  }

  // --- One tab at a time: the profile is the tab's that holds the lock. ----------------------
  const kLock = "zrgame-profile";
  function holdProfileLock() {
    if (navigator.locks) {
      return new Promise((resolve) => {
        navigator.locks.request(kLock, { ifAvailable: true }, (lock) => {
          resolve(!!lock);
          // Held as long as the page lives.
          return lock ? new Promise(() => {}) : undefined;
        });
      });
    }
    // Pages that are not secure contexts (a phone on the local network over http) have no
    // locks: a heartbeat in localStorage stands in.
    const me = Math.random().toString(36).slice(2);
    const owner = () => { try { return JSON.parse(localStorage.getItem(kLock) || "null"); } catch (e) { return null; } };
    const other = owner();
    if (other && other.id !== me && Date.now() - other.at < 4000) return Promise.resolve(false);
    const beat = () => localStorage.setItem(kLock, JSON.stringify({ id: me, at: Date.now() }));
    beat();
    setInterval(beat, 1000);
    addEventListener("pagehide", () => { const o = owner(); if (o && o.id === me) localStorage.removeItem(kLock); });
    return Promise.resolve(true);
  }

  // --- The page's lifecycle: everything saved is written when the page goes away. ------------
  function pageHidden(hidden) {
    if (window.zrPage.started) Module.ccall("zrweb_page_hidden", null, ["number"], [hidden ? 1 : 0]);
  }
  document.addEventListener("visibilitychange", () => pageHidden(document.visibilityState === "hidden"));
  addEventListener("pagehide", () => pageHidden(true));

  // --- A phone's first tap: full screen, landscape. -----------------------------------------
  function firstTap() {
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen) {
      root.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock("landscape"))
        .catch(() => {});
    }
  }
  if (touch) addEventListener("touchend", firstTap, { once: true, capture: true });
  $("canvas").addEventListener("contextmenu", (e) => e.preventDefault());

  function startArguments() {
    const meta = document.querySelector('meta[name="zr-config-root"]');
    const configRoot = (meta && meta.content) || location.origin + "/";
    const args = ["--touch", touch ? "1" : "0", "--config-root", configRoot];
    if (query.get("mobile") === "1") args.push("--mobile");
    // Extra client options for tests and trials (?args=--match-time%2030).
    const extra = query.get("args");
    if (extra) args.push(...extra.split(" ").filter((a) => a.length));
    return args;
  }

  // --- Start. -----------------------------------------------------------------------------
  window.Module = {
    canvas: $("canvas"),
    preRun: [mountProfile],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: (text) => {
      // The data package reports "Downloading data... (done/total)".
      const m = /\((\d+)\/(\d+)\)/.exec(text || "");
      if (m) { progress.data = [Number(m[1]), Number(m[2])]; showProgress(); }
    },
    onAbort: (what) => showNotice("The game stopped: " + what),
    onRuntimeInitialized: () => {
      $("loading").hidden = true;
      window.zrPage.started = true;
      Module.callMain(startArguments());
    },
  };

  holdProfileLock().then((mine) => {
    if (!mine) {
      showNotice("Zolt Rush is already open in another tab. Close it there to play here.");
      return;
    }
    showProgress();
    loadWasm().then((bytes) => {
      Module.wasmBinary = bytes;
      for (const src of ["zrweb-data.js", "zrweb.js"]) {
        const script = document.createElement("script");
        script.src = src;
        script.async = false;
        document.body.appendChild(script);
      }
    }).catch((error) => showNotice("The game could not be loaded: " + error.message));
  });
})();
