"""The desktop program's headless host driven line by line, the same way as the page, so the browser
test can put both through the same steps and compare what they show."""
import json
import subprocess

QUERIES = ("scene", "tree", "find", "settings", "globals", "events", "missing", "tapon", "until")


class Headless:
    def __init__(self, program, width, height):
        self.width, self.height = width, height
        self.proc = subprocess.Popen([program, "--headless", "--screen", f"{width}x{height}", "--script", "-"],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        if line.split(" ", 1)[0] in QUERIES:
            answer = self.proc.stdout.readline()
            if not answer:
                raise AssertionError(f"the headless host ended at: {line}")
            return answer.rstrip("\n")
        return None

    def query(self, line):
        return json.loads(self.send(line))

    def query_text(self, line):
        return self.send(line)

    def wait(self, seconds):
        self.send(f"wait {seconds}")

    def wait_for(self, predicate, seconds, what):
        for _ in range(int(seconds * 10) + 1):
            value = predicate()
            if value:
                return value
            self.wait(0.1)
        raise AssertionError(f"timed out after {seconds} s waiting for {what}")

    def wait_scene(self, name, seconds=30):
        return self.wait_for(lambda: self.query("scene").get("class") == name, seconds, f"the scene {name}")

    def tap(self, x, y):
        self.send(f"tap {x:.2f} {y:.2f}")

    def drag(self, x1, y1, x2, y2, steps=12, pause=None):
        self.send(f"drag {x1:.2f} {y1:.2f} {x2:.2f} {y2:.2f} {steps}")

    def screenshot(self, path):
        self.send(f"screenshot {path}")
        self.send("scene")  # answered only once the picture is written

    def close(self):
        if self.proc.poll() is None:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
            self.proc.wait(30)
