/*
 * Turns one line of script text into a checked command. The line is split into words, the first
 * word is looked up in a table that gives the operation and its argument counts, and parseArgs
 * then converts the arguments for that operation. The counts are checked first, so parseArgs may
 * index the required arguments without testing the size. A line that fails yields no command, only
 * a reason with the line number in front. A new command needs a row in the table, and a case in
 * parseArgs if it takes arguments.
 */
#include "engine/backend/headless/script.h"

#include "engine/platform/real_text.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace eng {

namespace {

// Longest stretch one command may advance: a day of game time keeps a typo from running for ever.
constexpr double kMaxSeconds = 24 * 3600;
// Counted from 0, so up to ten fingers can be told apart.
constexpr long kMaxFinger = 9;

// The counts leave out the command word itself; equal bounds mean a fixed number of arguments.
struct Shape {
    const char* word;
    ScriptOp op;
    int minArgs, maxArgs;
};

constexpr Shape kShapes[] = {
    {"wait", ScriptOp::Wait, 1, 1},
    {"frames", ScriptOp::Frames, 1, 1},
    {"down", ScriptOp::Down, 2, 3},
    {"move", ScriptOp::Move, 2, 3},
    {"up", ScriptOp::Up, 2, 3},
    {"tap", ScriptOp::Tap, 2, 2},
    {"drag", ScriptOp::Drag, 4, 5},
    {"tapon", ScriptOp::TapOn, 1, 1},
    {"until", ScriptOp::Until, 1, 2},
    {"key", ScriptOp::KeyBack, 1, 1},
    {"background", ScriptOp::Background, 0, 0},
    {"foreground", ScriptOp::Foreground, 0, 0},
    {"ads", ScriptOp::Ads, 2, 2},
    {"store", ScriptOp::StoreSet, 4, 4},
    {"scene", ScriptOp::Scene, 0, 0},
    {"tree", ScriptOp::Tree, 0, 0},
    {"find", ScriptOp::Find, 1, 1},
    {"settings", ScriptOp::Settings, 0, 0},
    {"globals", ScriptOp::Globals, 0, 0},
    {"events", ScriptOp::Events, 0, 0},
    {"missing", ScriptOp::Missing, 0, 0},
    {"screenshot", ScriptOp::Screenshot, 1, 1},
    {"quit", ScriptOp::Quit, 0, 0},
};

constexpr const char* kAdsEvents[] = {"loaded", "failed", "closing", "closed", "reward"};

// The whole word must be a finite number of at most ten million in size, so "12px" and "1e8" are
// refused. The range is tested on the double before it is narrowed, and the output is untouched on
// failure.
bool readFloat(const std::string& w, float& out) {
    const char* b = w.data();
    const char* e = b + w.size();
    double d = 0;
    auto [p, ec] = realFromChars(b, e, d);
    if (ec != std::errc() || p != e || !std::isfinite(d) || std::fabs(d) > 1e7) return false;
    out = float(d);
    return true;
}

// The whole word must be a decimal number: "+5" and "5.0" fail. For "5x" the output already holds
// 5 when false comes back, so a caller must not use it after a failure.
bool readLong(const std::string& w, long& out) {
    const char* b = w.data();
    const char* e = b + w.size();
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e && !w.empty();
}

// "scene=Menu" waits for a scene class, "!class=Coin" until nothing matches, and a plain selector
// until something does. The scene form has to be tried first, because scene is not a selector key
// and would be refused as unknown.
bool parseCondition(const std::string& w, Condition& c, std::string& error) {
    if (w.rfind("scene=", 0) == 0) {
        c.kind = Condition::Kind::Scene;
        c.sceneClass = w.substr(6);
        if (c.sceneClass.empty()) {
            error = "scene= wants a class name";
            return false;
        }
        return true;
    }
    if (!w.empty() && w[0] == '!') {
        c.kind = Condition::Kind::None;
        return parseSelector(w.substr(1), c.selector, error);
    }
    c.kind = Condition::Kind::Any;
    return parseSelector(w, c.selector, error);
}

// Fills only the fields its operation uses and leaves the rest at their defaults. On failure the
// command may be half filled, and the caller discards it.
bool parseArgs(ScriptCommand& c, const std::vector<std::string>& a, std::string& error) {
    // Sets the list to exactly the wanted length, whereas the seconds helper below appends to it.
    // Either way the first value ends up at index 0, where the runner reads it.
    auto coords = [&](size_t n) {
        c.numbers.resize(n);
        for (size_t i = 0; i < n; ++i)
            if (!readFloat(a[i], c.numbers[i])) {
                error = "\"" + a[i] + "\" is not a coordinate";
                return false;
            }
        return true;
    };
    auto seconds = [&](const std::string& w) {
        float s = 0;
        if (!readFloat(w, s) || s < 0 || s > kMaxSeconds) {
            error = "\"" + w + "\" is not a number of seconds from 0 to " + std::to_string(long(kMaxSeconds));
            return false;
        }
        c.numbers.push_back(s);
        return true;
    };
    switch (c.op) {
    case ScriptOp::Wait:
        return seconds(a[0]);
    case ScriptOp::Frames:
        // The limit is the same day as for seconds, 86400 * 60 = 5184000 frames.
        if (!readLong(a[0], c.count) || c.count < 0 || c.count > long(kMaxSeconds * 60)) {
            error = "\"" + a[0] + "\" is not a number of frames";
            return false;
        }
        return true;
    case ScriptOp::Down:
    case ScriptOp::Move:
    case ScriptOp::Up:
        // An optional third word names the finger, so that several touches can be on the glass at once.
        if (a.size() == 3 && (!readLong(a[2], c.count) || c.count < 0 || c.count > kMaxFinger)) {
            error = "a finger is a whole number from 0 to " + std::to_string(kMaxFinger) + ", not \"" + a[2] +
                    "\"";
            return false;
        }
        return coords(2);
    case ScriptOp::Tap:
        return coords(2);
    case ScriptOp::Drag:
        if (!coords(4)) return false;
        // Ten steps unless a fifth argument replaces them. The lower bound of 1 matters because
        // the runner divides by this count to place each move.
        c.count = 10;
        if (a.size() == 5 && (!readLong(a[4], c.count) || c.count < 1 || c.count > 100000)) {
            error = "drag steps must be a whole number from 1 to 100000, not \"" + a[4] + "\"";
            return false;
        }
        return true;
    case ScriptOp::TapOn:
    case ScriptOp::Find:
        return parseSelector(a[0], c.selector, error);
    case ScriptOp::Until:
        if (!parseCondition(a[0], c.condition, error)) return false;
        // Without a time the wait is limited to 10 seconds. The comma expression stores that
        // number and yields true, so both branches give a bool.
        return a.size() == 2 ? seconds(a[1]) : (c.numbers.push_back(10), true);
    case ScriptOp::KeyBack:
        if (a[0] != "back") {
            error = "the only key is back, not \"" + a[0] + "\"";
            return false;
        }
        return true;
    case ScriptOp::Ads:
        c.name = a[0];
        c.placement = a[1];
        // Only the event word is checked here; the placement is passed on as written.
        for (const char* e : kAdsEvents)
            if (c.name == e) return true;
        error = "ads wants loaded, failed, closing, closed or reward, not \"" + c.name + "\"";
        return false;
    case ScriptOp::StoreSet: {
        // In "store set music bool true" the word set is itself an argument, so the key is at
        // index 1, the type at 2 and the value at 3.
        if (a[0] != "set") {
            error = "store wants: store set KEY bool|int VALUE";
            return false;
        }
        c.name = a[1];
        long v = 0;
        if (a[2] == "bool") {
            c.isBool = true;
            if (a[3] == "true" || a[3] == "1")
                c.value = 1;
            else if (a[3] == "false" || a[3] == "0")
                c.value = 0;
            else {
                error = "a bool is true or false, not \"" + a[3] + "\"";
                return false;
            }
        } else if (a[2] == "int") {
            // Read as a long and tested before narrowing, so 2147483648 is refused and does not
            // wrap to a negative number.
            if (!readLong(a[3], v) || v < INT32_MIN || v > INT32_MAX) {
                error = "\"" + a[3] + "\" is not a 32-bit whole number";
                return false;
            }
            c.value = int(v);
        } else {
            error = "store set wants the type bool or int, not \"" + a[2] + "\"";
            return false;
        }
        // A key can be empty because a pair of quotes with nothing between them counts as a word.
        if (c.name.empty()) {
            error = "store set wants a key";
            return false;
        }
        return true;
    }
    case ScriptOp::Screenshot:
        c.name = a[0];
        if (c.name.empty()) {
            error = "screenshot wants a file name";
            return false;
        }
        return true;
    // The remaining commands take no arguments, and the table has already turned away extra words.
    default:
        return true;
    }
}

} // namespace

// Quotes are dropped and may open in the middle of a word, so text="Play now" becomes the single
// word text=Play now. There is no escape, so a word cannot contain a double quote. A carriage
// return separates words like a space, which keeps Windows line endings out of the last one.
bool splitScriptWords(const std::string& text, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
            ++i;
            continue;
        }
        std::string w;
        bool quoted = false;
        while (i < text.size() && (quoted || (text[i] != ' ' && text[i] != '\t' && text[i] != '\r'))) {
            if (text[i] == '"')
                quoted = !quoted;
            else
                w += text[i];
            ++i;
        }
        if (quoted) return false;
        words.push_back(std::move(w));
    }
    return true;
}

std::optional<ScriptCommand> parseScriptLine(const std::string& text, int lineNumber, std::string& error) {
    error.clear();
    std::vector<std::string> words;
    if (!splitScriptWords(text, words)) {
        error = "line " + std::to_string(lineNumber) + ": a double quote is not closed";
        return std::nullopt;
    }
    // A # marks a comment only as the first character of the first word: "wait 1 # pause" is
    // refused for having three arguments. An empty quoted first word goes on to the unknown
    // command error, since index 0 of an empty string reads as the null character.
    if (words.empty() || words[0][0] == '#') return std::nullopt;
    const Shape* shape = nullptr;
    for (const Shape& s : kShapes)
        if (words[0] == s.word) shape = &s;
    if (!shape) {
        error = "line " + std::to_string(lineNumber) + ": unknown command \"" + words[0] + "\"";
        return std::nullopt;
    }
    std::vector<std::string> args(words.begin() + 1, words.end());
    if (int(args.size()) < shape->minArgs || int(args.size()) > shape->maxArgs) {
        error = "line " + std::to_string(lineNumber) + ": " + words[0] + " takes " +
                std::to_string(shape->minArgs) +
                (shape->maxArgs != shape->minArgs ? " to " + std::to_string(shape->maxArgs) : std::string()) +
                " argument(s), not " + std::to_string(args.size());
        return std::nullopt;
    }
    ScriptCommand c;
    c.op = shape->op;
    c.line = lineNumber;
    // Kept apart from the caller's error so that the line number is put in front in one place.
    std::string why;
    if (!parseArgs(c, args, why)) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    }
    return c;
}

} // namespace eng
