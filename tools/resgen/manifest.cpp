/*
 * Turns the text sources into vectors of rows. Both readers pass a per-line parser to one shared
 * loop, which skips blank and '#' lines but still counts them, so the number kept in a row or
 * shown in an error matches the line in the file. The first malformed row ends the read with an
 * exception, and no partial list is returned.
 */
#include "tools/resgen/manifest.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace resgen {
namespace {

// '\r' is in the set so that a file with CRLF line ends parses like one with LF.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

[[noreturn]] void fail(const std::string& path, int line, const std::string& what) {
    throw std::runtime_error(path + ": line " + std::to_string(line) + ": " + what);
}

int parseSize(const std::string& path, int line, const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what rejects
    // "64px". A number too large for int fails through ec, and "0" or "5000" through the range.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 4096)
        fail(path, line, "size \"" + text + "\" is not a whole number from 1 to 4096");
    return value;
}

template <class Row> std::vector<Row> readRows(const std::string& path, auto parseLine) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path + ": cannot be opened");
    std::vector<Row> rows;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        std::string t = trim(text);
        if (t.empty() || t[0] == '#') continue;
        rows.push_back(parseLine(t, line));
    }
    return rows;
}

} // namespace

bool isAtlasRegion(const PictureRow& row) {
    return !row.folder.empty() && row.folder[0] == '@';
}

std::vector<PictureRow> readPictureManifest(const std::string& path) {
    return readRows<PictureRow>(path, [&](const std::string& t, int line) {
        // Only the first '|' splits the row, so a recipe may contain more of them.
        size_t bar = t.find('|');
        if (bar == std::string::npos) fail(path, line, "no '|' before the recipe");
        std::istringstream head(t.substr(0, bar));
        PictureRow row;
        std::string w, h, extra;
        // Reading a fifth word must fail: "a b 10 20 30 | ..." is refused, and so is a name with a
        // space in it.
        if (!(head >> row.name >> row.folder >> w >> h) || (head >> extra))
            fail(path, line, "expected \"name folder width height | recipe\"");
        row.width = parseSize(path, line, w);
        row.height = parseSize(path, line, h);
        row.recipe = trim(t.substr(bar + 1));
        row.line = line;
        return row;
    });
}

std::vector<SoundRow> readSoundList(const std::string& path) {
    return readRows<SoundRow>(path, [&](const std::string& t, int line) {
        size_t a = t.find('|');
        // A missing first bar makes b npos as well, so the single check below covers both bars.
        size_t b = a == std::string::npos ? a : t.find('|', a + 1);
        if (b == std::string::npos) fail(path, line, "expected \"name | folder | recipe\"");
        SoundRow row{trim(t.substr(0, a)), trim(t.substr(a + 1, b - a - 1)), trim(t.substr(b + 1)), line};
        if (row.name.empty() || row.folder.empty()) fail(path, line, "empty name or folder");
        return row;
    });
}

} // namespace resgen
