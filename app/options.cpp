/*
 * Turns the command line into a HostOptions, or into an error text and no options. The arguments
 * are walked once, each value being taken from the argument after its option and checked on the
 * spot. Rules between options wait until the walk is over, so the order of the options does not
 * matter to them. The first problem found ends the parsing. Beside this stand the help text and
 * the search for the program's own folder.
 */
#include "app/options.h"

#include "engine/platform/system.h"

#include <charconv>
#include <filesystem>

namespace {

// The whole text has to be a decimal number: "12x" fails because the parse stops at the x, and so
// do an empty text, a leading space or plus sign, and a number too large for a long. A minus sign
// is accepted, so callers check the range themselves. After a failure out may still have changed,
// as "12x" leaves 12 in it.
bool parseNumber(const std::string& text, long& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// A screenshot is drawn and encoded at the screen's size, some 15 bytes a pixel at its peak: 16 million
// pixels (4096x4096) take about 250 MB and 3 s.
constexpr long kMaxScreenSide = 8192;
// Applies together with the side limit: 8192x2048 is exactly 16777216 pixels and passes, while
// 8192x4096 has allowed sides but too many pixels.
constexpr long kMaxScreenPixels = 4096L * 4096;

// Splits at the first small x, so "1024x768" gives 1024 and 768. "1024x768x2" fails, because
// "768x2" is not a whole number. Only the lower limit is checked here; the caller checks the upper
// ones and gives them their own message.
bool parseScreen(const std::string& text, long& w, long& h) {
    auto x = text.find('x');
    if (x == std::string::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h))
        return false;
    // A screen too small to show a button is a typing error.
    return w >= 16 && h >= 16;
}

} // namespace

std::optional<HostOptions> parseHostOptions(int argc, char** argv, std::string& error) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--script --headless" makes "--headless" the
        // script's name.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a wrong option later in the line is still reported
            // instead of the help.
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--ads" || a == "--no-ads") {
            // Both spellings set the same field, so the last one given wins.
            o.ads = a == "--ads";
        } else if (a == "--no-analytics") {
            o.analytics = false;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--data") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--resources") {
            if (!value(o.resourcesDir)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--screen") {
            long w = 0, h = 0;
            if (!value(v)) return std::nullopt;
            if (!parseScreen(v, w, h)) {
                error = "--screen wants WxH in pixels, for example 1024x768, not \"" + v + "\"";
                return std::nullopt;
            }
            // The sides are compared first, so the product is worked out only for sides up to 8192
            // and stays at or below 67108864, with no overflow.
            if (w > kMaxScreenSide || h > kMaxScreenSide || w * h > kMaxScreenPixels) {
                // The limits are spelled out here and in hostUsage, so a change to the constants
                // has to be made in both texts too.
                error = "--screen " + v +
                        " is more than a screenshot can hold: at most 8192 pixels a side and "
                        "16777216 in all (4096x4096)";
                return std::nullopt;
            }
            o.screenW = int(w);
            o.screenH = int(h);
        } else if (a == "--date") {
            if (!value(v)) return std::nullopt;
            // Parsed only to check it. The options keep the text, and prepareEngine parses it
            // again for the clock.
            eng::LocalDate d;
            if (!eng::parseDate(v, d)) {
                error = "--date wants YYYY-MM-DD, not \"" + v + "\"";
                return std::nullopt;
            }
            o.date = v;
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, n) || n < 0 || n > 0xffffffffL) {
                error = "--seed wants a whole number from 0 to 4294967295, not \"" + v + "\"";
                return std::nullopt;
            }
            // The check above keeps n within 32 unsigned bits, so the cast loses nothing.
            o.seed = uint32_t(n);
        } else if (a == "--monkey") {
            if (!value(v)) return std::nullopt;
            // Zero is accepted and means no monkey run, since the check below and runHeadless both
            // ask for more than 0.
            if (!parseNumber(v, o.monkey) || o.monkey < 0) {
                error = "--monkey wants a number of events, not \"" + v + "\"";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + a + " (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop because --headless may come last, as in "--script a.txt --headless".
    if (!o.headless && (o.monkey > 0 || !o.script.empty() || !o.record.empty())) {
        error = "--script, --monkey and --record belong to --headless";
        return std::nullopt;
    }
    if (o.headless && o.fullscreen) {
        error = "--fullscreen belongs to the window, not to --headless";
        return std::nullopt;
    }
    return o;
}

// The defaults and limits in this text are written by hand and do not follow the code when it
// changes.
std::string hostUsage() {
    return "Glimmer Home, a house-cleaning game for children.\n"
           "\n"
           "  glimmer [--screen WxH] [--fullscreen] [--data DIR] [--resources DIR] [--ads]\n"
           "          [--no-analytics]\n"
           "      plays in a window (1024x768 at first, resizable). The mouse is a finger; Escape or\n"
           "      Backspace is the back key; minimising sends the game to the background. F11 or\n"
           "      --fullscreen fills the screen; a window of another shape than the one the game\n"
           "      started in shows its picture whole, with black bars.\n"
           "  glimmer --headless [--script FILE] [--screen WxH] [--date YYYY-MM-DD] [--data DIR]\n"
           "                     [--resources DIR] [--seed N]\n"
           "      runs without a window on virtual time, driven by a script (standard input by default).\n"
           "  glimmer --headless --monkey N [--seed S] [--record FILE] [--script FILE]\n"
           "      sends N random touches, keys and app events and prints what it saw; a --script\n"
           "      runs at the start of every launch first, to lead the monkey to a screen.\n"
           "\n"
           "  --screen WxH       device screen in pixels (default 1024x768); each side 16 to 8192,\n"
           "                     at most 16777216 pixels in all (4096x4096), so that a screenshot\n"
           "                     fits in about 250 MB\n"
           "  --data DIR         writable folder (window: ~/.local/share/glimmer-home;\n"
           "                     headless: a fresh temporary folder, removed at exit)\n"
           "  --resources DIR    folder holding the resource folders (default: resources beside the "
           "program)\n"
           "  --date YYYY-MM-DD  the local date the game sees (headless)\n"
           "  --seed N           seed of the random source (default 1)\n"
           "  --script FILE      headless script; - reads standard input. Its touches may name a\n"
           "                     finger: down X Y [FINGER], move X Y [FINGER], up X Y [FINGER] (0 to 9)\n"
           "  --monkey N         headless random-input run of N events\n"
           "  --record FILE      with --monkey: write the events sent as a replayable script\n"
           "  --ads              show where the ads would go (grey stand-ins; there is no ad network)\n"
           "  --no-ads           no ads at all: the default\n"
           "  --no-analytics     keep no analytics.jsonl (the local log of game events) in --data\n"
           "  --fullscreen       window: start fullscreen, fitted to the whole screen\n"
           "  --help             this text\n";
}

// The link names the running program's real file, even when it was started through PATH or a
// symbolic link. If it cannot be read, argv0 is taken relative to the current folder. For
// /opt/games/glimmer the result is /opt/games, without a closing slash, so defaultResourcesDir
// adds "/resources" to it.
std::string programFolder(const char* argv0) {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}
