#pragma once
// The app bridge: a static method of the app's activity, looked up by class path, name and signature,
// as the phone app's part would answer it. A lookup that fails does nothing.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace eng {

class UrlOpener;

class AppBridge {
public:
    using Method = std::function<void(const std::optional<std::string>& arg)>;
    // Returns false (and does nothing) when no such method is known.
    bool callStaticMethod(const std::string& classPath, const std::string& method, const std::string& signature,
                          const std::optional<std::string>& arg = std::nullopt);
    void define(const std::string& classPath, const std::string& method, const std::string& signature, Method fn);

private:
    std::map<std::tuple<std::string, std::string, std::string>, Method> methods_;
};

// What the desktop app answers to the five methods the game calls.
struct DesktopAppLinks {
    std::string classPath;  // the activity's class path
    std::string storePage;  // "PlayTo"
    std::string mailTo;     // "openEmail", a mailto: address
    bool analytics = true;  // "logEvent" appends to analytics.jsonl; false: it keeps nothing
};
void defineDesktopAppMethods(AppBridge& bridge, const DesktopAppLinks& links, UrlOpener& url,
                             const std::string& writableFolder);

// A shared picture must be a bare file name of the writable folder: no separators, no "..".
bool isBareFileName(const std::string& name);

} // namespace eng
