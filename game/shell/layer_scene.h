#pragma once
// Every screen is one layer in its own scene. The layer is allocated without throwing and set up; a
// set-up that fails leaves the scene empty, and the game goes on showing it.
#include "engine/core/layer.h"

#include <memory>
#include <new>

template <class ScreenLayer> std::unique_ptr<eng::Scene> sceneWithLayer() {
    auto scene = eng::Scene::create();
    std::unique_ptr<ScreenLayer> layer(new (std::nothrow) ScreenLayer);
    if (layer && layer->init()) scene->addChild(std::move(layer));
    return scene;
}
