#pragma once
// The ads service: named placements with availability, load, show and hide, and a listener for its
// events. The scripted service (headless) changes state only when the script says so; the desktop
// stand-in behaves like a network, a placement asked to load becoming available a moment later.
#include <map>
#include <string>
#include <vector>

namespace eng {

class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void onAdLoaded(const std::string& name) { (void)name; }
    virtual void onAdFailedToLoad(const std::string& name, const std::string& message) { (void)name, (void)message; }
    virtual void onAdOpening(const std::string& name) { (void)name; }
    virtual void onAdClosed(const std::string& name) { (void)name; }
    virtual void onAdClosing(const std::string& name) { (void)name; }
    virtual void onAdLeftApplication(const std::string& name) { (void)name; }
    virtual void onRewarded(const std::string& name, const std::string& currency, double amount) {
        (void)name, (void)currency, (void)amount;
    }
    virtual void onAdFailedToShow(const std::string& name, const std::string& message) { (void)name, (void)message; }
};

class AdsService {
public:
    virtual ~AdsService() = default;
    // Banner and interstitial component first, then the general one.
    virtual void initBannersAndInterstitials() { initialised_ = true; }
    virtual void init() { initialised_ = true; }
    bool initialised() const { return initialised_; }
    void setListener(AdsListener* l) { listener_ = l; }
    AdsListener* listener() const { return listener_; }

    bool isAvailable(const std::string& name) const;
    virtual void load(const std::string& name);
    virtual void show(const std::string& name);
    virtual void hide(const std::string& name);
    // What is on screen now (banners shown, a full-screen ad open).
    bool isShowing(const std::string& name) const;
    std::vector<std::string> showing() const;

    // Reports from the network (the script, or the stand-in's timers).
    void reportLoaded(const std::string& name);
    void reportFailed(const std::string& name, const std::string& message);
    void reportClosing(const std::string& name);
    void reportClosed(const std::string& name);
    void reportReward(const std::string& name, const std::string& currency, double amount);

    // Advances the stand-in's network by one frame (no-op for the scripted service).
    virtual void tick(double dt) { (void)dt; }

protected:
    struct Placement {
        bool available = false;
        bool shown = false;
    };
    std::map<std::string, Placement> placements_;
    AdsListener* listener_ = nullptr;
    bool initialised_ = false;
};

// Desktop: loads arrive after a moment; a full-screen ad closes itself after a few seconds or on a click.
class DesktopAds : public AdsService {
public:
    explicit DesktopAds(bool enabled) : enabled_(enabled) {}
    void load(const std::string& name) override;
    void show(const std::string& name) override;
    void tick(double dt) override;
    // A click on an open full-screen ad closes it.
    void dismissFullScreen();
    static bool isFullScreen(const std::string& name) { return name == "gameover" || name == "rewarded"; }

private:
    struct Pending {
        std::string name;
        double left;
        bool isClose;
    };
    std::vector<Pending> pending_;
    bool enabled_;
};

} // namespace eng
