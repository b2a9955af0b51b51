#pragma once
// The one place through which the game reaches the engine and the platform services. A host (or a test)
// makes one Engine; its services start as the recording implementations and the host swaps in others.
#include <memory>
#include <string>

namespace eng {

class Director;
class TextureCache;
class Files;
class MissingList;
class FileReports;
class EventLog;
class Audio;
class AdsService;
class AppBridge;
class AlertBox;
class UrlOpener;
class Clock;
class Random;
class SettingsStore;
class GraphicsBackend;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool exists();

    Director& director() { return *director_; }
    TextureCache& textures() { return *textures_; }
    Files& files() { return *files_; }
    MissingList& missing() { return *missing_; }
    FileReports& reports() { return *reports_; }
    EventLog& log() { return *log_; }
    Audio& audio() { return *audio_; }
    AdsService& ads() { return *ads_; }
    AppBridge& bridge() { return *bridge_; }
    AlertBox& alert() { return *alert_; }
    UrlOpener& url() { return *url_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    // Opened by the host once the writable folder is known (see openSettings).
    SettingsStore& settings();
    bool hasSettings() const { return settings_ != nullptr; }

    void setAudio(std::unique_ptr<Audio> a);
    void setAds(std::unique_ptr<AdsService> a);
    void setAlert(std::unique_ptr<AlertBox> a);
    void setUrlOpener(std::unique_ptr<UrlOpener> u);
    void setClock(std::unique_ptr<Clock> c);
    // Opens "settings.store" in the writable folder (or the given file).
    void openSettings(const std::string& path = {});
    // Text rasterisation and off-screen targets for the drawing nodes; null until a host installs them.
    void setGraphics(std::shared_ptr<GraphicsBackend> g) { graphics_ = std::move(g); }
    GraphicsBackend* graphics() const { return graphics_.get(); }

private:
    std::unique_ptr<Files> files_;
    std::unique_ptr<MissingList> missing_;
    std::unique_ptr<EventLog> log_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<AdsService> ads_;
    std::unique_ptr<AppBridge> bridge_;
    std::unique_ptr<AlertBox> alert_;
    std::unique_ptr<UrlOpener> url_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<SettingsStore> settings_;
    std::shared_ptr<GraphicsBackend> graphics_;
    std::unique_ptr<FileReports> reports_;
    std::unique_ptr<Director> director_; // last: scenes may still use the services while they go
    Engine* previous_;
};

inline Director& director() { return Engine::current().director(); }

} // namespace eng
