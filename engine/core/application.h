#pragma once
// What the hosts call on the game: launch, background and foreground; and, for the headless host, the
// game's process-wide variables by name.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace eng {

struct NamedValue {
    std::string name;
    std::variant<bool, int64_t, double, std::string> value;
};

class Application {
public:
    virtual ~Application() = default;
    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual std::vector<NamedValue> globals() const { return {}; }
};

} // namespace eng
