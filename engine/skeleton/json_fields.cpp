/*
 * Reads typed members out of JSON objects and turns bad input into one message that names the file
 * and the place. Fields looks members up by key and reports to a ReadContext that one file's
 * readers can share; once that context has failed, the typed getters return their fallback,
 * nullopt or null. Callers can therefore read a run of members and test failed() afterwards.
 * Optional getters treat an absent member as normal, and the required ones check for it first and
 * then delegate to them.
 */
#include "engine/skeleton/json_fields.h"

#include <cmath>

namespace eng::skel {

// Keeps the first error, since later ones are often its consequences. An empty place means the
// file's top level and is left out, along with its colon.
void ReadContext::fail(const std::string& place, const std::string& what) {
    if (error_.empty()) error_ = file_ + ": " + (place.empty() ? "" : place + ": ") + what;
}

void ReadContext::warn(const std::string& place, const std::string& what) {
    warnings_.push_back(file_ + ": " + (place.empty() ? "" : place + ": ") + what);
}

// The three number types read as one, because messages distinguish kinds of value and not how a
// number is stored.
const char* jsonKind(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "a number";
    default:
        return "an unknown value";
    }
}

std::string placeIndex(const std::string& place, size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

std::string placeKey(const std::string& place, const std::string& key) {
    // The top level has an empty place, so its members are named without a leading dot.
    return place.empty() ? key : place + "." + key;
}

// Keeps references to the context and the object, so both must outlive this Fields; the place is
// its own copy.
Fields::Fields(ReadContext& ctx, const Json& object, std::string place)
    : ctx_(ctx), object_(object), place_(std::move(place)) {}

// The pointer leads into the JSON document and is valid while that is alive and unchanged. A value
// that is not an object behaves as one without members.
const Json* Fields::find(const char* key) const {
    if (!object_.is_object()) return nullptr;
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

bool Fields::has(const char* key) const {
    return find(key) != nullptr;
}

void Fields::wrongType(const char* key, const char* wanted, const Json& found) {
    ctx_.fail(placeKey(place_, key), std::string("expected ") + wanted + ", found " + jsonKind(found));
}

void Fields::missing(const char* key, const char* wanted) {
    // The place is the object's own, as the member has none: bones[2]: "name" (a string) is
    // missing.
    ctx_.fail(place_, std::string("\"") + key + "\" (" + wanted + ") is missing");
}

// An absent member gives the fallback without an error, but a JSON null counts as a wrong type.
float Fields::number(const char* key, float fallback) {
    const Json* v = find(key);
    if (!v || ctx_.failed()) return fallback;
    if (!v->is_number()) {
        wrongType(key, "a number", *v);
        return fallback;
    }
    auto f = static_cast<float>(v->get<double>());
    // A value such as 1e39 fits a double but becomes infinity as a float.
    if (!std::isfinite(f)) {
        ctx_.fail(placeKey(place_, key), "number out of range");
        return fallback;
    }
    return f;
}

std::optional<float> Fields::requiredNumber(const char* key) {
    if (!has(key)) {
        missing(key, "a number");
        return std::nullopt;
    }
    float f = number(key, 0);
    // The fallback 0 can't be told from a real 0, so the context decides. An error from an earlier
    // read gives nullopt as well.
    return ctx_.failed() ? std::nullopt : std::optional<float>(f);
}

std::optional<std::string> Fields::string(const char* key) {
    const Json* v = find(key);
    if (!v || ctx_.failed()) return std::nullopt;
    if (!v->is_string()) {
        wrongType(key, "a string", *v);
        return std::nullopt;
    }
    return v->get<std::string>();
}

std::optional<std::string> Fields::requiredString(const char* key) {
    if (!has(key)) {
        missing(key, "a string");
        return std::nullopt;
    }
    return string(key);
}

std::optional<std::string> Fields::stringOrNull(const char* key) {
    const Json* v = find(key);
    // Null is caught before string(), which would report it as a wrong type.
    if (!v || v->is_null()) return std::nullopt;
    return string(key);
}

Color4F Fields::color(const char* key, Color4F fallback) {
    std::optional<std::string> text = string(key);
    // Covers an absent member, a wrong type and an earlier error alike; in the last two cases the
    // context has already failed.
    if (!text) return fallback;
    std::optional<Color4F> c = parseHexColor(*text);
    if (!c) {
        ctx_.fail(placeKey(place_, key), "\"" + *text + "\" is not a colour (RRGGBBAA or RRGGBB)");
        return fallback;
    }
    return *c;
}

std::optional<Color4F> Fields::requiredColor(const char* key) {
    if (!has(key)) {
        missing(key, "a colour");
        return std::nullopt;
    }
    Color4F c = color(key, {});
    return ctx_.failed() ? std::nullopt : std::optional<Color4F>(c);
}

const Json* Fields::array(const char* key) {
    const Json* v = find(key);
    if (!v || ctx_.failed()) return nullptr;
    if (!v->is_array()) {
        wrongType(key, "an array", *v);
        return nullptr;
    }
    return v;
}

const Json* Fields::object(const char* key) {
    const Json* v = find(key);
    if (!v || ctx_.failed()) return nullptr;
    if (!v->is_object()) {
        wrongType(key, "an object", *v);
        return nullptr;
    }
    return v;
}

// "FF8000" gives 1, 128/255 (about 0.5) and 0; with six digits the alpha stays at the 1 set below.
std::optional<Color4F> parseHexColor(const std::string& text) {
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    float channel[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < text.size(); i += 2) {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char ch = text[k];
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        // i steps by two digits, so i / 2 is the channel: digits 4 and 5 fill channel 2, blue.
        channel[i / 2] = value / 255.0f;
    }
    return Color4F{channel[0], channel[1], channel[2], channel[3]};
}

} // namespace eng::skel
