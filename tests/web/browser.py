"""Debian's chromium, headless, driven over its DevTools protocol (python3-websocket), for the web
page's test and benchmark. Run under /usr/bin/python3, which has Debian's python modules."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time

import websocket


def find_chromium():
    for name in (os.environ.get("GLIMMER_CHROMIUM"), "chromium", "chromium-browser", "google-chrome"):
        if name and shutil.which(name):
            return shutil.which(name)
    raise SystemExit("no chromium on PATH (Debian: apt-get install chromium), or set GLIMMER_CHROMIUM")


class Browser:
    """One headless chromium with one page; the page's WebGL drawn by the software renderer."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="glimmer-chromium-")
        args = [find_chromium(), "--headless=new", "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-first-run", "--no-default-browser-check", "--disable-quic", "--mute-audio",
                "--autoplay-policy=user-gesture-required", f"--window-size={width},{height}",
                f"--user-data-dir={self.profile}", "--remote-debugging-port=0", "about:blank"]
        # Chromium refuses to start as root without it; it turns off its protection, so only then.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline or self.proc.poll() is not None:
                self.close()
                raise SystemExit("chromium did not start")
            time.sleep(0.05)
        port = int(open(port_file).read().split()[0])
        self.width, self.height = width, height
        self.launch = (width, height)  # the viewport the page was loaded in, which the game fits to
        self.ws = self._connect_page(port)
        self.next_id = 0
        self.call("Page.enable")
        self.call("Runtime.enable")
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=False)
        self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def _connect_page(self, port):
        import urllib.request
        deadline = time.time() + 10
        while True:
            try:
                targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
                page = next(t for t in targets if t.get("type") == "page")
                return websocket.create_connection(page["webSocketDebuggerUrl"], timeout=60,
                                                   suppress_origin=True)
            except (OSError, StopIteration):
                if time.time() > deadline:
                    raise
                time.sleep(0.1)

    def call(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({"id": mine, "method": method, "params": params}))
        while True:
            msg = json.loads(self.ws.recv())
            if msg.get("id") == mine:
                if "error" in msg:
                    raise RuntimeError(f"{method}: {msg['error']}")
                return msg.get("result", {})

    def evaluate(self, expression):
        r = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression}: {r['exceptionDetails']}")
        return r["result"].get("value")

    def open(self, url):
        self.launch = (self.width, self.height)
        self.call("Page.navigate", url=url)

    def reload(self):
        self.launch = (self.width, self.height)
        self.call("Page.reload", ignoreCache=False)

    def resize(self, width, height):
        """The browser window changes size (a tablet turned): the game keeps its launch fit."""
        self.width, self.height = width, height
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=False)

    def query(self, line):
        """The page's answer to a headless query command, parsed; None before the game has started."""
        text = self.evaluate(f"window.glimmerQuery ? window.glimmerQuery({json.dumps(line)}) : null")
        return None if text is None else json.loads(text)

    def query_text(self, line):
        return self.evaluate(f"window.glimmerQuery({json.dumps(line)})")

    def wait(self, seconds):
        time.sleep(seconds)

    def wait_for(self, predicate, seconds, what):
        deadline = time.time() + seconds
        while time.time() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"timed out after {seconds} s waiting for {what}")

    def wait_scene(self, name, seconds=30):
        return self.wait_for(lambda: (self.query("scene") or {}).get("class") == name, seconds,
                             f"the scene {name}")

    def to_page(self, x, y):
        """Design units (1024 x 768, y up) to the page's CSS pixels: the design area stretched over the
        launch viewport, which keeps its proportions centred in the window as it is now."""
        lw, lh = self.launch
        scale = min(self.width / lw, self.height / lh)
        left, top = (self.width - lw * scale) / 2, (self.height - lh * scale) / 2
        return left + x / 1024 * lw * scale, top + (1 - y / 768) * lh * scale

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: [(x, y, id)] in design units."""
        pts = []
        for x, y, ident in points:
            px, py = self.to_page(x, y)
            pts.append({"x": px, "y": py, "id": ident})
        self.call("Input.dispatchTouchEvent", type=kind, touchPoints=pts if kind != "touchEnd" else [])

    def tap(self, x, y):
        self.touch("touchStart", [(x, y, 1)])
        time.sleep(0.05)
        self.touch("touchEnd", [])

    def drag(self, x1, y1, x2, y2, steps=12, pause=0.03):
        self.touch("touchStart", [(x1, y1, 1)])
        for i in range(1, steps + 1):
            time.sleep(pause)
            t = i / steps
            self.touch("touchMove", [(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, 1)])
        time.sleep(pause)
        self.touch("touchEnd", [])

    def click(self, x, y):
        px, py = self.to_page(x, y)
        for kind in ("mouseMoved", "mousePressed", "mouseReleased"):
            self.call("Input.dispatchMouseEvent", type=kind, x=px, y=py, button="left", clickCount=1)
            time.sleep(0.05)

    def key(self, name):
        """A key pressed and released, by its DOM name (Escape, Backspace)."""
        codes = {"Escape": 27, "Backspace": 8}
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name,
                      windowsVirtualKeyCode=codes[name])
            time.sleep(0.05)

    def set_hidden(self, hidden):
        """The tab hidden or shown again, as the page sees it when the user switches away and back."""
        self.evaluate("Object.defineProperty(document, 'hidden', {value: %s, configurable: true});"
                      "Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});"
                      "document.dispatchEvent(new Event('visibilitychange'))"
                      % ("true" if hidden else "false", "hidden" if hidden else "visible"))

    def screenshot(self, path):
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def close(self):
        try:
            if getattr(self, "ws", None):
                self.ws.close()
        finally:
            if self.proc.poll() is None:
                self.proc.terminate()
                try:
                    self.proc.wait(10)
                except subprocess.TimeoutExpired:
                    self.proc.kill()
            shutil.rmtree(self.profile, ignore_errors=True)


class Server:
    """python3 -m http.server on 127.0.0.1 serving the built page."""

    def __init__(self, folder):
        import socket
        s = socket.socket()
        s.bind(("127.0.0.1", 0))
        self.port = s.getsockname()[1]
        s.close()
        self.proc = subprocess.Popen(["/usr/bin/python3", "-m", "http.server", str(self.port), "--bind",
                                      "127.0.0.1", "--directory", folder],
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        import urllib.request
        deadline = time.time() + 10
        while True:
            try:
                urllib.request.urlopen(f"http://127.0.0.1:{self.port}/glimmer.html").read()
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.05)

    def url(self, page="glimmer.html"):
        return f"http://127.0.0.1:{self.port}/{page}"

    def close(self):
        self.proc.terminate()
        self.proc.wait(10)
