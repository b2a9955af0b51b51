/*
 * Answers the game's calls to named app methods with handlers kept in a map.
 * defineDesktopAppMethods fills the map with handlers that open links, share a saved picture or
 * keep analytics events; callStaticMethod finds one by its exact class path, name and signature,
 * logs the call and runs it. Analytics events become escaped JSON lines, which appendLine adds to
 * a file in the writable folder.
 */
#include "engine/platform/bridge.h"

#include "engine/core/engine.h"
#include "engine/platform/event_log.h"
#include "engine/platform/system.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

bool AppBridge::callStaticMethod(const std::string& classPath, const std::string& method,
                                 const std::string& signature, const std::optional<std::string>& arg) {
    auto it = methods_.find({classPath, method, signature});
    if (it == methods_.end()) return false;
    // The bridge also works without an engine; the call is then simply not logged. An absent
    // argument is logged as null, which keeps it distinct from an empty string.
    if (Engine::exists()) {
        EventField a{"arg", nullptr};
        if (arg) a.value = *arg;
        Engine::current().log().add("bridge", {{"method", method}, a});
    }
    // The copy keeps the handler alive while it runs, even if it defines the same method anew and
    // so replaces the map entry.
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
    // This refuses ".." anywhere, so "a..b.png" fails too.
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20) return false;
    return true;
}

namespace {
std::string jsonEscape(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (c == '"' || c == '\\')
            out += '\\', out += char(c);
        else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else
            out += char(c);
    }
    return out;
}

std::string fileUrl(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    // Works byte by byte, so a space (0x20) becomes %20 and a UTF-8 character becomes several
    // escapes. The slash stays, as it separates the folders.
    for (unsigned char c : path) {
        bool plain = std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain)
            out += char(c);
        else
            out += '%', out += hex[c >> 4], out += hex[c & 15];
    }
    return out;
}
// Appends one whole line, or nothing: a line the disk took only part of is cut off again, so that the
// next line does not run into it. Returns 0 or the error.
int appendLine(const std::string& path, const std::string& line) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    struct stat st;
    // The size before writing is where a partial line is cut off; -1 means it is unknown and
    // nothing is cut.
    off_t before = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    int error = 0;
    // One write may take only part of the line, so the loop continues from what is done. An
    // interrupted write is tried again, and a write of zero bytes counts as an error, since
    // otherwise the loop might not end.
    for (size_t done = 0; done < line.size() && error == 0;) {
        ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
        else if (n == 0)
            error = EIO;
    }
    if (error != 0 && before >= 0) (void)!::ftruncate(fd, before);
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

// One JSON line per event. Events the disk refuses are lost; that is told once, and again only after
// one has been kept.
void logAnalyticsEvent(const std::string& path, const std::string& event, bool& refusalTold) {
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
    int error = appendLine(path, "{\"time\": " + std::to_string(ms) + ", \"event\": \"" + jsonEscape(event) +
                                     "\"}\n");
    // A success resets the flag, so the next refusal is told again. A repeated refusal leaves it
    // set and stays silent; only the first one goes on to the message.
    if (error == 0 || refusalTold) {
        refusalTold = refusalTold && error != 0;
        return;
    }
    refusalTold = true;
    const char* full = error == ENOSPC || error == EDQUOT ? ": the disk is full" : "";
    std::fprintf(stderr, "analytics log %s: events are not being saved%s (%s)\n", path.c_str(), full,
                 std::strerror(error));
}

} // namespace

void defineDesktopAppMethods(AppBridge& bridge, const DesktopAppLinks& links, UrlOpener& url,
                             const std::string& writableFolder) {
    const std::string& cls = links.classPath;
    // The handlers hold their own copies of the strings but only a reference to url, so the opener
    // must outlive the bridge's use of them.
    bridge.define(cls, "PlayTo", "()V", [&url, page = links.storePage](const auto&) { url.open(page); });
    bridge.define(cls, "openEmail", "()V", [&url, mail = links.mailTo](const auto&) { url.open(mail); });
    bridge.define(
        cls, "ShareTo", "(Ljava/lang/String;)V", [&url, writableFolder](const std::optional<std::string>& a) {
            // Only a picture the game saved in its own folder may be shared: a bare name, nothing else.
            if (!a || !isBareFileName(*a)) {
                std::fprintf(stderr, "share refused: \"%s\" is not a bare file name\n", a ? a->c_str() : "");
                return;
            }
            // No separator is added, so writableFolder has to end with one; the same holds for the
            // analytics path.
            url.open(fileUrl(writableFolder + *a));
        });
    // The flag is shared because callStaticMethod runs a copy of the handler: a bool held inside
    // it would be forgotten after each call.
    auto refusalTold = std::make_shared<bool>(false);
    bridge.define(cls, "logEvent", "(Ljava/lang/String;)V",
                  [path = writableFolder + "analytics.jsonl", keep = links.analytics,
                   refusalTold](const std::optional<std::string>& a) {
                      if (keep) logAnalyticsEvent(path, a.value_or(""), *refusalTold);
                  });
    // Defined although it does nothing, so that the call is found, logged and answered with true.
    bridge.define(cls, "CheckNetwork", "()V", [](const auto&) {});
}

} // namespace eng
