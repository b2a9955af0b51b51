#pragma once
// The drawing benchmarks' sprites as SDL quads worked out by hand, the least a program can hand SDL for
// them: corners turned clockwise about the centre (the engine's sense), design y up turned into pixel y
// down, in the engine's corner order, ready for one SDL_RenderGeometry call.
#include "bench/sprite_scene.h"

#include <SDL.h>

#include <cmath>
#include <vector>

namespace bench {

// Frame `frame` of N sprites (sprite_scene.h), each `scale` times the 32-pixel dot.
inline void plainQuads(int n, int frame, float scale, std::vector<SDL_Vertex>& v, std::vector<int>& idx) {
    static constexpr float kCorner[4][2] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
    static constexpr float kUv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
    v.resize(size_t(n) * 4);
    idx.resize(size_t(n) * 6);
    for (int i = 0; i < n; ++i) {
        Pose p = pose(i, frame);
        float r = p.rotation * 3.14159265f / 180.0f, cs = std::cos(r), sn = std::sin(r);
        SDL_Vertex* q = &v[size_t(i) * 4];
        for (int k = 0; k < 4; ++k) {
            float x = kCorner[k][0] * scale, y = kCorner[k][1] * scale;
            q[k].position = {p.x + x * cs + y * sn, float(kHeight) - (p.y - x * sn + y * cs)};
            q[k].color = {255, 255, 255, 128};
            q[k].tex_coord = {kUv[k][0], kUv[k][1]};
        }
        for (int k = 0; k < 6; ++k) idx[size_t(i) * 6 + size_t(k)] = i * 4 + kIdx[k];
    }
}

} // namespace bench
