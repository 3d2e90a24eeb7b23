"""Headless Chromium from Debian driven over the DevTools protocol, for the web build's tests.

Starts the browser with software WebGL (SwiftShader) and a fresh profile folder, opens pages,
emulates phones (viewport, touch, pixel ratio), sends touches, mouse and keys as a person's, and
reads the page (JavaScript values, the console, screenshots). Only the loopback is ever asked.
"""

import base64
import itertools
import json
import os
import shutil
import socket
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket


def find_chromium():
    for name in (os.environ.get("ZR_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise RuntimeError("no Chromium on PATH (scripts/install-deps.sh installs Debian's chromium)")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Browser:
    def __init__(self, width=1280, height=720):
        self.profile = tempfile.mkdtemp(prefix="zrweb-chromium-")
        self.port = free_port()
        args = [
            find_chromium(), "--headless=new", "--use-gl=angle", "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader", "--disable-background-networking", "--disable-component-update",
            "--disable-sync", "--no-first-run", "--no-default-browser-check", "--disable-quic",
            "--autoplay-policy=no-user-gesture-required", "--mute-audio",
            "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
            "--disable-backgrounding-occluded-windows",
            f"--window-size={width},{height}", f"--user-data-dir={self.profile}",
            f"--remote-debugging-port={self.port}", "--remote-allow-origins=*", "about:blank",
        ]
        # Chromium refuses to start as root without it; it turns its protection off, so only then.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait_for_endpoint()

    def _wait_for_endpoint(self):
        deadline = time.time() + 30
        while time.time() < deadline:
            try:
                with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/version", timeout=1):
                    return
            except OSError:
                time.sleep(0.1)
        raise RuntimeError("Chromium's DevTools endpoint did not come up")

    def new_tab(self, url="about:blank"):
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?{url}", method="PUT")
        with urllib.request.urlopen(request, timeout=10) as answer:
            target = json.load(answer)
        return Tab(target["webSocketDebuggerUrl"])

    def close(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Tab:
    def __init__(self, ws_url):
        self.ws = websocket.create_connection(ws_url, timeout=60, suppress_origin=True)
        self.ids = itertools.count(1)
        self.lock = threading.Lock()
        self.console = []
        self.events = []
        self.call("Runtime.enable")
        self.call("Page.enable")

    def call(self, method, **params):
        with self.lock:
            message_id = next(self.ids)
            self.ws.send(json.dumps({"id": message_id, "method": method, "params": params}))
            while True:
                message = json.loads(self.ws.recv())
                if message.get("id") == message_id:
                    if "error" in message:
                        raise RuntimeError(f"{method}: {message['error']}")
                    return message.get("result", {})
                self._event(message)

    def _event(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in message["params"]["args"])
            self.console.append(text)
        elif method == "Runtime.exceptionThrown":
            self.console.append("EXCEPTION " + json.dumps(message["params"]["exceptionDetails"])[:2000])
        else:
            self.events.append(message)

    def evaluate(self, expression, await_promise=False):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def pump(self):
        """Reads the events sent since the last call (the console)."""
        self.evaluate("0")

    def wait_for(self, expression, timeout, what=None, interval=0.25):
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError:
                value = None  # the page is still loading: what it names is not there yet
            if value:
                return value
            time.sleep(interval)
        raise AssertionError(f"timed out after {timeout} s waiting for {what or expression}\n" +
                             "\n".join(self.console[-40:]))

    def emulate(self, width, height, ratio=1, mobile=False, touch=False):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=ratio,
                  mobile=mobile, screenOrientation={"type": "landscapePrimary", "angle": 90} if mobile else
                  {"type": "landscapePrimary", "angle": 0})
        self.call("Emulation.setTouchEmulationEnabled", enabled=touch, maxTouchPoints=5 if touch else 1)
        # A headless window has no focus of its own; a person's page in front has.
        self.call("Emulation.setFocusEmulationEnabled", enabled=True)
        if touch:
            self.call("Emulation.setEmitTouchEventsForMouse", enabled=False)

    def open(self, url):
        self.call("Page.navigate", url=url)

    def reload(self):
        self.call("Page.reload", ignoreCache=False)

    # --- Input, as a person's -------------------------------------------------------------
    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(id, x, y)] in CSS pixels."""
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"x": x, "y": y, "id": i, "radiusX": 4, "radiusY": 4, "force": 1}
                               for i, x, y in points])

    def tap(self, x, y, finger=0):
        self.touch("touchStart", [(finger, x, y)])
        time.sleep(0.08)
        self.touch("touchEnd", [])

    def mouse(self, kind, x, y, button="none", buttons=0, dx=0, dy=0):
        params = {"type": kind, "x": x, "y": y, "button": button, "buttons": buttons, "clickCount": 1}
        self.call("Input.dispatchMouseEvent", **params)

    def click(self, x, y):
        self.mouse("mouseMoved", x, y)
        self.mouse("mousePressed", x, y, "left", 1)
        time.sleep(0.08)
        self.mouse("mouseReleased", x, y, "left", 0)

    KEYS = {"W": ("KeyW", 87), "A": ("KeyA", 65), "S": ("KeyS", 83), "D": ("KeyD", 68), "R": ("KeyR", 82),
            "Digit2": ("Digit2", 50), "Digit1": ("Digit1", 49), "Space": ("Space", 32),
            "ShiftLeft": ("ShiftLeft", 16), "Escape": ("Escape", 27)}

    def key(self, name, down):
        code, number = self.KEYS[name]
        self.call("Input.dispatchKeyEvent", type="keyDown" if down else "keyUp", code=code,
                  windowsVirtualKeyCode=number, key=code[-1] if code.startswith(("Key", "Digit")) else code)

    # --- What the page shows --------------------------------------------------------------
    def screenshot_png(self):
        return base64.b64decode(self.call("Page.captureScreenshot", format="png")["data"])

    def game_shot(self, name, timeout=20, picture=True):
        """The game's own screenshot of its next frame: the PNG bytes (None unless `picture`) and
        the drawn elements."""
        path = f"/tmp/{name}.png"
        self.wait_for("window.zrPage && window.zrPage.started", timeout, "the game to start")
        self.evaluate(f"Module.FS.analyzePath('{path}.json').exists && Module.FS.unlink('{path}.json'); 0")
        self.evaluate(f"Module.ccall('zrweb_screenshot', null, ['string'], ['{path}'])")
        self.wait_for(f"Module.FS.analyzePath('{path}.json').exists", timeout, f"the game's screenshot {name}",
                      interval=0.05)
        info = json.loads(self.evaluate(f"Module.FS.readFile('{path}.json', {{encoding: 'utf8'}})"))
        if not picture:
            return None, info
        png = base64.b64decode(self.evaluate(
            f"(() => {{ const b = Module.FS.readFile('{path}'); let s = ''; "
            f"for (let i = 0; i < b.length; i += 32768) s += String.fromCharCode.apply(null, b.subarray(i, i + 32768)); "
            f"return btoa(s); }})()"))
        return png, info

    def close(self):
        try:
            self.ws.close()
        except OSError:
            pass
