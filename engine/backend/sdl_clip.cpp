/*
 * Cuts indexed triangles to a rectangle. A triangle with all corners inside keeps its own indices;
 * any other becomes a polygon that passes through four edge cuts and is split into triangles
 * again. New corners are appended to the vertex list, so indices already given out stay valid. The
 * two polygon buffers are swapped after each cut and reused for the next triangle.
 */
#include "engine/backend/sdl_clip.h"

#include <cmath>

namespace eng {

namespace {

// Doubles, so that a corner a billion pixels away still meets the edge at the right place.
struct Point {
    double x, y, u, v, r, g, b, a;
};

Point toPoint(const SDL_Vertex& s) {
    return {s.position.x,      s.position.y,      s.tex_coord.x,     s.tex_coord.y,
            double(s.color.r), double(s.color.g), double(s.color.b), double(s.color.a)};
}

SDL_Vertex toVertex(const Point& p) {
    // Rounds to the nearest byte after limiting to 0 to 255; fmax also turns a NaN into 0.
    auto byte = [](double c) { return Uint8(std::lround(std::fmin(255.0, std::fmax(0.0, c)))); };
    return {{float(p.x), float(p.y)}, {byte(p.r), byte(p.g), byte(p.b), byte(p.a)}, {float(p.u), float(p.v)}};
}

Point mix(const Point& p, const Point& q, double t) {
    auto at = [t](double a, double b) { return a + (b - a) * t; };
    return {at(p.x, q.x), at(p.y, q.y), at(p.u, q.u), at(p.v, q.v),
            at(p.r, q.r), at(p.g, q.g), at(p.b, q.b), at(p.a, q.a)};
}

// One Sutherland-Hodgman pass: keeps the part of the polygon where side(p) >= 0.
template <class Side> void clipBy(std::vector<Point>& poly, std::vector<Point>& tmp, Side side) {
    tmp.clear();
    for (size_t i = 0; i < poly.size(); ++i) {
        const Point& p = poly[i];
        // The modulo joins the last corner to the first, so the closing edge is cut too.
        const Point& q = poly[(i + 1) % poly.size()];
        double sp = side(p), sq = side(q);
        if (sp >= 0) tmp.push_back(p);
        // The cut is where the side value reaches 0: with 3 at p and -1 at q, t is 3 / 4. The
        // signs differ here, so the divisor cannot be 0.
        if ((sp >= 0) != (sq >= 0)) tmp.push_back(mix(p, q, sp / (sp - sq)));
    }
    poly.swap(tmp);
}

bool inside(const SDL_Vertex& v, const SDL_FRect& g) {
    return v.position.x >= g.x && v.position.x <= g.x + g.w && v.position.y >= g.y &&
           v.position.y <= g.y + g.h;
}

} // namespace

void clipTriangles(std::vector<SDL_Vertex>& vertices, const int* indices, int indexCount,
                   const SDL_FRect& guard, std::vector<int>& out) {
    out.clear();
    std::vector<Point> poly, tmp;
    const double x0 = guard.x, y0 = guard.y, x1 = double(guard.x) + guard.w, y1 = double(guard.y) + guard.h;
    // One or two indices left over at the end are ignored.
    for (int t = 0; t + 3 <= indexCount; t += 3) {
        const int k[3] = {indices[t], indices[t + 1], indices[t + 2]};
        if (inside(vertices[size_t(k[0])], guard) && inside(vertices[size_t(k[1])], guard) &&
            inside(vertices[size_t(k[2])], guard)) {
            out.insert(out.end(), k, k + 3);
            continue;
        }
        poly = {toPoint(vertices[size_t(k[0])]), toPoint(vertices[size_t(k[1])]),
                toPoint(vertices[size_t(k[2])])};
        // Each side function is positive inside and 0 on the edge, so corners exactly on the guard
        // are kept.
        clipBy(poly, tmp, [x0](const Point& p) { return p.x - x0; });
        clipBy(poly, tmp, [x1](const Point& p) { return x1 - p.x; });
        clipBy(poly, tmp, [y0](const Point& p) { return p.y - y0; });
        clipBy(poly, tmp, [y1](const Point& p) { return y1 - p.y; });
        // Fewer than three corners means no area is left; leaving before the append adds no unused
        // vertices.
        if (poly.size() < 3) continue;
        int first = int(vertices.size());
        for (const Point& p : poly) vertices.push_back(toVertex(p));
        // A triangle cut by straight edges stays convex, so a fan from its first corner covers it:
        // four corners give (0, 1, 2) and (0, 2, 3), counted from first.
        for (int i = 1; i + 1 < int(poly.size()); ++i)
            out.insert(out.end(), {first, first + i, first + i + 1});
    }
}

} // namespace eng
