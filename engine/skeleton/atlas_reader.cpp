// The text of an atlas file: page blocks separated by blank lines, each a page name, its properties,
// then its regions, each a name line followed by indented "key: values" lines.
#include "engine/skeleton/atlas.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace eng::skel {
namespace {

// The carriage return is stripped at the back alone, where it sits when a CRLF file is cut at
// '\n'. The result is a view into the argument's characters and stays valid only as long as they
// do.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The list has at least one entry, because the piece after the last comma is kept even when it is
// empty: "2, 4" gives "2" and "4", "2," gives "2" and "", and an empty string gives a single "".
std::vector<std::string_view> splitValues(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        size_t comma = s.find(',');
        // With no comma left, comma is npos and substr takes the whole rest.
        out.push_back(trim(s.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
    return out;
}

// The names accepted for both the min and the mag value; another name refuses the atlas.
constexpr std::string_view kFilters[] = {"Nearest",
                                         "Linear",
                                         "MipMap",
                                         "MipMapNearestNearest",
                                         "MipMapLinearNearest",
                                         "MipMapNearestLinear",
                                         "MipMapLinearLinear"};

// A line-by-line state machine: inPage_ and inRegion_ tell what a name or property line belongs
// to, and properties go to the last page or region added. The first error stops the run. An
// instance serves for one text, because a successful run moves the atlas out.
class AtlasParser {
public:
    explicit AtlasParser(const std::string& name) : name_(name), atlas_(std::make_shared<Atlas>()) {}

    AtlasReadResult run(std::string_view text) {
        size_t start = 0;
        // With <= a text that ends in a line break yields one more, empty line, and an empty text
        // yields one empty line and then the "no page" error.
        while (start <= text.size() && error_.empty()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++line_;
            readLine(trim(text.substr(start, end - start)));
            start = end + 1;
        }
        // A text that stops without a final line break has not closed its last region yet, so its
        // completeness is checked here.
        if (error_.empty()) endRegion();
        if (error_.empty() && atlas_->pages.empty()) error_ = name_ + ": no page in the atlas";
        AtlasReadResult result;
        result.warnings = std::move(warnings_);
        if (!error_.empty()) {
            result.error = error_;
            return result;
        }
        // The lookup holds region indices, so it is built once no more regions can be added.
        atlas_->buildIndex();
        result.atlas = std::move(atlas_);
        return result;
    }

private:
    // What the open region has been given so far; endRegion refuses the region when a required
    // part is still false.
    struct Pending {
        size_t line = 0;
        bool hasXY = false, hasSize = false, hasOrig = false;
    };

    // Keeps the first message, so a follow-up failure can't hide the cause. line_ is the line
    // being read, which for an incomplete region is the one that ended it; endRegion therefore
    // adds the line where the region began.
    void fail(const std::string& what) {
        if (error_.empty()) error_ = name_ + ": line " + std::to_string(line_) + ": " + what;
    }
    void warn(const std::string& what) {
        warnings_.push_back(name_ + ": line " + std::to_string(line_) + ": " + what);
    }

    // A blank line closes both the region and the page, so the next name starts a new page.
    // Several blank lines in a row change nothing more.
    void readLine(std::string_view line) {
        if (line.empty()) {
            endRegion();
            inPage_ = false;
            return;
        }
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) return readName(line);
        std::string key(trim(line.substr(0, colon)));
        std::vector<std::string_view> values = splitValues(line.substr(colon + 1));
        if (key.empty()) return fail("a property without a key");
        if (!inPage_) return fail("property \"" + key + "\" comes before a page name");
        // Once a region is open it takes the properties up to the next name or blank line, so a
        // page's own properties must stand before its first region.
        if (inRegion_) return readRegionKey(key, values);
        readPageKey(key, values);
    }

    // Pages and regions are named by the same kind of line: the first name after a blank line is a
    // page, and the names after it are regions of that page.
    void readName(std::string_view name) {
        endRegion();
        // Closing the previous region may just have failed, and then nothing more is added.
        if (!error_.empty()) return;
        if (!inPage_) {
            AtlasPage page;
            page.name = std::string(name);
            atlas_->pages.push_back(std::move(page));
            inPage_ = true;
            return;
        }
        AtlasRegion region;
        region.name = std::string(name);
        region.page = int(atlas_->pages.size() - 1);
        atlas_->regions.push_back(std::move(region));
        // A fresh Pending also clears the flags of the previous region.
        pending_ = Pending{line_};
        inRegion_ = true;
    }

    // Does nothing when no region is open, so run, readLine and readName call it without checking
    // first.
    void endRegion() {
        if (!inRegion_) return;
        inRegion_ = false;
        AtlasRegion& r = atlas_->regions.back();
        std::string where = "region \"" + r.name + "\" (line " + std::to_string(pending_.line) + ")";
        if (!pending_.hasXY) return fail(where + " has no xy");
        if (!pending_.hasSize) return fail(where + " has no size");
        // Without an original size the packed size stands for the whole image, as if no whitespace
        // had been stripped.
        if (!pending_.hasOrig) r.origWidth = r.width, r.origHeight = r.height;
    }

    // Whole numbers; `minimum` bounds every value from below.
    std::optional<std::vector<int>>
    numbers(const std::string& key, const std::vector<std::string_view>& values, size_t count, int minimum) {
        if (values.size() != count) {
            fail("\"" + key + "\" needs " + std::to_string(count) + " value(s), found " +
                 std::to_string(values.size()));
            return std::nullopt;
        }
        std::vector<int> out;
        for (std::string_view v : values) {
            int n = 0;
            // from_chars accepts a minus sign but no plus sign, and reports a value too large for
            // int. The end test catches trailing characters: "12px" stops after 12 and is refused.
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
                fail("\"" + key + "\": \"" + std::string(v) + "\" is not a whole number");
                return std::nullopt;
            }
            // Callers pass 0 to refuse negatives, or INT32_MIN to let every int through, so the
            // message fits the one case that gets here.
            if (n < minimum) {
                fail("\"" + key + "\": " + std::string(v) + " is negative");
                return std::nullopt;
            }
            out.push_back(n);
        }
        return out;
    }

    std::optional<bool> flag(const std::string& key, const std::vector<std::string_view>& values) {
        if (values.size() == 1 && values[0] == "true") return true;
        if (values.size() == 1 && values[0] == "false") return false;
        fail("\"" + key + "\" must be true or false");
        return std::nullopt;
    }

    void readPageKey(const std::string& key, const std::vector<std::string_view>& values) {
        AtlasPage& page = atlas_->pages.back();
        if (key == "size") {
            if (auto n = numbers(key, values, 2, 0)) page.width = (*n)[0], page.height = (*n)[1];
        } else if (key == "filter") {
            readFilter(values, page);
        } else if (key == "repeat") {
            if (values.size() != 1 ||
                (values[0] != "none" && values[0] != "x" && values[0] != "y" && values[0] != "xy")) {
                return fail("\"repeat\" must be one of none, x, y, xy");
            }
            // A valid mode other than none costs a warning, while an unknown one refuses the
            // atlas.
            if (values[0] != "none") warn("repeat \"" + std::string(values[0]) + "\" is ignored");
        } else if (key == "pma") {
            std::optional<bool> pma = flag(key, values);
            if (pma && *pma)
                warn("page \"" + page.name + "\" is marked premultiplied; it is drawn as straight alpha");
        }
    }

    void readFilter(const std::vector<std::string_view>& values, AtlasPage& page) {
        if (values.size() != 2) return fail("\"filter\" needs 2 values (min, mag)");
        for (std::string_view v : values) {
            if (std::find(std::begin(kFilters), std::end(kFilters), v) == std::end(kFilters)) {
                return fail("unknown filter \"" + std::string(v) + "\"");
            }
        }
        // The second value is the mag filter. The MipMap names are accepted here too, but leave
        // nearest false.
        page.nearest = values[1] == "Nearest";
    }

    // A value count other than one becomes an empty view and is refused like an unsupported angle
    // such as 180.
    void readRotate(const std::vector<std::string_view>& values, AtlasRegion& r) {
        std::string_view v = values.size() == 1 ? values[0] : std::string_view();
        if (v == "true" || v == "90") {
            r.rotate = true;
        } else if (v == "false" || v == "0") {
            r.rotate = false;
        } else {
            fail("unsupported region rotation \"" + std::string(v) + "\"");
        }
    }

    // When numbers() fails, the chain goes on to the later branches, but none of them matches the
    // same key and the error is already recorded. Keys without a branch are skipped silently.
    void readRegionKey(const std::string& key, const std::vector<std::string_view>& values) {
        AtlasRegion& r = atlas_->regions.back();
        std::optional<std::vector<int>> n;
        if (key == "rotate") {
            readRotate(values, r);
        } else if (key == "xy" && (n = numbers(key, values, 2, 0))) {
            r.x = (*n)[0], r.y = (*n)[1], pending_.hasXY = true;
        } else if (key == "size" && (n = numbers(key, values, 2, 0))) {
            r.width = (*n)[0], r.height = (*n)[1], pending_.hasSize = true;
        } else if (key == "bounds" && (n = numbers(key, values, 4, 0))) {
            r.x = (*n)[0], r.y = (*n)[1], r.width = (*n)[2], r.height = (*n)[3];
            // bounds stands for xy and size together, so it satisfies both requirements of
            // endRegion.
            pending_.hasXY = pending_.hasSize = true;
        } else if (key == "orig" && (n = numbers(key, values, 2, 0))) {
            r.origWidth = (*n)[0], r.origHeight = (*n)[1], pending_.hasOrig = true;
        } else if (key == "offset" && (n = numbers(key, values, 2, INT32_MIN))) {
            r.offsetX = (*n)[0], r.offsetY = (*n)[1];
        } else if (key == "offsets" && (n = numbers(key, values, 4, INT32_MIN))) {
            // The order is left, bottom, original width, original height. The offsets may be
            // negative but the sizes may not, which a single minimum for all four can't express,
            // hence the test below.
            r.offsetX = (*n)[0], r.offsetY = (*n)[1];
            if ((*n)[2] < 0 || (*n)[3] < 0) return fail("\"offsets\": the original size is negative");
            r.origWidth = (*n)[2], r.origHeight = (*n)[3], pending_.hasOrig = true;
        } else if (key == "index" && (n = numbers(key, values, 1, INT32_MIN))) {
            r.index = (*n)[0];
        }
    }

    std::string name_;
    std::shared_ptr<Atlas> atlas_;
    std::string error_;
    std::vector<std::string> warnings_;
    size_t line_ = 0;
    bool inPage_ = false, inRegion_ = false;
    Pending pending_;
};

} // namespace

AtlasReadResult parseAtlas(std::string_view text, const std::string& name) {
    // The limit is checked before any line is read; 4194304 bytes shifted right by 20 gives the 4
    // in the message.
    if (text.size() > kAtlasMaxBytes) {
        AtlasReadResult r;
        r.error = name + ": larger than " + std::to_string(kAtlasMaxBytes >> 20) + " MiB";
        return r;
    }
    AtlasReadResult result = AtlasParser(name).run(text);
    // A refused atlas is null, but the result still carries the error and the warnings gathered
    // before it.
    if (!result.atlas) return result;
    for (size_t p = 0; p < result.atlas->pages.size(); ++p) {
        const AtlasPage& page = result.atlas->pages[p];
        // A page without a positive width and height is passed over, so its regions keep their
        // initial texture coordinates until setPageSize is called for it.
        if (page.width > 0 && page.height > 0) result.atlas->setPageSize(int(p), page.width, page.height);
    }
    return result;
}

} // namespace eng::skel
