/*
 * Builds the services one engine owns and publishes that engine through a single global pointer,
 * which Engine::current() hands out. Engines nest like a stack: each remembers the one that was
 * current before it and restores it on destruction, so they must go in the reverse order of their
 * making. The settings store is opened later, on first use or by an explicit call.
 */
#include "engine/core/engine.h"

#include "engine/core/director.h"
#include "engine/core/texture.h"
#include "engine/platform/ads.h"
#include "engine/platform/audio.h"
#include "engine/platform/bridge.h"
#include "engine/platform/event_log.h"
#include "engine/platform/file_reports.h"
#include "engine/platform/files.h"
#include "engine/platform/settings_store.h"
#include "engine/platform/system.h"

#include <cstdio>
#include <cstdlib>

namespace eng {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine()
    : files_(std::make_unique<Files>()), missing_(std::make_unique<MissingList>()),
      log_(std::make_unique<EventLog>()), textures_(std::make_unique<TextureCache>()),
      audio_(std::make_unique<RecordingAudio>()), ads_(std::make_unique<AdsService>()),
      bridge_(std::make_unique<AppBridge>()), alert_(std::make_unique<AlertBox>()),
      url_(std::make_unique<UrlOpener>()), clock_(std::make_unique<Clock>()), random_(std::make_unique<Random>(1)),
      previous_(g_current) {
    // Has to come before the next two lines: from here on Engine::current() answers with this
    // engine, so the reports and the director can already reach it while they are built.
    g_current = this;
    reports_ = std::make_unique<FileReports>();
    director_ = std::make_unique<Director>();
}

Engine::~Engine() {
    // Scenes go while every service they may touch on the way out is still here.
    director_.reset();
    g_current = previous_;
}

Engine& Engine::current() {
    if (!g_current) {
        std::fprintf(stderr, "engine used before it was made\n");
        std::abort();
    }
    return *g_current;
}

bool Engine::exists() { return g_current != nullptr; }

SettingsStore& Engine::settings() {
    if (!settings_) openSettings();
    return *settings_;
}

void Engine::openSettings(const std::string& path) {
    // The folder and the name are joined as they are, so the folder has to end in a separator:
    // "/data/" gives "/data/settings.store".
    std::string file = path.empty() ? files_->getWritablePath() + "settings.store" : path;
    // Opening again replaces the store, so a reference taken earlier from settings() no longer
    // holds.
    settings_ = std::make_unique<SettingsStore>(file);
}

void Engine::setAudio(std::unique_ptr<Audio> a) {
    // Null is ignored, here and in the setters below, because the accessors dereference without a
    // check.
    if (a) audio_ = std::move(a);
}
void Engine::setAds(std::unique_ptr<AdsService> a) {
    if (a) ads_ = std::move(a);
}
void Engine::setAlert(std::unique_ptr<AlertBox> a) {
    if (a) alert_ = std::move(a);
}
void Engine::setUrlOpener(std::unique_ptr<UrlOpener> u) {
    if (u) url_ = std::move(u);
}
void Engine::setClock(std::unique_ptr<Clock> c) {
    if (c) clock_ = std::move(c);
}

} // namespace eng
