"""The web build's figures in headless Chromium (software WebGL: not a phone's figures): the
download, page open to the main menu, and a free-for-all's frame time with the draw calls and
triangles per frame, on a desktop viewport and a phone's.

    /usr/bin/python3 bench/web/figures.py --zrserver BIN --site build/web/site --assets assets
"""

import argparse
import gzip
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "tests", "web"))
import test_web  # noqa: E402

# Counts what the game asks WebGL to draw, per animation frame.
COUNTER = """(() => {
  const p = WebGL2RenderingContext.prototype;
  const count = { calls: 0, triangles: 0, frames: [] };
  const elements = p.drawElements, arrays = p.drawArrays;
  p.drawElements = function (mode, n, type, offset) { count.calls++; count.triangles += n / 3; return elements.apply(this, arguments); };
  p.drawArrays = function (mode, first, n) { count.calls++; count.triangles += n / 3; return arrays.apply(this, arguments); };
  let last = performance.now();
  function frame(now) {
    if (count.calls) { count.frames.push([now - last, count.calls, count.triangles]); }
    count.calls = 0; count.triangles = 0; last = now;
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
  window.zrDrawCount = count;
})()"""


def download(site):
    print("download (bytes, raw / gzip):")
    for name in ("zrweb.wasm", "zrweb.data", "zrweb.js", "zrweb-data.js", "page.js", "portals.js", "index.html"):
        path = os.path.join(site, "yandexweb", name)
        raw = os.path.getsize(path)
        gz = os.path.getsize(path + ".gz") if os.path.exists(path + ".gz") else len(gzip.compress(open(path, "rb").read()))
        print(f"  {name:14} {raw:>10,} {gz:>10,}")


def match_figures(case, label):
    test = case("test_a_free_for_all_is_played_with_touches" if case.phone else
                "test_a_free_for_all_is_played_with_mouse_and_keys")
    test.setUp()
    try:
        test.wait_for_element("NewsWindow/Content/Panel/Note", 120)
        # The page's clock starts when its navigation did.
        menu = test.tab.evaluate("performance.now()") / 1000
        test.start_free_for_all()
        test.tab.evaluate(COUNTER)
        time.sleep(10)
        frames = test.tab.evaluate("window.zrDrawCount.frames")
        ms = sorted(f[0] for f in frames)
        calls = statistics.median(f[1] for f in frames)
        triangles = statistics.median(f[2] for f in frames)
        print(f"{label}: page open to the main menu's news {menu:.1f} s; "
              f"match frames {len(frames)}: median {statistics.median(ms):.1f} ms, p90 {ms[int(len(ms) * 0.9)]:.1f} ms; "
              f"per frame {calls:.0f} draw calls, {triangles:,.0f} triangles")
    finally:
        test.tearDown()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--zrserver", required=True)
    parser.add_argument("--site", required=True)
    parser.add_argument("--assets", required=True)
    args = parser.parse_args()
    test_web.OPTIONS.zrserver, test_web.OPTIONS.site, test_web.OPTIONS.assets = args.zrserver, args.site, args.assets
    download(args.site)
    match_figures(test_web.DesktopPage, "desktop 960x540")
    match_figures(test_web.PhonePage, "phone 844x390 at pixel ratio 1")


if __name__ == "__main__":
    main()
