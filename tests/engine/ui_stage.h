#pragma once
// What the widget tests share: a running scene, plain pictures made in memory, a finger driven through
// the input dispatcher, frames of 1/60 s, and a renderer that keeps the quads it is given.
#include "engine/core/director.h"
#include "engine/core/draw_order.h"
#include "engine/core/engine.h"
#include "engine/core/layer.h"
#include "engine/core/renderer.h"
#include "engine/core/texture.h"
#include "engine/ui/button.h"

#include <memory>
#include <string>
#include <vector>

namespace uitest {

using namespace eng;

constexpr double kFrame = 1.0 / 60.0;

struct Stage {
    Engine engine;
    Scene* scene = nullptr;

    Stage() {
        auto s = Scene::create();
        scene = s.get();
        director().runWithScene(std::move(s));
    }
    // A plain picture of the size, known to the texture cache under the name.
    void picture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba(size_t(w) * h * 4, 255);
        engine.textures().add(std::make_shared<Texture>(name, w, h, std::move(rgba)));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director().mainLoop(kFrame);
    }
    InputDispatcher& input() { return director().input(); }
    void down(Vec2 at, int id = 1) { input().touchBegan(id, at); }
    void move(Vec2 at, int id = 1) { input().touchMoved(id, at); }
    void up(Vec2 at, int id = 1) { input().touchEnded(id, at); }
    // A finger that moves from one point to another in even steps, a frame apart when paced (so that
    // the release speed counts), or all at once otherwise.
    void drag(Vec2 from, Vec2 to, int steps, bool paced, int id = 1) {
        down(from, id);
        for (int i = 1; i <= steps; ++i) {
            if (paced) frames(1);
            move(from + (to - from) * (float(i) / steps), id);
        }
        up(to, id);
    }
};

inline const char* eventName(TouchEventType t) {
    switch (t) {
    case TouchEventType::Began:
        return "began";
    case TouchEventType::Moved:
        return "moved";
    case TouchEventType::Ended:
        return "ended";
    case TouchEventType::Cancelled:
        return "cancelled";
    }
    return "?";
}

// Writes "<event>" (or "<event> <tag>" when tagged) for each call-back of the button.
inline void journalOf(Button* b, std::vector<std::string>& journal, bool tagged = false) {
    b->addTouchEventListener([&journal, tagged](Button* sender, TouchEventType t) {
        std::string line = eventName(t);
        if (tagged) line += " " + std::to_string(sender->getTag());
        journal.push_back(line);
    });
}

struct Quad {
    const Texture* texture;
    Vertex v[4];
    Rect box() const {
        float x0 = v[0].pos.x, x1 = x0, y0 = v[0].pos.y, y1 = y0;
        for (const Vertex& p : v) {
            x0 = std::min(x0, p.pos.x), x1 = std::max(x1, p.pos.x);
            y0 = std::min(y0, p.pos.y), y1 = std::max(y1, p.pos.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

class QuadRecorder : public Renderer {
public:
    std::vector<Quad> quads;
    void drawTriangles(const Texture* texture, const Vertex* vertices, int vertexCount, const int*, int,
                       BlendFunc) override {
        if (vertexCount != 4) return;
        Quad q{texture, {}};
        for (int i = 0; i < 4; ++i) q.v[i] = vertices[i];
        quads.push_back(q);
    }
    const Quad* of(const std::string& name) const {
        for (const Quad& q : quads)
            if (q.texture && q.texture->name() == name) return &q;
        return nullptr;
    }
};

inline QuadRecorder drawn(Scene* scene) {
    QuadRecorder r;
    drawTree(scene, r);
    return r;
}

} // namespace uitest
