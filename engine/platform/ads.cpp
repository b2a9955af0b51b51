/*
 * Tracks which ad placements are available and shown, and passes their events to one listener.
 * Requests (load, show, hide) are written to the event log as "ads" events, while the report
 * methods carry the network's answers: they update the placement where needed and then call the
 * listener. DesktopAds plays the network itself: load and show queue timed entries, and tick turns
 * those that run out into reports.
 */
#include "engine/platform/ads.h"

#include "engine/core/engine.h"
#include "engine/platform/event_log.h"

#include <algorithm>

namespace eng {

namespace {
void record(const char* op, const std::string& name) {
    Engine::current().log().add("ads", {{"op", std::string(op)}, {"placement", name}});
}
// The desktop stand-in's network: how long a load takes, and how long a full-screen ad stays open.
constexpr double kLoadSeconds = 1.0;
constexpr double kFullScreenSeconds = 3.0;
} // namespace

bool AdsService::isAvailable(const std::string& name) const {
    auto it = placements_.find(name);
    return it != placements_.end() && it->second.available;
}

bool AdsService::isShowing(const std::string& name) const {
    auto it = placements_.find(name);
    return it != placements_.end() && it->second.shown;
}

std::vector<std::string> AdsService::showing() const {
    std::vector<std::string> out;
    for (const auto& [name, p] : placements_)
        if (p.shown) out.push_back(name);
    return out;
}

void AdsService::load(const std::string& name) { record("load", name); }

void AdsService::show(const std::string& name) {
    record("show", name);
    // An unknown name gets a fresh entry that is not available, so showing it is recorded but
    // changes nothing on screen.
    Placement& p = placements_[name];
    if (p.available) p.shown = true;
}

void AdsService::hide(const std::string& name) {
    record("hide", name);
    placements_[name].shown = false;
}

void AdsService::reportLoaded(const std::string& name) {
    // The state changes before the listener is called, so a listener that calls show from
    // onAdLoaded finds the placement available.
    placements_[name].available = true;
    if (listener_) listener_->onAdLoaded(name);
}

void AdsService::reportFailed(const std::string& name, const std::string& message) {
    placements_[name].available = false;
    if (listener_) listener_->onAdFailedToLoad(name, message);
}

void AdsService::reportClosing(const std::string& name) {
    if (listener_) listener_->onAdClosing(name);
}

void AdsService::reportClosed(const std::string& name) {
    placements_[name].shown = false;
    if (listener_) listener_->onAdClosed(name);
}

void AdsService::reportReward(const std::string& name, const std::string& currency, double amount) {
    if (listener_) listener_->onRewarded(name, currency, amount);
}

void DesktopAds::load(const std::string& name) {
    AdsService::load(name);
    if (!enabled_) return;
    // A second load is dropped while one is under way. A waiting close does not count, so the next
    // ad can be loaded while the current one is still open.
    for (const Pending& p : pending_)
        if (p.name == name && !p.isClose) return;
    pending_.push_back({name, kLoadSeconds, false});
}

void DesktopAds::show(const std::string& name) {
    bool wasAvailable = isAvailable(name);
    AdsService::show(name);
    // Banners stop here: they stay available, and stay shown until hide.
    if (!wasAvailable || !isFullScreen(name)) return;
    // A full-screen ad is used up by showing it, and closes by itself after a while.
    placements_[name].available = false;
    if (listener_) listener_->onAdOpening(name);
    pending_.push_back({name, kFullScreenSeconds, true});
}

void DesktopAds::dismissFullScreen() {
    // The ad is not closed here but falls due at the next tick, which makes the closing reports.
    for (Pending& p : pending_)
        if (p.isClose) p.left = 0;
}

void DesktopAds::tick(double dt) {
    std::vector<Pending> due;
    for (Pending& p : pending_) p.left -= dt;
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [](const Pending& p) { return p.left > 0; });
    // Due entries leave pending_ before any report is made, because a listener may call load or
    // show, and those push into pending_. A load with 1.0 s left and ticks of 0.5 s is reported on
    // the second tick, when 0 is left.
    due.assign(split, pending_.end());
    pending_.erase(split, pending_.end());
    for (const Pending& p : due) {
        if (p.isClose) {
            reportClosing(p.name);
            reportClosed(p.name);
        } else {
            reportLoaded(p.name);
        }
    }
}

} // namespace eng
