"""The web build played in headless Chromium, as a person plays it: served by a real zrserver,
on a phone's viewport with touches and on a desktop with mouse and keys. Each test reads what the
game drew from its own screenshots (the picture and the list of elements drawn) and the page.

    /usr/bin/python3 tests/web/test_web.py --zrserver BIN --site build/web/site [TestName ...]
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from browser import Browser  # noqa: E402
from pictures import Picture  # noqa: E402

OPTIONS = argparse.Namespace(zrserver=None, site=None, assets=None)


class Server:
    """zrserver with the sample data, serving one store's page."""

    def __init__(self, store_folder):
        self.folder = tempfile.mkdtemp(prefix="zrweb-server-")
        data = os.path.join(self.folder, "data")
        subprocess.run([OPTIONS.zrserver, "init-sample", "--data", data, "--assets", OPTIONS.assets],
                       check=True, stdout=subprocess.DEVNULL)
        self.log = open(os.path.join(self.folder, "server.log"), "w")
        self.process = subprocess.Popen(
            [OPTIONS.zrserver, "--data", data, "--port", "0", "--web", os.path.join(OPTIONS.site, store_folder)],
            stdout=subprocess.PIPE, stderr=self.log, text=True)
        line = self.process.stdout.readline()
        match = re.search(r"listening on ([\d.]+):(\d+)", line)
        if not match:
            raise RuntimeError("zrserver did not start: " + line)
        self.url = f"http://127.0.0.1:{match.group(2)}/"
        # The news' picture links name the server's own address.
        subprocess.run([OPTIONS.zrserver, "init-sample", "--data", data, "--assets", OPTIONS.assets,
                        "--web-host", self.url], check=True, stdout=subprocess.DEVNULL)

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)
        self.log.close()


def centre(element):
    x, y, w, h = element["rect"]
    return x + w / 2, y + h / 2


def find(info, suffix, text=None):
    for e in info["elements"]:
        if e["path"].endswith(suffix) and (text is None or e.get("text") == text):
            return e
    return None


class WebTest(unittest.TestCase):
    store = "yandexweb"
    viewport = (960, 540)
    phone = False
    # A minute's match: the tests look at its first seconds.
    query = "?args=--match-time%2060"

    def setUp(self):
        self.server = Server(self.store)
        self.browser = Browser(*self.viewport)
        self.tab = self.open_tab(self.query)

    def tearDown(self):
        for tab in getattr(self, "tabs", []):
            tab.close()
        self.browser.close()
        self.server.close()

    def open_tab(self, query=""):
        tab = self.browser.new_tab()
        tab.emulate(*self.viewport, 1, mobile=self.phone, touch=self.phone)
        self.tabs = getattr(self, "tabs", []) + [tab]
        tab.open(self.server.url + query)
        return tab

    def wait_for_element(self, suffix, timeout=60, text=None, tab=None):
        tab = tab or self.tab
        deadline = time.time() + timeout
        while time.time() < deadline:
            png, info = tab.game_shot("wait")
            element = find(info, suffix, text)
            if element:
                return element, Picture(png), info
            time.sleep(0.25)
        tab.pump()
        self.fail(f"{suffix} never drawn\n" + "\n".join(tab.console[-30:]))

    def press(self, element, tab=None):
        tab = tab or self.tab
        if self.phone:
            tab.tap(*centre(element))
        else:
            tab.click(*centre(element))

    def to_main_menu(self, tab=None):
        button, _, _ = self.wait_for_element("NewsWindow/Content/Panel/Button", 90, tab=tab)
        self.press(button, tab)
        return self.wait_for_element("MainMenu/Content/Battle", tab=tab)

    def start_free_for_all(self):
        battle, _, _ = self.to_main_menu()
        self.press(battle)
        ffa, _, _ = self.wait_for_element("Map0_FFA")
        self.press(ffa)
        self.wait_for_element("Match/Hud/Timer", 90)
        # The start countdown holds the clock at the match's full minute; then play starts.
        deadline = time.time() + 90
        while time.time() < deadline:
            timer, picture, info = self.wait_for_element("Match/Hud/Timer")
            if timer["text"].startswith("00:"):
                return timer, picture, info
        self.fail("the match never started: " + timer["text"])

    # --- Checks the desktop client's tests make too ------------------------------------------
    def assert_hud_drawn(self, picture, info):
        labels = [e for e in info["elements"] if "/Hud/" in e["path"] and e["kind"] == "Label" and e.get("text")]
        self.assertGreaterEqual(len(labels), 3)
        for e in labels:
            self.assertGreater(picture.standing_out(e["rect"]), 0.01, e["path"] + " has its text drawn")

    def assert_sight_at_centre(self, picture, info):
        cx, cy = picture.width / 2, picture.height / 2
        pieces = [e for e in info["elements"] if "/Hud/Sight/Main/" in e["path"] and e["alpha"] >= 0.85]
        self.assertTrue(pieces, "the sight is drawn")
        xs = [centre(e)[0] for e in pieces]
        ys = [centre(e)[1] for e in pieces]
        self.assertLess(abs((min(xs) + max(xs)) / 2 - cx), 3, "centred across")
        self.assertLess(abs((min(ys) + max(ys)) / 2 - cy), 3, "centred up and down")


class DesktopPage(WebTest):
    @staticmethod
    def until(attempt, timeout):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if attempt():
                return True
        return False

    def fires_while_held(self):
        before, _, info = self.wait_for_element("Match/Hud/Magazine")
        self.assertTrue(info["pointerHeld"], "the game holds the pointer")
        self.tab.mouse("mousePressed", 600, 270, "left", 1)
        time.sleep(0.8)
        after, _, _ = self.wait_for_element("Match/Hud/Magazine")
        self.tab.mouse("mouseReleased", 600, 270, "left", 0)
        return before["text"] and after["text"] and int(after["text"]) < int(before["text"])

    def switches_to_the_pistol(self):
        self.tab.key("Digit2", True)
        time.sleep(0.15)
        self.tab.key("Digit2", False)
        time.sleep(0.5)
        _, _, info = self.wait_for_element("Match/Hud/FireMode")
        return find(info, "Match/Hud/FireMode", text="Single") is not None

    def test_start_up_reaches_the_main_menu_with_the_news_from_the_server(self):
        start = time.time()
        note, picture, info = self.wait_for_element("NewsWindow/Content/Panel/Note", 90)
        print(f"figure: page open to the main menu's news {time.time() - start:.1f} s")
        self.assertGreater(picture.distinct_colours(), 3, "not a blank screen")
        self.assertTrue(note["text"].startswith("A new season has begun"), note["text"])
        for label in ("Title", "Note", "Button/Text"):
            e = find(info, "NewsWindow/Content/Panel/" + label)
            self.assertGreater(picture.standing_out(e["rect"]), 0.01, label + " is drawn")
        news_picture = find(info, "NewsWindow/Content/Panel/Picture")
        self.assertIsNotNone(news_picture, "the news picture came from the server")
        self.assertEqual(self.tab.evaluate("document.title"), "Zolt Rush")
        self.assertTrue(self.tab.evaluate("document.getElementById('loading').hidden"), "the page's bar gave way")

    def test_a_free_for_all_is_played_with_mouse_and_keys(self):
        _, picture, info = self.start_free_for_all()
        self.assertIsNone(find(info, "MobileControls/Joystick"), "no touch controls on a desktop")
        # The first click in the match takes the pointer (it does not fire).
        self.tab.click(480, 270)
        time.sleep(1)
        self.assertTrue(self.tab.evaluate("document.pointerLockElement === document.getElementById('canvas')"))
        self.tab.key("W", True)
        self.tab.mouse("mouseMoved", 600, 270)
        time.sleep(0.8)
        self.tab.key("W", False)
        # The bots shoot back: a player who died waits for the respawn (game time, which runs
        # slow while a loaded machine draws few frames), so each try holds the button a moment,
        # until a shot leaves the magazine.
        self.assertTrue(self.until(lambda: self.fires_while_held(), 60), "holding the button fired\n" +
                        "\n".join(self.tab.console[-20:]))
        self.assertTrue(self.until(lambda: self.switches_to_the_pistol(), 60), "key 2 drew the pistol")
        mode, picture, info = self.wait_for_element("Match/Hud/FireMode", text="Single")
        self.assertGreater(picture.distinct_colours(), 12, "a lit scene")
        self.assert_hud_drawn(picture, info)
        self.assert_sight_at_centre(picture, info)
        # Escape is the browser's: it gives the pointer back, and the game lets go too.
        self.tab.evaluate("document.exitPointerLock()")
        time.sleep(0.5)
        _, _, info = self.wait_for_element("Match/Hud/Timer")
        self.assertFalse(info["pointerHeld"])


class PhonePage(WebTest):
    viewport = (844, 390)
    phone = True

    def test_a_free_for_all_is_played_with_touches(self):
        _, picture, info = self.start_free_for_all()
        stick = find(info, "MobileControls/Joystick")
        self.assertIsNotNone(stick, "the touch controls are up")
        self.assertIsNone(find(info, "Match/Hud/Magazine", text="30"), "the phone's magazine counter instead")
        self.assert_hud_drawn(picture, info)
        self.assert_sight_at_centre(picture, info)
        first = self.tab.screenshot_png()
        # The stick: a thumb pushed up from its centre walks forward.
        sx, sy = centre(stick)
        self.tab.touch("touchStart", [(1, sx, sy)])
        for step in range(1, 6):
            self.tab.touch("touchMove", [(1, sx, sy - 10 * step)])
            time.sleep(0.1)
        time.sleep(0.8)
        # The look: a second thumb drags over the free right part of the screen, stick held.
        lx, ly = 560, 120
        self.tab.touch("touchMove", [(1, sx, sy - 50), (2, lx, ly)])
        for step in range(1, 8):
            self.tab.touch("touchMove", [(1, sx, sy - 50), (2, lx + 12 * step, ly)])
            time.sleep(0.05)
        self.tab.touch("touchEnd", [])
        time.sleep(0.5)
        self.assertNotEqual(Picture(self.tab.screenshot_png()).pixels, Picture(first).pixels, "the view moved")
        self.assertTrue(self.hit_a_bot(), "a bot was hit\n" + "\n".join(self.tab.console[-30:]))

    def hit_a_bot(self):
        """Turns the view towards the nearest bot in sight with look drags; the phone's aim assists
        fire once it is under the sight. True once the sight shows a hit."""
        deadline = time.time() + 90
        while time.time() < deadline:
            _, info = self.tab.game_shot("aim", picture=False)
            if any("/Hud/Sight/Hit/" in e["path"] or "/Hud/Sight/Kill/" in e["path"] for e in info["elements"]
                   if e["alpha"] > 0.05):
                return True
            cx, cy = info["width"] / 2, info["height"] / 2
            seen = [o for o in info["objects"] if o["alive"] and o["seen"] and o["rect"][2] > 0]
            if not seen:
                # Nobody in sight: look round.
                self.drag_look(80, 0)
                continue
            target = min(seen, key=lambda o: abs(centre(o)[0] - cx))
            tx, ty = centre(target)
            self.drag_look(max(-200, min(200, (tx - cx) * 1.2)), max(-80, min(80, (ty - cy) * 1.2)))
            time.sleep(0.2)
        return False

    def drag_look(self, dx, dy):
        x, y = 600, 200
        self.tab.touch("touchStart", [(3, x, y)])
        for step in range(1, 5):
            self.tab.touch("touchMove", [(3, x + dx * step / 4, y + dy * step / 4)])
            time.sleep(0.03)
        self.tab.touch("touchEnd", [])

    def test_the_canvas_draws_at_a_capped_pixel_ratio_and_asks_to_turn_in_portrait(self):
        self.tab.call("Emulation.setDeviceMetricsOverride", width=844, height=390, deviceScaleFactor=3, mobile=True)
        self.tab.reload()
        self.tab.wait_for("window.zrPage && window.zrPage.started", 60)
        size = self.tab.wait_for(
            "(() => { const c = document.getElementById('canvas'); return c.width > 844 ? [c.width, c.height] : null; })()",
            30, "the canvas at the phone's density")
        self.assertEqual(size, [1266, 585], "1.5 device pixels per CSS pixel, not 3")
        self.assertFalse(self.tab.evaluate("getComputedStyle(document.getElementById('turn')).display !== 'none'"))
        self.tab.call("Emulation.setDeviceMetricsOverride", width=390, height=844, deviceScaleFactor=1, mobile=True,
                      screenOrientation={"type": "portraitPrimary", "angle": 0})
        self.tab.wait_for("getComputedStyle(document.getElementById('turn')).display !== 'none'", 10,
                          "the notice to turn the phone")
        self.assertIn("Turn your phone", self.tab.evaluate("document.getElementById('turn').textContent"))


class Profile(WebTest):
    store = "gamepush"

    def coins(self):
        count, _, _ = self.wait_for_element("MainMenu/Content/Currency/Count")
        return int(count["text"])

    def test_a_purchase_is_kept_after_a_reload_and_a_second_tab_is_refused(self):
        self.to_main_menu()
        before = self.coins()
        bank, _, _ = self.wait_for_element("MainMenu/Content/Currency/Bank")
        self.press(bank)
        buy, _, info = self.wait_for_element("Packs/Featured")
        buttons = [e for e in info["elements"] if "/Packs/" in e["path"] and e["kind"] == "Image"
                   and e["path"].count("/") == buy["path"].count("/")]
        self.press(buttons[-1])
        self.tab.wait_for("window.zrPortals.showing === 'Purchase'", 20, "the store's payment window")
        self.tab.evaluate("window.zrPortals.close()")  # Pay
        deadline = time.time() + 30
        bought = before
        while time.time() < deadline and bought == before:
            _, _, info = self.wait_for_element("Currency/Count")
            bought = int(find(info, "Currency/Count")["text"])
        self.assertGreater(bought, before, "the coins came")
        self.tab.wait_for("window.zrProfile.writes > 0", 20, "the profile written to IndexedDB")

        other = self.open_tab(self.query)
        other.wait_for("!document.getElementById('notice').hidden", 30, "the second tab's notice")
        self.assertIn("already open in another tab", other.evaluate("document.getElementById('notice').textContent"))
        self.assertFalse(other.evaluate("window.zrPage.started"), "the second tab never opened the profile")

        self.tab.reload()
        self.to_main_menu()
        self.assertEqual(self.coins(), bought, "the coins are still there after the reload")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zrserver", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--assets", required=True)
    args, rest = parser.parse_known_args()
    OPTIONS.zrserver, OPTIONS.site, OPTIONS.assets = args.zrserver, args.site, args.assets
    if not all(os.path.isfile(os.path.join(args.site, store, "zrweb.wasm")) for store in ("yandexweb", "gamepush")):
        print(f"skipped: no web pages in {args.site} (cmake --preset web && cmake --build --preset web)")
        sys.exit(77)
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
