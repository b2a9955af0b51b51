#pragma once
// One line of a headless script, read and checked before it runs, so that a bad line stops the run
// with its number instead of doing half of what it says.
#include "engine/backend/headless/selector.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class ScriptOp {
    Wait,
    Frames,
    Down,
    Move,
    Up,
    Tap,
    Drag,
    TapOn,
    Until,
    KeyBack,
    Background,
    Foreground,
    Ads,
    StoreSet,
    Scene,
    Tree,
    Find,
    Settings,
    Globals,
    Events,
    Missing,
    Screenshot,
    Quit,
};

// What `until` waits for.
struct Condition {
    enum class Kind { Scene, Any, None } kind = Kind::Any;
    std::string sceneClass;
    Selector selector;
};

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;
    std::vector<float> numbers; // coordinates, seconds
    long count = 0;             // frames, drag steps
    std::string name;           // ads event, store key, screenshot file
    std::string placement;      // ads placement
    bool isBool = false;        // store set: the type
    int value = 0;              // store set: the value
    Selector selector;
    Condition condition;
};

// Reads one line. Returns nothing for a blank or comment line; sets `error` (and returns nothing) for a
// bad one.
std::optional<ScriptCommand> parseScriptLine(const std::string& text, int lineNumber, std::string& error);

// Splits on spaces; a double-quoted word may hold spaces. False on an unclosed quote.
bool splitScriptWords(const std::string& text, std::vector<std::string>& words);

} // namespace eng
