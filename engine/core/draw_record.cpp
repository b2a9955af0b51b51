/*
 * Records the triangle batches of a frame as plain data, compares two such records, and replays
 * one in full or only where it touches a box. Each command holds offsets into vertex and index
 * arrays shared by the record, plus its bounds, and the arrays grow in command order, which the
 * prefix copy and the comparisons rely on. A comparison strips the commands that match at both
 * ends, marks what differs between them on a tile grid, and turns the marked tiles into a short
 * list of pixel boxes. Whenever a case is unclear, such as a bad index or a bound that is not
 * finite, a larger area is marked rather than a smaller one.
 */
#include "engine/core/draw_record.h"

#include "engine/core/texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {

// Pixels a triangle's edge may reach past its vertices' box: the rasteriser's rounding and the
// picture's filtering at its border.
constexpr int kEdgeMargin = 2;

// What changed is gathered on a grid of tiles this many pixels square, then drawn again as the few
// boxes the changed tiles make up.
constexpr int kTile = 16;

// More boxes than this are joined, the cheapest joins first: each box replays the commands that touch it.
constexpr size_t kMaxBoxes = 24;

// Past this share of the target, one redraw of all of it costs less than the boxes.
constexpr double kWholeShare = 0.6;

// The far edges are exclusive, so boxes that merely touch do not overlap: 0..16 and 16..32 stay
// apart.
bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

PixelBox unite(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

} // namespace

// Greedy: each round joins the pair whose union adds the fewest pixels outside the two. Joining
// goes on while there are more than `most` boxes, and below that for as long as the best join adds
// no more than `cheap`. With `cheap` at -1 and boxes that do not overlap, it stops as soon as the
// count fits.
void joinBoxes(std::vector<PixelBox>& boxes, size_t most, long cheap) {
    while (boxes.size() > 1) {
        size_t bi = 0, bj = 1;
        long best = -1;
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                // Two 16x16 boxes in one row at x 0..16 and 32..48 unite to 48x16, so joining them
                // adds 768 - 512 = 256 pixels.
                long added = unite(boxes[i], boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        if (boxes.size() <= most && best > cheap) return;
        PixelBox joined = unite(boxes[bi], boxes[bj]);
        // bj is the larger index, so it goes first and bi still names the right box.
        boxes.erase(boxes.begin() + long(bj));
        boxes.erase(boxes.begin() + long(bi));
        // The union may now cover parts of other boxes, which would then be drawn twice. Each one
        // absorbed makes it larger, so the search starts again from the first box until nothing
        // overlaps.
        for (bool grew = true; grew;) {
            grew = false;
            for (size_t k = 0; k < boxes.size(); ++k)
                if (overlaps(joined, boxes[k])) {
                    joined = unite(joined, boxes[k]);
                    boxes.erase(boxes.begin() + long(k));
                    grew = true;
                    break;
                }
        }
        boxes.push_back(joined);
    }
}

// The tiles of the target that must be drawn again.
class Damage {
public:
    // The divisions round up, so a partial tile at the right or bottom edge gets its own column or
    // row: a width of 100 gives 7 columns.
    Damage(int width, int height)
        : width_(width), height_(height), cols_((width + kTile - 1) / kTile),
          rows_((height + kTile - 1) / kTile), tiles_(size_t(cols_) * size_t(rows_), false) {}

    // The box must already lie within the target, as boxOf makes sure, since the tile index is not
    // checked here. The far edge is exclusive, hence the -1: x1 = 32 ends in tile 1, not tile 2.
    void add(const PixelBox& b) {
        if (b.empty()) return;
        for (int r = b.y0 / kTile; r <= (b.y1 - 1) / kTile; ++r)
            for (int c = b.x0 / kTile; c <= (b.x1 - 1) / kTile; ++c) tiles_[size_t(r * cols_ + c)] = true;
    }

    // Runs of changed tiles in each row, a run joined to the one above it when they span the same
    // columns.
    std::vector<PixelBox> boxes() const {
        std::vector<PixelBox> out;
        std::vector<size_t> openAbove; // boxes that end at the row above, by their first column
        for (int r = 0; r < rows_; ++r) {
            std::vector<size_t> open;
            for (int c = 0; c < cols_;) {
                if (!tiles_[size_t(r * cols_ + c)]) {
                    ++c;
                    continue;
                }
                int end = c;
                while (end < cols_ && tiles_[size_t(r * cols_ + end)]) ++end;
                // The last tile may stick out past the target, so its box is cut: at a width of
                // 100 the tile 96..112 ends at 100.
                PixelBox run{c * kTile, r * kTile, std::min(end * kTile, width_),
                             std::min((r + 1) * kTile, height_)};
                bool joined = false;
                // Only boxes that reached the row directly above can grow, so a row without
                // changed tiles ends them all. Equal columns are required, which keeps each box an
                // exact cover of its changed tiles.
                for (size_t i : openAbove) {
                    if (out[i].x0 == run.x0 && out[i].x1 == run.x1) {
                        out[i].y1 = run.y1;
                        open.push_back(i);
                        joined = true;
                        break;
                    }
                }
                if (!joined) {
                    open.push_back(out.size());
                    out.push_back(run);
                }
                c = end;
            }
            openAbove = std::move(open);
        }
        return out;
    }

private:
    int width_, height_, cols_, rows_;
    std::vector<bool> tiles_;
};

// The vertices and indices are copied, so the caller may reuse its arrays at once. The texture is
// kept as a pointer, which replay hands on, so it must still exist then.
void DrawRecord::drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendFunc blend) {
    // An empty batch leaves no command, so each command has at least one vertex and one index, and
    // taking the address of its first one is valid.
    if (vertexCount <= 0 || indexCount <= 0) return;
    // The id and version are noted now, so a later comparison sees the texture as it was when
    // drawn. The offsets are the array sizes before this batch is appended.
    Command c{.texture = texture,
              .textureId = texture ? texture->id() : 0,
              .textureVersion = texture ? texture->version() : 0,
              .blend = blend,
              .firstVertex = uint32_t(vertices_.size()),
              .vertexCount = uint32_t(vertexCount),
              .firstIndex = uint32_t(indices_.size()),
              .indexCount = uint32_t(indexCount),
              .x0 = INFINITY,
              .y0 = INFINITY,
              .x1 = -INFINITY,
              .y1 = -INFINITY};
    for (int i = 0; i < vertexCount; ++i) {
        const Vec2 p = vertices[i].pos;
        c.x0 = std::min(c.x0, p.x), c.x1 = std::max(c.x1, p.x);
        c.y0 = std::min(c.y0, p.y), c.y1 = std::max(c.y1, p.y);
    }
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    // Indices stay relative to the batch's own first vertex, so replay passes them on unchanged
    // along with a pointer to that vertex.
    indices_.insert(indices_.end(), indices, indices + indexCount);
    commands_.push_back(c);
}

// Batches lie back to back in command order, so the end of the last kept command is also where the
// kept vertices and indices end. `other` must be a different record, because this one is cleared
// before the copy.
void DrawRecord::keepFirst(const DrawRecord& other, size_t count) {
    count = std::min(count, other.commands_.size());
    clear();
    if (count == 0) return;
    const Command& last = other.commands_[count - 1];
    commands_.assign(other.commands_.begin(), other.commands_.begin() + long(count));
    vertices_.assign(other.vertices_.begin(),
                     other.vertices_.begin() + long(last.firstVertex + last.vertexCount));
    indices_.assign(other.indices_.begin(), other.indices_.begin() + long(last.firstIndex + last.indexCount));
}

void DrawRecord::clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

// Not a plain exchange: this record takes the contents of `other`, which ends up empty but holds
// this one's old buffers, ready to be filled again.
void DrawRecord::swap(DrawRecord& other) noexcept {
    commands_.swap(other.commands_);
    vertices_.swap(other.vertices_);
    indices_.swap(other.indices_);
    other.clear();
}

// Offsets and the texture pointer are not compared, so a batch that only sits elsewhere in the
// arrays still matches. Contents are compared byte by byte: 0.0 and -0.0 count as different, which
// costs a redraw but misses no change.
bool DrawRecord::sameCommand(const Command& a, const DrawRecord& other, const Command& b) const {
    if (a.textureId != b.textureId || a.textureVersion != b.textureVersion || !(a.blend == b.blend) ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    return std::memcmp(&vertices_[a.firstVertex], &other.vertices_[b.firstVertex],
                       a.vertexCount * sizeof(Vertex)) == 0 &&
           std::memcmp(&indices_[a.firstIndex], &other.indices_[b.firstIndex], a.indexCount * sizeof(int)) ==
               0;
}

bool DrawRecord::sameAs(const DrawRecord& other) const {
    if (commands_.size() != other.commands_.size()) return false;
    for (size_t i = 0; i < commands_.size(); ++i)
        if (!sameCommand(commands_[i], other, other.commands_[i])) return false;
    return true;
}

// Turns bounds with y up into a pixel box with y down, so the upper bound y1 gives the top row. On
// a 100x100 target, x 10.5..20.2 and y 10.5..20.2 become x 8..23 and y 77..92, margin included.
// Bounds that are not finite give the whole target.
PixelBox DrawRecord::boxOf(float x0, float y0, float x1, float y1, int width, int height) {
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1))
        return {0, 0, width, height};
    // Wholly off the target, nothing shows; far off it, the clamp keeps the integers small.
    if (x1 < 0 || y1 < 0 || x0 > float(width) || y0 > float(height)) return {};
    // Clamped as a float before the cast, because casting a float that does not fit an int is
    // undefined.
    auto clampX = [&](float v) { return int(std::clamp(v, -1.0f, float(width) + 1)); };
    auto clampY = [&](float v) { return int(std::clamp(v, -1.0f, float(height) + 1)); };
    PixelBox b{clampX(std::floor(x0)) - kEdgeMargin, clampY(std::floor(float(height) - y1)) - kEdgeMargin,
               clampX(std::ceil(x1)) + kEdgeMargin, clampY(std::ceil(float(height) - y0)) + kEdgeMargin};
    b = {std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, width), std::min(b.y1, height)};
    return b.empty() ? PixelBox{} : b;
}

PixelBox DrawRecord::pixelsOf(const Command& c, int width, int height) {
    return boxOf(c.x0, c.y0, c.x1, c.y1, width, height);
}

// `firstIndex` counts from the start of the command's own indices, and the caller makes sure that
// three remain from there.
PixelBox DrawRecord::triangleBox(const Command& c, uint32_t firstIndex, int width, int height) const {
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (uint32_t k = firstIndex; k < firstIndex + 3; ++k) {
        const int v = indices_[c.firstIndex + k];
        // An index past the batch's vertices draws nothing the renderer would accept: count it all.
        if (v < 0 || uint32_t(v) >= c.vertexCount) return pixelsOf(c, width, height);
        const Vec2 p = vertices_[c.firstVertex + uint32_t(v)].pos;
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return boxOf(x0, y0, x1, y1, width, height);
}

void DrawRecord::addChange(Damage& damage, const Command& c, int width, int height) const {
    // A batch (a particle system, say) counts by its triangles, which may lie far apart.
    if (c.indexCount <= 6) {
        damage.add(pixelsOf(c, width, height));
        return;
    }
    // One or two indices left over at the end form no triangle and are skipped.
    for (uint32_t t = 0; t + 3 <= c.indexCount; t += 3) damage.add(triangleBox(c, t, width, height));
}

// Both commands must have the same vertex and index counts, which addPairChange checks: the old
// arrays are read at the new command's positions.
void DrawRecord::addChangedTriangles(Damage& damage, const Command& now, const DrawRecord& before,
                                     const Command& old, int width, int height) const {
    // The same batch with some triangles moved: only those count.
    const int* ni = &indices_[now.firstIndex];
    const int* oi = &before.indices_[old.firstIndex];
    const Vertex* nv = &vertices_[now.firstVertex];
    const Vertex* ov = &before.vertices_[old.firstVertex];
    for (uint32_t t = 0; t + 3 <= now.indexCount; t += 3) {
        bool same = true;
        // The range check on the new index covers the old one too, since the two are equal by then
        // and so are the vertex counts. An index out of range counts as changed, and triangleBox
        // then marks the whole batch.
        for (uint32_t k = t; k < t + 3 && same; ++k)
            same = ni[k] == oi[k] && uint32_t(ni[k]) < now.vertexCount &&
                   std::memcmp(&nv[ni[k]], &ov[oi[k]], sizeof(Vertex)) == 0;
        if (same) continue;
        // Both places are marked: the new one to draw the triangle, the old one to uncover what
        // was behind it.
        damage.add(triangleBox(now, t, width, height));
        damage.add(before.triangleBox(old, t, width, height));
    }
}

void DrawRecord::addPairChange(Damage& damage, const Command& n, const DrawRecord& before, const Command& o,
                               int width, int height) const {
    if (sameCommand(n, before, o)) return;
    // Going triangle by triangle only makes sense when texture and blend are the same, as a change
    // in either affects the whole batch. Up to two triangles, the batch's single box is used
    // instead.
    if (n.textureId == o.textureId && n.textureVersion == o.textureVersion && n.blend == o.blend &&
        n.vertexCount == o.vertexCount && n.indexCount == o.indexCount && n.indexCount > 6) {
        addChangedTriangles(damage, n, before, o, width, height);
        return;
    }
    addChange(damage, n, width, height);
    before.addChange(damage, o, width, height);
}

// Counts matching commands from the front, then from the back.
DrawRecord::Ends DrawRecord::unchangedEnds(const DrawRecord& before, size_t nowCount, size_t oldCount) const {
    const std::vector<Command>&now = commands_, &old = before.commands_;
    Ends e;
    const size_t shorter = std::min(nowCount, oldCount);
    while (e.lead < shorter && sameCommand(now[e.lead], before, old[e.lead])) ++e.lead;
    // The tail stops short of the lead, so no command counts twice. With A A before and A A A now,
    // the lead is 2 and the tail 0, which leaves the third A as the change.
    while (e.tail < shorter - e.lead &&
           sameCommand(now[nowCount - 1 - e.tail], before, old[oldCount - 1 - e.tail]))
        ++e.tail;
    return e;
}

std::vector<PixelBox> DrawRecord::changedSince(const DrawRecord& before, int width, int height) const {
    return changedIn(before, commands_.size(), before.commands_.size(), width, height);
}

// Compares only the first `count` commands of both records, cut to the shorter one, so whatever
// follows them has no effect on the result.
std::vector<PixelBox> DrawRecord::changedInFirst(const DrawRecord& before, size_t count, int width,
                                                 int height) const {
    count = std::min({count, commands_.size(), before.commands_.size()});
    return changedIn(before, count, count, width, height);
}

// One flag per command of this record. With equal counts, the commands between the unchanged ends
// are compared place by place; otherwise they are all flagged. With 5 now and 4 before, a lead of
// 1 and a tail of 2, commands 1 and 2 are flagged.
std::vector<bool> DrawRecord::changedCommands(const DrawRecord& before) const {
    const size_t n = commands_.size(), oldN = before.commands_.size();
    const Ends e = unchangedEnds(before, n, oldN);
    std::vector<bool> changed(n, false);
    for (size_t i = e.lead; i < n - e.tail; ++i)
        changed[i] = n != oldN || !sameCommand(commands_[i], before, before.commands_[i]);
    return changed;
}

// True when the blend result depends on the alpha already in the target, and so on what was drawn
// there before.
bool DrawRecord::readsTargetAlpha(size_t i) const {
    auto reads = [](BlendFactor f) {
        return f == BlendFactor::DstAlpha || f == BlendFactor::OneMinusDstAlpha;
    };
    return reads(commands_[i].blend.src) || reads(commands_[i].blend.dst);
}

// Compares the first `nowCount` commands here with the first `oldCount` of `before` and returns
// the boxes to redraw, or none when nothing visible differs.
std::vector<PixelBox> DrawRecord::changedIn(const DrawRecord& before, size_t nowCount, size_t oldCount,
                                            int width, int height) const {
    // A pixel outside every changed command's box is covered by the same commands in the same order
    // in both frames, so it shows the same colour.
    if (width <= 0 || height <= 0) return {};
    const std::vector<Command>&now = commands_, &old = before.commands_;
    const auto [lead, tail] = unchangedEnds(before, nowCount, oldCount);
    Damage damage(width, height);
    const size_t nowEnd = nowCount - tail, oldEnd = oldCount - tail;
    // With equal counts, commands pair up by position. Two that trade places therefore show up as
    // two changed pairs, so a change of order alone is noticed as well.
    if (nowEnd == oldEnd) {
        for (size_t i = lead; i < nowEnd; ++i) addPairChange(damage, now[i], before, old[i], width, height);
    } else {
        // Something came or went in between. Things parked off the target (sparkles waiting for their
        // turn) come and go without drawing a pixel: without them, the rest may still pair up one to one.
        auto onTarget = [&](const DrawRecord& r, size_t first, size_t end) {
            std::vector<size_t> places;
            for (size_t i = first; i < end; ++i)
                if (!pixelsOf(r.commands_[i], width, height).empty()) places.push_back(i);
            return places;
        };
        const std::vector<size_t> nowPlaces = onTarget(*this, lead, nowEnd),
                                  oldPlaces = onTarget(before, lead, oldEnd);
        // Equal counts do not prove that the pairs belong together, but a wrong pair only marks
        // more: addPairChange covers both the old and the new place of whatever differs.
        if (nowPlaces.size() == oldPlaces.size()) {
            for (size_t k = 0; k < nowPlaces.size(); ++k)
                addPairChange(damage, now[nowPlaces[k]], before, old[oldPlaces[k]], width, height);
        } else {
            // Everything between the unchanged ends is redrawn.
            for (size_t i : nowPlaces) addChange(damage, now[i], width, height);
            for (size_t i : oldPlaces) before.addChange(damage, old[i], width, height);
        }
    }
    std::vector<PixelBox> boxes = damage.boxes();
    // Boxes made from tiles do not overlap, so their areas add up without counting a pixel twice.
    // On a 100x100 target, more than 6000 pixels means one full redraw.
    long area = 0;
    for (const PixelBox& b : boxes) area += b.area();
    if (double(area) > kWholeShare * double(width) * double(height)) return {PixelBox{0, 0, width, height}};
    joinBoxes(boxes, kMaxBoxes, -1);
    return boxes;
}

// A replay is one tree's worth of drawing, so a renderer that batches a tree's triangles batches these.
void DrawRecord::replay(Renderer& target) const {
    target.beginTree();
    for (const Command& c : commands_)
        target.drawTriangles(c.texture, &vertices_[c.firstVertex], int(c.vertexCount),
                             &indices_[c.firstIndex], int(c.indexCount), c.blend);
    target.endTree();
}

// Replays the commands from `first` up to but not including `end` whose bounds touch the box.
// Nothing is clipped here: a command that touches the box is drawn whole, and may reach outside
// it.
void DrawRecord::replay(Renderer& target, const PixelBox& box, int width, int height, size_t first,
                        size_t end) const {
    target.beginTree();
    // An `end` past the last command means all the rest.
    end = std::min(end, commands_.size());
    for (size_t i = first; i < end; ++i) {
        const Command& c = commands_[i];
        // The test uses the same bounds and margin as the change detection, so a command whose
        // edge pixels reach into the box is not left out.
        if (!overlaps(pixelsOf(c, width, height), box)) continue;
        target.drawTriangles(c.texture, &vertices_[c.firstVertex], int(c.vertexCount),
                             &indices_[c.firstIndex], int(c.indexCount), c.blend);
    }
    target.endTree();
}

} // namespace eng
