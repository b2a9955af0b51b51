#include "engine/platform/bridge.h"

#include "engine/core/engine.h"
#include "engine/platform/event_log.h"
#include "engine/platform/system.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace eng {

bool AppBridge::callStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::optional<std::string>& arg) {
    auto it = methods_.find({classPath, method, signature});
    if (it == methods_.end()) return false;
    if (Engine::exists()) {
        EventField a{"arg", nullptr};
        if (arg) a.value = *arg;
        Engine::current().log().add("bridge", {{"method", method}, a});
    }
    Method fn = it->second;
    fn(arg);
    return true;
}

void AppBridge::define(const std::string& classPath, const std::string& method, const std::string& signature,
                       Method fn) {
    methods_[{classPath, method, signature}] = std::move(fn);
}

bool isBareFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20) return false;
    return true;
}

namespace {
std::string jsonEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\', out += char(c);
        else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else out += char(c);
    }
    return out;
}

std::string fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : path) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) out += char(c);
        else out += '%', out += hex[c >> 4], out += hex[c & 15];
    }
    return out;
}
} // namespace

void defineDesktopAppMethods(AppBridge& bridge, const DesktopAppLinks& links, UrlOpener& url,
                             const std::string& writableFolder) {
    const std::string& cls = links.classPath;
    bridge.define(cls, "PlayTo", "()V", [&url, page = links.storePage](const auto&) { url.open(page); });
    bridge.define(cls, "openEmail", "()V", [&url, mail = links.mailTo](const auto&) { url.open(mail); });
    bridge.define(cls, "ShareTo", "(Ljava/lang/String;)V", [&url, writableFolder](const std::optional<std::string>& a) {
        // Only a picture the game saved in its own folder may be shared: a bare name, nothing else.
        if (!a || !isBareFileName(*a)) {
            std::fprintf(stderr, "share refused: \"%s\" is not a bare file name\n", a ? a->c_str() : "");
            return;
        }
        url.open(fileUrl(writableFolder + *a));
    });
    bridge.define(cls, "logEvent", "(Ljava/lang/String;)V", [writableFolder, keep = links.analytics](const auto& a) {
        if (!keep) return;
        std::ofstream out(writableFolder + "analytics.jsonl", std::ios::app);
        long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
        out << "{\"time\": " << ms << ", \"event\": \"" << jsonEscape(a.value_or("")) << "\"}\n";
    });
    bridge.define(cls, "CheckNetwork", "()V", [](const auto&) {});
}

} // namespace eng
