/*
 * Runs a parsed recipe as a list of drawing operations on one Cairo context. paintRecipe looks up
 * each operation's name in the painters() table and calls the function found there, in recipe
 * order, so later shapes cover earlier ones. Most shapes build a path and hand it to fillAndStroke
 * or strokeWith, which use it up. Clip, move, turn, zoom and erase draw nothing: they change the
 * Cairo state for what follows, until a pop restores it. Each operation with random detail seeds a
 * Dice of its own, so adding one to a recipe does not disturb the others.
 */
#include "tools/resgen/painter.h"

#include "tools/resgen/recipe.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A small deterministic random source, so that a recipe always draws the same picture.
class Dice {
public:
    // The seed is scaled before its fraction is cut off, so 1 and 1.5 start differently (7919 and
    // 11878). It must not be negative, because a negative double has no defined conversion to
    // uint64_t.
    explicit Dice(double seed) : state_(static_cast<uint64_t>(seed * 7919.0) * 2654435761u + 12345u) {}
    double unit() {
        // A linear congruential step that relies on unsigned wrap-around at 64 bits. The low bits
        // of such a generator are its weakest, so only the top 53 are used; dividing them by 2^53
        // gives a value from 0 up to but not including 1.
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    double range(double a, double b) { return a + (b - a) * unit(); }

private:
    uint64_t state_;
};

// Borrows the Cairo context. The size is that of the picture being painted, which in an atlas is
// the region and not the page, so "bg" and "grain" cover just the region.
struct Context {
    cairo_t* cr;
    int width, height;
};

void setColour(cairo_t* cr, const Colour& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Fills the current path with the op's first colour (or a vertical gradient to its second), then strokes
// it when the op has a stroke= colour.
void fillAndStroke(const Context& ctx, const Operation& op, double top, double bottom) {
    cairo_t* cr = ctx.cr;
    if (op.colours.size() >= 2) {
        // The gradient runs between the given heights in user space, and not over the path's real
        // extent. Parts of the path beyond them take the nearest end colour.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
        const Colour &a = op.colours[0], &b = op.colours[1];
        cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
        cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
        cairo_set_source(cr, p);
        // The context keeps its own reference to the pattern, so this gives up only ours.
        cairo_pattern_destroy(p);
    } else {
        setColour(cr, op.colour(0));
    }
    if (op.hasColourOption("stroke")) {
        // The fill must leave the path in place for the stroke. The line is centred on the
        // outline, so with the default width of 3 it covers 1.5 of the fill and reaches 1.5
        // outside it.
        cairo_fill_preserve(cr);
        setColour(cr, op.colourOption("stroke"));
        cairo_set_line_width(cr, op.option("lw", 3));
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void strokeWith(cairo_t* cr, const Colour& c, double width) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corner arcs cannot overlap: 100 by 20
    // with r=30 gets a radius of 10 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Starts without a current point; otherwise the first arc would be joined to the old one by a
    // line. With y down, the arcs go clockwise from the top right corner, and Cairo adds the
    // straight sides between them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A closed smooth curve through the points (Catmull-Rom turned into Bezier segments).
void smoothClosed(cairo_t* cr, const std::vector<double>& xy) {
    // Needs at least one x y pair, since the indices are taken modulo n to wrap round the closed
    // curve.
    size_t n = xy.size() / 2;
    auto px = [&](size_t i) { return xy[2 * (i % n)]; };
    auto py = [&](size_t i) { return xy[2 * (i % n) + 1]; };
    cairo_move_to(cr, px(0), py(0));
    for (size_t i = 0; i < n; ++i) {
        // The previous point is i + n - 1 and not i - 1, because size_t cannot go below zero. With
        // nine points, the one before point 0 is point 8.
        size_t i0 = i + n - 1, i1 = i, i2 = i + 1, i3 = i + 2;
        // Each control point lies a sixth of the distance between a point's two neighbours away
        // from it, which gives the segments meeting there the same tangent. A point at x 30
        // between neighbours at 0 and 60 gets its outgoing control point at 40.
        cairo_curve_to(cr, px(i1) + (px(i2) - px(i0)) / 6, py(i1) + (py(i2) - py(i0)) / 6,
                       px(i2) - (px(i3) - px(i1)) / 6, py(i2) - (py(i3) - py(i1)) / 6, px(i2), py(i2));
    }
    cairo_close_path(cr);
}

// Places the points at even angles from a random start and scales each one's radii by 1 - rough to
// 1 + rough: rx 100 with rough 0.3 gives 70 to 130. The dice come by reference, so a caller can go
// on drawing from the same sequence, as opSplash does.
std::vector<double> blobPoints(double cx, double cy, double rx, double ry, Dice& dice, int bumps,
                               double rough) {
    std::vector<double> xy;
    double phase = dice.range(0, 2 * kPi);
    for (int i = 0; i < bumps; ++i) {
        double a = phase + 2 * kPi * i / bumps;
        double k = 1 + dice.range(-rough, rough);
        xy.push_back(cx + std::cos(a) * rx * k);
        xy.push_back(cy + std::sin(a) * ry * k);
    }
    return xy;
}

void opBackground(const Context& ctx, const Operation& op) {
    cairo_rectangle(ctx.cr, 0, 0, ctx.width, ctx.height);
    fillAndStroke(ctx, op, 0, ctx.height);
}

void opRect(const Context& ctx, const Operation& op) {
    double x = op.number(0), y = op.number(1), w = op.number(2), h = op.number(3);
    roundedRect(ctx.cr, x, y, w, h, op.option("r", 0));
    fillAndStroke(ctx, op, y, y + h);
}

void opEllipse(const Context& ctx, const Operation& op) {
    double cx = op.number(0), cy = op.number(1), rx = op.number(2), ry = op.number(3);
    cairo_save(ctx.cr);
    // The unit circle is stretched while the path is built, and the scale is undone before
    // painting. The path survives cairo_restore, but the pen is no longer stretched, so the
    // outline has an even width. The floor of 0.01 keeps a zero radius from making the matrix
    // singular, which would put the context into an error state.
    cairo_translate(ctx.cr, cx, cy);
    cairo_scale(ctx.cr, std::max(rx, 0.01), std::max(ry, 0.01));
    cairo_new_path(ctx.cr);
    cairo_arc(ctx.cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(ctx.cr);
    fillAndStroke(ctx, op, cy - ry, cy + ry);
}

void opPolygon(const Context& ctx, const Operation& op) {
    const auto& v = op.numbers;
    if (v.size() < 6 || v.size() % 2) throw std::runtime_error("'poly' needs three or more x y pairs");
    cairo_new_path(ctx.cr);
    if (op.option("smooth", 0) != 0) {
        smoothClosed(ctx.cr, v);
    } else {
        cairo_move_to(ctx.cr, v[0], v[1]);
        for (size_t i = 2; i < v.size(); i += 2) cairo_line_to(ctx.cr, v[i], v[i + 1]);
        cairo_close_path(ctx.cr);
    }
    // The gradient spans the highest and lowest corner. A smoothed outline can bulge a little past
    // them.
    double top = v[1], bottom = v[1];
    for (size_t i = 1; i < v.size(); i += 2) top = std::min(top, v[i]), bottom = std::max(bottom, v[i]);
    fillAndStroke(ctx, op, top, bottom);
}

void opLine(const Context& ctx, const Operation& op) {
    const auto& v = op.numbers;
    // The width comes first, so a valid count is odd, and two points make the minimum of five.
    if (v.size() < 5 || v.size() % 2 == 0) throw std::runtime_error("'line' needs a width and x y pairs");
    cairo_new_path(ctx.cr);
    cairo_move_to(ctx.cr, v[1], v[2]);
    for (size_t i = 3; i + 1 < v.size(); i += 2) cairo_line_to(ctx.cr, v[i], v[i + 1]);
    strokeWith(ctx.cr, op.colour(0), v[0]);
}

void opCurve(const Context& ctx, const Operation& op) {
    cairo_new_path(ctx.cr);
    // Number 0 is the line width; then come the start, the two control points and the end.
    cairo_move_to(ctx.cr, op.number(1), op.number(2));
    cairo_curve_to(ctx.cr, op.number(3), op.number(4), op.number(5), op.number(6), op.number(7),
                   op.number(8));
    strokeWith(ctx.cr, op.colour(0), op.number(0));
}

void opArc(const Context& ctx, const Operation& op) {
    cairo_new_path(ctx.cr);
    // Angles are in degrees and grow clockwise, as y points down: 0 to 90 draws the lower right
    // quarter.
    cairo_arc(ctx.cr, op.number(1), op.number(2), op.number(3), op.number(4) * kPi / 180,
              op.number(5) * kPi / 180);
    strokeWith(ctx.cr, op.colour(0), op.number(0));
}

void opBlob(const Context& ctx, const Operation& op) {
    Dice dice(op.number(4));
    auto xy = blobPoints(op.number(0), op.number(1), op.number(2), op.number(3), dice,
                         static_cast<int>(op.option("bumps", 9)), op.option("rough", 0.3));
    cairo_new_path(ctx.cr);
    smoothClosed(ctx.cr, xy);
    // The gradient covers the ellipse before roughening, so bumps outside it keep the end colours.
    fillAndStroke(ctx, op, op.number(1) - op.number(3), op.number(1) + op.number(3));
}

void opDots(const Context& ctx, const Operation& op) {
    double cx = op.number(0), cy = op.number(1), rx = op.number(2), ry = op.number(3);
    int n = static_cast<int>(op.number(4));
    Dice dice(op.number(5));
    double size = op.number(6);
    setColour(ctx.cr, op.colour(0));
    for (int i = 0; i < n; ++i) {
        // The square root spreads the dots evenly by area. A plain random distance would crowd the
        // centre, whereas here a draw of 0.25 already lands halfway out, leaving a quarter of the
        // dots in the inner half.
        double a = dice.range(0, 2 * kPi), d = std::sqrt(dice.unit());
        double r = size * dice.range(0.5, 1.0);
        cairo_new_path(ctx.cr);
        cairo_arc(ctx.cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, r, 0, 2 * kPi);
        cairo_fill(ctx.cr);
    }
}

void opStar(const Context& ctx, const Operation& op) {
    double cx = op.number(0), cy = op.number(1), r1 = op.number(2), r2 = op.number(3);
    int n = static_cast<int>(op.number(4));
    // -90 degrees points up, so by default the first tip is at the top.
    double rot = op.option("rot", -90) * kPi / 180;
    cairo_new_path(ctx.cr);
    // The corners alternate between r1 and r2 in steps of pi / n; a five-pointed star has ten
    // corners 36 degrees apart. The first radius should be the outer one, because the gradient
    // below spans it.
    for (int i = 0; i < 2 * n; ++i) {
        double r = i % 2 ? r2 : r1, a = rot + kPi * i / n;
        if (i == 0)
            cairo_move_to(ctx.cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(ctx.cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(ctx.cr);
    fillAndStroke(ctx, op, cy - r1, cy + r1);
}

// A cobweb: spokes from the centre and sagging rings between them.
void opWeb(const Context& ctx, const Operation& op) {
    double cx = op.number(0), cy = op.number(1), r = op.number(2), lw = op.number(3);
    int spokes = static_cast<int>(op.option("spokes", 9)), rings = static_cast<int>(op.option("rings", 5));
    Dice dice(op.option("seed", 1));
    std::vector<double> angle(spokes), reach(spokes);
    for (int i = 0; i < spokes; ++i) {
        // The jitter is at most a fifth of the step, so spokes keep their order: nine of them
        // stand 40 degrees apart and shift by up to 8.
        angle[i] = 2 * kPi * (i + dice.range(-0.2, 0.2)) / spokes;
        reach[i] = r * dice.range(0.8, 1.0);
        cairo_move_to(ctx.cr, cx, cy);
        cairo_line_to(ctx.cr, cx + std::cos(angle[i]) * reach[i], cy + std::sin(angle[i]) * reach[i]);
    }
    strokeWith(ctx.cr, op.colour(0), lw);
    for (int k = 1; k <= rings; ++k) {
        // A ring crosses each spoke at the same fraction of that spoke's own reach, so it follows
        // the uneven outline. Of five rings, the second sits at 0.4.
        double f = static_cast<double>(k) / rings;
        // Each ring is one path with one stroke, so a translucent colour is not laid down twice
        // where its segments meet.
        cairo_new_path(ctx.cr);
        for (int i = 0; i <= spokes; ++i) {
            int a = i % spokes, b = (i + 1) % spokes;
            double ax = cx + std::cos(angle[a]) * reach[a] * f, ay = cy + std::sin(angle[a]) * reach[a] * f;
            double bx = cx + std::cos(angle[b]) * reach[b] * f, by = cy + std::sin(angle[b]) * reach[b] * f;
            if (i == spokes) break;
            double mx = (ax + bx) / 2, my = (ay + by) / 2;
            double sag = 0.25;
            // The middle of the chord is pulled a quarter of the way to the centre. Using that
            // point for both controls makes the thread hang inwards between the spokes.
            double qx = mx + (cx - mx) * sag, qy = my + (cy - my) * sag;
            if (i == 0) cairo_move_to(ctx.cr, ax, ay);
            cairo_curve_to(ctx.cr, qx, qy, qx, qy, bx, by);
        }
        strokeWith(ctx.cr, op.colour(0), lw * 0.8);
    }
}

// A soft round glow from the colour at the centre to transparent at the rim.
void opGlow(const Context& ctx, const Operation& op) {
    double cx = op.number(0), cy = op.number(1), r = op.number(2);
    const Colour& c = op.colour(0);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
    // Keeps the full colour out to this fraction of the radius: core=0.3 with r 100 is solid to 30
    // and fades from there. The default of 0 starts the fade at the centre.
    cairo_pattern_add_color_stop_rgba(p, op.option("core", 0.0), c.r, c.g, c.b, c.a);
    // Same colour with zero alpha, so that only the opacity changes towards the rim.
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(ctx.cr, p);
    cairo_new_path(ctx.cr);
    cairo_arc(ctx.cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(ctx.cr);
    cairo_pattern_destroy(p);
}

// A water splash: a wobbly translucent pool, droplets around it and a white gleam.
void opSplash(const Context& ctx, const Operation& op) {
    double cx = op.number(0), cy = op.number(1), r = op.number(2);
    Dice dice(op.number(3));
    const Colour& c = op.colour(0);
    // Across, the pool's points fall between about 0.52 and 0.92 of r. The droplets below, centred
    // 0.8 to 0.97 out, therefore scatter around its rim.
    auto xy = blobPoints(cx, cy, r * 0.72, r * 0.62, dice, 11, 0.28);
    cairo_new_path(ctx.cr);
    smoothClosed(ctx.cr, xy);
    setColour(ctx.cr, c);
    cairo_fill_preserve(ctx.cr);
    // The rim is a darker, more opaque shade of the pool's colour, with the alpha capped at 1.
    cairo_set_source_rgba(ctx.cr, c.r * 0.7, c.g * 0.8, c.b, std::min(1.0, c.a + 0.25));
    cairo_set_line_width(ctx.cr, std::max(1.5, r * 0.04));
    cairo_stroke(ctx.cr);
    for (int i = 0; i < 7; ++i) {
        double a = dice.range(0, 2 * kPi), d = r * dice.range(0.8, 0.97), s = r * dice.range(0.05, 0.11);
        cairo_new_path(ctx.cr);
        cairo_arc(ctx.cr, cx + std::cos(a) * d, cy + std::sin(a) * d * 0.9, s, 0, 2 * kPi);
        setColour(ctx.cr, c);
        cairo_fill(ctx.cr);
    }
    cairo_new_path(ctx.cr);
    cairo_arc(ctx.cr, cx - r * 0.25, cy - r * 0.22, r * 0.12, 0, 2 * kPi);
    cairo_set_source_rgba(ctx.cr, 1, 1, 1, 0.75);
    cairo_fill(ctx.cr);
}

void opText(const Context& ctx, const Operation& op) {
    if (op.texts.empty()) throw std::runtime_error("'text' needs a quoted text");
    const std::string& s = op.texts[0];
    double x = op.number(0), y = op.number(1), size = op.number(2);
    cairo_t* cr = ctx.cr;
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    double maxWidth = op.option("fit", 0);
    // Text is only ever shrunk to fit: 200 wide with fit=100 is set at half the size. It is then
    // measured again, because the centring below needs the new bearings.
    if (maxWidth > 0 && e.width > maxWidth) {
        size *= maxWidth / e.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, s.c_str(), &e);
    }
    // Centres the inked box, not the advance width or the baseline, on x, y. With x 100, a bearing
    // of 2 and a width of 40, the origin is 78 and the ink runs from 80 to 120.
    double ox = x - e.x_bearing - e.width / 2, oy = y - e.y_bearing - e.height / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, ox, oy);
    cairo_text_path(cr, s.c_str());
    if (op.hasColourOption("stroke")) {
        setColour(cr, op.colourOption("stroke"));
        // The stroke is drawn first at double width, and the fill then covers its inner half,
        // leaving an outline lw wide around unthinned letters. At size 50 the default is 6,
        // stroked as 12.
        cairo_set_line_width(cr, op.option("lw", size * 0.12) * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColour(cr, op.colour(0));
    cairo_fill(cr);
}

// Horizontal stripes across a box (wallpaper, planks, shelves), `gap` apart.
void opStripes(const Context& ctx, const Operation& op) {
    double x = op.number(0), y = op.number(1), w = op.number(2), h = op.number(3), gap = op.number(4);
    double lw = op.number(5);
    bool vertical = op.option("vertical", 0) != 0;
    // Stripes start half a gap in, which centres them when the gap divides the box: 100 with a gap
    // of 20 gives 10, 30, 50, 70 and 90. The gap must be above zero for the loops to end.
    cairo_new_path(ctx.cr);
    if (vertical) {
        for (double px = x + gap / 2; px < x + w; px += gap)
            cairo_move_to(ctx.cr, px, y), cairo_line_to(ctx.cr, px, y + h);
    } else {
        for (double py = y + gap / 2; py < y + h; py += gap)
            cairo_move_to(ctx.cr, x, py), cairo_line_to(ctx.cr, x + w, py);
    }
    setColour(ctx.cr, op.colour(0));
    cairo_set_line_width(ctx.cr, lw);
    cairo_stroke(ctx.cr);
}

void opChecker(const Context& ctx, const Operation& op) {
    double x = op.number(0), y = op.number(1), w = op.number(2), h = op.number(3), s = op.number(4);
    setColour(ctx.cr, op.colour(0));
    cairo_new_path(ctx.cr);
    // Odd rows start one cell later, which makes the pattern, and the top left cell is filled.
    // Cells at the far edges are cut to the box: with w 50 and s 20, the third is 10 wide. The
    // cell size must be positive.
    for (int j = 0; j * s < h; ++j)
        for (int i = j % 2; i * s < w; i += 2)
            cairo_rectangle(ctx.cr, x + i * s, y + j * s, std::min(s, w - i * s), std::min(s, h - j * s));
    cairo_fill(ctx.cr);
}

void opGrain(const Context& ctx, const Operation& op) {
    int n = static_cast<int>(op.number(0));
    Dice dice(op.number(1));
    double size = op.option("size", 1.5);
    setColour(ctx.cr, op.colour(0));
    for (int i = 0; i < n; ++i) {
        cairo_new_path(ctx.cr);
        cairo_arc(ctx.cr, dice.range(0, ctx.width), dice.range(0, ctx.height), size * dice.range(0.5, 1), 0,
                  2 * kPi);
        cairo_fill(ctx.cr);
    }
}

// Limits the drawing that follows (until the next pop) to a rectangle or, with six or more numbers, a
// polygon: a puzzle piece is its picture seen through the piece's outline. With sharp=1 the edge takes
// whole pixels, so that pieces cut along one line meet with no seam.
void opClip(const Context& ctx, const Operation& op) {
    const auto& v = op.numbers;
    cairo_new_path(ctx.cr);
    // Exactly four numbers mean x y w h, so they are never taken as two points.
    if (v.size() == 4) {
        cairo_rectangle(ctx.cr, v[0], v[1], v[2], v[3]);
    } else if (v.size() >= 6 && v.size() % 2 == 0) {
        cairo_move_to(ctx.cr, v[0], v[1]);
        for (size_t i = 2; i < v.size(); i += 2) cairo_line_to(ctx.cr, v[i], v[i + 1]);
        cairo_close_path(ctx.cr);
    } else {
        throw std::runtime_error("'clip' needs x y w h or three or more x y pairs");
    }
    bool sharp = op.option("sharp", 0) != 0;
    if (sharp) cairo_set_antialias(ctx.cr, CAIRO_ANTIALIAS_NONE);
    // The new clip is intersected with the one in force, so a second clip can only narrow it. The
    // antialias mode at this moment belongs to the clip; resetting it afterwards keeps the shapes
    // themselves smooth.
    cairo_clip(ctx.cr);
    if (sharp) cairo_set_antialias(ctx.cr, CAIRO_ANTIALIAS_DEFAULT);
}

using Painter = std::function<void(const Context&, const Operation&)>;

// The table is built on the first call and shared afterwards. The names are the ones recipes use,
// and adding an operation means adding its entry here.
const std::map<std::string, Painter>& painters() {
    static const std::map<std::string, Painter> table = {
        {"bg", opBackground},
        {"rect", opRect},
        {"ell", opEllipse},
        {"poly", opPolygon},
        {"line", opLine},
        {"curve", opCurve},
        {"arc", opArc},
        {"blob", opBlob},
        {"dots", opDots},
        {"star", opStar},
        {"web", opWeb},
        {"glow", opGlow},
        {"splash", opSplash},
        {"text", opText},
        {"stripes", opStripes},
        {"checker", opChecker},
        {"grain", opGrain},
        {"clip", opClip},
        {"push", [](const Context& c, const Operation&) { cairo_save(c.cr); }},
        {"pop", [](const Context& c, const Operation&) { cairo_restore(c.cr); }},
        {"move",
         [](const Context& c, const Operation& o) { cairo_translate(c.cr, o.number(0), o.number(1)); }},
        {"turn", [](const Context& c, const Operation& o) { cairo_rotate(c.cr, o.number(0) * kPi / 180); }},
        {"zoom",
         [](const Context& c, const Operation& o) {
             // One number scales both axes alike; a second one sets the vertical scale.
             cairo_scale(c.cr, o.number(0), o.numbers.size() > 1 ? o.number(1) : o.number(0));
         }},
        {"mirror", [](const Context&, const Operation&) {}},
        // Until the next pop, whatever is drawn takes its shape out of the picture instead.
        {"erase",
         [](const Context& c, const Operation&) { cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_OUT); }},
    };
    return table;
}

} // namespace

void paintRecipe(cairo_t* cr, int width, int height, const std::string& recipe) {
    auto ops = parseRecipe(recipe);
    Context ctx{cr, width, height};
    // Keeps the recipe's transforms, clips and operator from reaching the caller. Pushes and pops
    // in a recipe must balance, since Cairo pairs saves and restores by count: with a push left
    // open, the final restore would undo that push instead of this save.
    cairo_save(cr);
    // Mirroring is applied before anything is drawn, wherever it stands in the recipe: in a
    // picture 200 wide, x 30 lands at 170. Two mirrors cancel out. The table holds an empty entry
    // for it so that the second loop accepts the name.
    for (const auto& op : ops) {
        if (op.name == "mirror") {
            cairo_translate(cr, width, 0);
            cairo_scale(cr, -1, 1);
        }
    }
    for (const auto& op : ops) {
        // Names are checked as they are reached, so earlier operations have already been drawn
        // when an unknown one throws.
        auto it = painters().find(op.name);
        if (it == painters().end()) throw std::runtime_error("unknown operation '" + op.name + "'");
        // An out_of_range escaping from an operation is reported under its name; a runtime_error
        // passes through unchanged.
        try {
            it->second(ctx, op);
        } catch (const std::out_of_range&) {
            throw std::runtime_error("'" + op.name + "': missing option");
        }
    }
    cairo_restore(cr);
}

} // namespace resgen
