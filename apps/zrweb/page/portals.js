// Our stand-ins for the web portals' page scripts: the Zinto portal's SDK, the web controller of
// the Azerion and GamePush builds, and GamePush's advertising. The game calls
// zrPortals.call(sdk, name); the answers go back through the game's exported zrweb_* functions
// as the real scripts' callbacks would. Advertisements are an overlay over the game with a timer
// and a close button: an interstitial may be closed once its timer ran out; a rewarded video
// rewards only when watched to the end, and closing it early cancels it. A GamePush purchase
// asks to Pay or Cancel and answers with the product id or a reason.
(function () {
  "use strict";
  // Outcomes the game's SDKs know (the portal's numbers).
  const Inter = { Showed: 1, NotFound: 2, Skipped: 3 };
  const Reward = { Rewarded: 1, NotFound: 2, Canceled: 3 };

  function answer(name, ...args) {
    const types = args.map((a) => (typeof a === "string" ? "string" : "number"));
    Module.ccall(name, null, types, args);
  }
  const isMobile = () => (window.zrPage && window.zrPage.touch ? 1 : 0);

  // The overlay: resolves with true when it ran to the end, false when closed before.
  function showAd(kind, seconds, closableEarly) {
    const ad = document.getElementById("ad");
    const button = ad.querySelector("button.close");
    ad.querySelector("button.cancel").hidden = true;
    const text = ad.querySelector(".text");
    ad.querySelector(".kind").textContent = kind;
    ad.hidden = false;
    zrPortals.showing = kind;
    zrPortals.shown.push(kind);
    return new Promise((resolve) => {
      let left = seconds;
      const tick = () => {
        text.textContent = left > 0 ? "The game goes on in " + Math.ceil(left) + " s" : "Thank you for watching";
        button.disabled = left > 0 && !closableEarly;
        button.textContent = left > 0 && closableEarly ? "Close (no reward)" : "Close";
      };
      tick();
      const timer = setInterval(() => { left -= 0.25; tick(); }, 250);
      button.onclick = () => {
        clearInterval(timer);
        ad.hidden = true;
        zrPortals.showing = null;
        resolve(left <= 0);
      };
    });
  }

  // The store's payment window, stood in for: Pay or Cancel.
  function askToPay(productId) {
    const ad = document.getElementById("ad");
    const pay = ad.querySelector("button.close");
    const cancel = ad.querySelector("button.cancel");
    ad.querySelector(".kind").textContent = "Purchase";
    ad.querySelector(".text").textContent = "Buy " + productId + "?";
    pay.textContent = "Pay";
    pay.disabled = false;
    cancel.hidden = false;
    ad.hidden = false;
    zrPortals.showing = "Purchase";
    zrPortals.shown.push("Purchase");
    return new Promise((resolve) => {
      const done = (paid) => {
        ad.hidden = true;
        cancel.hidden = true;
        zrPortals.showing = null;
        resolve(paid);
      };
      pay.onclick = () => done(true);
      cancel.onclick = () => done(false);
    });
  }

  const handlers = {
    "ZintoPortalSdk.Init": () => answer("zrweb_zinto_mobile", isMobile()),
    "ZintoPortalSdk.CheckMobilePlatform": () => answer("zrweb_zinto_mobile", isMobile()),
    "ZintoPortalSdk.ShowInter": () =>
      showAd("Advertisement", zrPortals.interSeconds, false).then(() => answer("zrweb_zinto_inter", Inter.Showed)),
    "ZintoPortalSdk.ShowReward": () =>
      showAd("Rewarded video", zrPortals.rewardSeconds, true).then((watched) =>
        answer("zrweb_zinto_reward", watched ? Reward.Rewarded : Reward.Canceled)),
    // The controller answers the mobile question at start-up as well as when asked.
    "WebGLController.Init": () => answer("zrweb_controller_mobile", isMobile()),
    "WebGLController.WC_IsMobileDevice": () => answer("zrweb_controller_mobile", isMobile()),
    "GamePush.ShowFullscreen": () =>
      showAd("Advertisement", zrPortals.interSeconds, false).then(() => answer("zrweb_gamepush_fullscreen_close", 1)),
    "GamePush.ShowRewarded": () =>
      showAd("Rewarded video", zrPortals.rewardSeconds, true).then((watched) => {
        if (watched) answer("zrweb_gamepush_rewarded_reward");
        answer("zrweb_gamepush_rewarded_close", watched ? 1 : 0);
      }),
  };

  window.zrPortals = {
    interSeconds: 3,
    rewardSeconds: 6,
    showing: null,  // the overlay's kind while one is up
    shown: [],      // every overlay shown, in order
    calls: [],      // every call the game made, "sdk.name"
    call(sdk, name) {
      const key = sdk + "." + name;
      this.calls.push(key);
      if (sdk === "GamePush" && name.startsWith("Purchase:")) {
        const id = name.slice("Purchase:".length);
        askToPay(id).then((paid) => answer("zrweb_gamepush_purchase", paid ? 1 : 0, paid ? id : "cancelled by the player"));
        return;
      }
      const handler = handlers[key];
      if (handler) handler();
      else console.warn("zrweb: the page has no " + key);
    },
    // Closes the overlay as a person's tap on its button would.
    close() { document.querySelector("#ad button.close").click(); },
    // The purchase window's Cancel.
    cancel() { document.querySelector("#ad button.cancel").click(); },
  };
})();
