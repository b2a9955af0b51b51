#pragma once
// One frame's drawing kept as a list of commands instead of pixels. Two frames' records tell where
// the picture can differ (the boxes of the commands that changed), and a record draws again into any
// renderer, all of it or only what falls in a box: how the window redraws only what moved.
#include "engine/core/renderer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Damage;

// Joins the two boxes whose union adds the fewest pixels, again and again, while there are more than
// `most` or a join adds at most `cheap` pixels; a joined box that now overlaps others takes them in too,
// so the boxes never overlap (nothing is drawn twice).
void joinBoxes(std::vector<PixelBox>& boxes, size_t most, long cheap);

class DrawRecord : public Renderer {
public:
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int* indices,
                       int indexCount, BlendFunc blend) override;

    void clear();
    size_t commandCount() const { return commands_.size(); }
    bool sameAs(const DrawRecord& other) const;
    // Where a target of `width` x `height` pixels showing `before` must be drawn again to show this
    // record: a few boxes, merged where they meet, or the whole target when they would cover most of it.
    // Vertices are taken to be in the target's pixels with y up, as the window's view gives them.
    std::vector<PixelBox> changedSince(const DrawRecord& before, int width, int height) const;
    // The same for the picture that only the first `count` commands of both records draw.
    std::vector<PixelBox> changedInFirst(const DrawRecord& before, size_t count, int width, int height) const;
    // For each command, whether it differs from the one in its place in `before`; between unchanged
    // ends where commands came or went, every command counts as changed.
    std::vector<bool> changedCommands(const DrawRecord& before) const;
    // The pixels command `i` can reach, and whether its blending reads the target's alpha.
    PixelBox commandPixels(size_t i, int width, int height) const {
        return pixelsOf(commands_[i], width, height);
    }
    bool readsTargetAlpha(size_t i) const;

    // Draws the commands again; with a box, only those from `first` to `end` that can touch it (the
    // caller clips to it).
    void replay(Renderer& target) const;
    void replay(Renderer& target, const PixelBox& box, int width, int height, size_t first = 0,
                size_t end = SIZE_MAX) const;
    // Becomes a copy of the first `count` commands of `other`.
    void keepFirst(const DrawRecord& other, size_t count);
    // Keeps this frame as the one the next is compared with; the other record is emptied for reuse.
    void swap(DrawRecord& other) noexcept;

private:
    struct Command {
        const Texture* texture; // valid only until the frame's nodes change again
        uint64_t textureId, textureVersion;
        BlendFunc blend;
        uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        float x0, y0, x1, y1; // bounds of its vertices
    };
    // How many commands at the start and at the end of both are the same.
    struct Ends {
        size_t lead = 0, tail = 0;
    };
    Ends unchangedEnds(const DrawRecord& before, size_t nowCount, size_t oldCount) const;
    bool sameCommand(const Command& a, const DrawRecord& other, const Command& b) const;
    void addChange(Damage& damage, const Command& c, int width, int height) const;
    void addChangedTriangles(Damage& damage, const Command& now, const DrawRecord& before, const Command& old,
                             int width, int height) const;
    // Command `now` in the place of `old` of the frame before: what of the two must be drawn again.
    void addPairChange(Damage& damage, const Command& now, const DrawRecord& before, const Command& old,
                       int width, int height) const;
    std::vector<PixelBox> changedIn(const DrawRecord& before, size_t nowCount, size_t oldCount, int width,
                                    int height) const;
    static PixelBox boxOf(float x0, float y0, float x1, float y1, int width, int height);
    static PixelBox pixelsOf(const Command& c, int width, int height);
    PixelBox triangleBox(const Command& c, uint32_t firstIndex, int width, int height) const;

    std::vector<Command> commands_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace eng
