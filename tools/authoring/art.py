"""Recipe builder: Python helpers that write the drawing recipes of assets/manifest.txt.

A recipe is a list of operations that the C++ generator (tools/resgen) paints with Cairo. Coordinates
are pixels of the picture, y down. Colours are "#rrggbb" or "#rrggbbaa".
"""

INK = "#3b2a20"  # the cartoon outline used by every object


def n(v):
    """Number as short text."""
    if isinstance(v, float):
        s = f"{v:.1f}"
        return s[:-2] if s.endswith(".0") else s
    return str(v)


class R:
    def __init__(self):
        self.ops = []

    def op(self, name, *args, **opts):
        parts = [name]
        for a in args:
            if isinstance(a, str) and not a.startswith("#"):
                parts.append('"' + a + '"')
            elif isinstance(a, (list, tuple)):
                parts.extend(n(v) for v in a)
            else:
                parts.append(a if isinstance(a, str) else n(a))
        for k, v in opts.items():
            if v is None:
                continue
            parts.append(f"{k}={v if isinstance(v, str) else n(v)}")
        self.ops.append(" ".join(parts))
        return self

    # shapes
    def bg(self, c, c2=None):
        return self.op("bg", c, *([c2] if c2 else []))

    def rect(self, x, y, w, h, c, c2=None, r=None, stroke=None, lw=None):
        return self.op("rect", x, y, w, h, c, *([c2] if c2 else []), r=r, stroke=stroke, lw=lw)

    def ell(self, cx, cy, rx, ry, c, c2=None, stroke=None, lw=None):
        return self.op("ell", cx, cy, rx, ry, c, *([c2] if c2 else []), stroke=stroke, lw=lw)

    def circle(self, cx, cy, r, c, c2=None, **k):
        return self.ell(cx, cy, r, r, c, c2, **k)

    def poly(self, c, pts, c2=None, stroke=None, lw=None, smooth=None):
        flat = [v for p in pts for v in p]
        return self.op("poly", c, *([c2] if c2 else []), flat, stroke=stroke, lw=lw, smooth=smooth)

    def line(self, c, lw, pts):
        return self.op("line", c, lw, [v for p in pts for v in p])

    def curve(self, c, lw, p0, p1, p2, p3):
        return self.op("curve", c, lw, [*p0, *p1, *p2, *p3])

    def arc(self, c, lw, cx, cy, r, a0, a1):
        return self.op("arc", c, lw, cx, cy, r, a0, a1)

    def blob(self, cx, cy, rx, ry, seed, c, c2=None, bumps=None, rough=None, stroke=None, lw=None):
        return self.op("blob", cx, cy, rx, ry, seed, c, *([c2] if c2 else []), bumps=bumps, rough=rough,
                       stroke=stroke, lw=lw)

    def dots(self, cx, cy, rx, ry, count, seed, size, c):
        return self.op("dots", cx, cy, rx, ry, count, seed, size, c)

    def star(self, cx, cy, r1, r2, points, c, c2=None, stroke=None, lw=None, rot=None):
        return self.op("star", cx, cy, r1, r2, points, c, *([c2] if c2 else []), stroke=stroke, lw=lw, rot=rot)

    def web(self, cx, cy, r, lw, c, spokes=None, rings=None, seed=None):
        return self.op("web", cx, cy, r, lw, c, spokes=spokes, rings=rings, seed=seed)

    def glow(self, cx, cy, r, c, core=None):
        return self.op("glow", cx, cy, r, c, core=core)

    def splash(self, cx, cy, r, seed, c):
        return self.op("splash", cx, cy, r, seed, c)

    def text(self, x, y, size, c, s, stroke=None, lw=None, fit=None):
        return self.op("text", x, y, size, c, s, stroke=stroke, lw=lw, fit=fit)

    def stripes(self, x, y, w, h, gap, lw, c, vertical=None):
        return self.op("stripes", x, y, w, h, gap, lw, c, vertical=vertical)

    def checker(self, x, y, w, h, size, c):
        return self.op("checker", x, y, w, h, size, c)

    def grain(self, count, seed, c, size=None):
        return self.op("grain", count, seed, c, size=size)

    def clip(self, x, y, w, h):
        return self.op("clip", x, y, w, h)

    def clip_poly(self, pts):
        return self.op("clip", [v for p in pts for v in p])

    # transforms
    def push(self):
        return self.op("push")

    def pop(self):
        return self.op("pop")

    def move(self, x, y):
        return self.op("move", x, y)

    def turn(self, deg):
        return self.op("turn", deg)

    def zoom(self, sx, sy=None):
        return self.op("zoom", sx, *([sy] if sy is not None else []))

    def erase(self):
        """Until the next pop, whatever is drawn takes its shape out of the picture instead."""
        return self.op("erase")

    def mirror(self):
        return self.op("mirror")

    def extend(self, other):
        self.ops.extend(other.ops)
        return self

    def place(self, other, x, y, s=1.0, deg=0):
        """Draws another recipe (drawn around its own origin) at (x, y), scaled and turned."""
        self.push().move(x, y)
        if deg:
            self.turn(deg)
        if s != 1.0:
            self.zoom(s)
        self.extend(other)
        return self.pop()

    def label(self, x, y, s, size=16, c="#ffffff", fit=None):
        """The small caption that names a picture whose shape alone does not say what it is."""
        w = fit or (len(s) * size * 0.62 + 10)
        self.rect(x - w / 2 - 4, y - size * 0.75, w + 8, size * 1.5, "#00000088", r=size * 0.6)
        return self.text(x, y, size, c, s, fit=w)

    def __str__(self):
        return " ; ".join(self.ops)


def shade(c, k):
    """The colour made lighter (k > 0) or darker (k < 0)."""
    r, g, b = int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)
    a = c[7:9]
    if k >= 0:
        r, g, b = (int(v + (255 - v) * k) for v in (r, g, b))
    else:
        r, g, b = (int(v * (1 + k)) for v in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}{a}"


def alpha(c, a):
    return c[:7] + f"{int(a * 255):02x}"
