#pragma once
// The loading screen between all scenes. The first one after launch is the splash: the logo fills up
// from the top and the home screen follows after 2.5 s. Every later one animates "Loading...", shows the
// top banner for 4 s, then the interstitial when one is due, and hands over to the scene router.
#include "engine/core/layer.h"

#include <memory>

namespace eng {
class Sprite;
}

class Loading : public eng::Layer {
public:
    static std::unique_ptr<eng::Scene> createScene();
    bool init() override;
    const char* className() const override { return "Loading"; }

private:
    void showSplash();
    void showLoadingLabel();
    void leaveAfterBanner();

    eng::Sprite* strip = nullptr;
};
