#include "game/shell/node_helpers.h"

#include "engine/core/engine.h"
#include "engine/core/sprite.h"
#include "engine/platform/audio.h"
#include "engine/platform/system.h"

#include <iterator>

namespace {
constexpr const char* kPraise[] = {
    "awsome.mp3", "excellent.mp3", "goodjob.mp3", "nice.mp3", "perfect.mp3", "weldone.mp3", "wow.mp3",
};
} // namespace

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, int zOrder) {
    if (!parent) return nullptr;
    eng::Sprite* sprite = parent->addChild(eng::Sprite::create(file), zOrder);
    if (sprite) sprite->setPosition(position);
    return sprite;
}

eng::Sprite* createTouchable(eng::Node* parent, const std::string& file, eng::Vec2 position, eng::Size area,
                             int zOrder) {
    if (eng::Sprite* sprite = createSprite(parent, file, position, zOrder)) return sprite;
    if (!parent) return nullptr;
    eng::Sprite* standIn = parent->addChild(eng::Sprite::createStandIn(area), zOrder);
    standIn->setPosition(position);
    return standIn;
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position) {
    return createSprite(parent, file, position, 0);
}

eng::Sprite* createSprite(eng::Node* parent, const std::string& file, eng::Vec2 position, float scaleX,
                          float scaleY) {
    eng::Sprite* sprite = createSprite(parent, file, position, 0);
    if (sprite) sprite->setScale(scaleX, scaleY);
    return sprite;
}

void SoundAppriciation() {
    eng::Engine& engine = eng::Engine::current();
    // The remainder stays within the table whatever its length: a draw of 16 gives 16 % 7 = 2,
    // "goodjob.mp3".
    const char* file = kPraise[engine.random().next() % std::size(kPraise)];
    engine.audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
