#pragma once
// The game's reaction to the ads service: the "home" banner's arrival squeezes every scaled screen to
// make room for it, a closing full-screen ad asks for the next one, and a reward is noted.
#include "engine/platform/ads.h"

class IMListener : public eng::AdsListener {
public:
    void onAdLoaded(const std::string& name) override;
    void onAdClosing(const std::string& name) override;
    void onRewarded(const std::string& name, const std::string& currency, double amount) override;
};

// The share of the screen height the layers keep once the "home" banner is up.
inline constexpr float kBannerSqueezedScaleY = 0.88f;
