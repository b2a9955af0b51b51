#pragma once
// Typed access to the members of a skeleton file's JSON objects. The first wrong type or missing
// required member becomes the file's one error, naming the place; later reads become no-ops.
#include "engine/core/geometry.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace eng::skel {

using Json = nlohmann::json;

class ReadContext {
public:
    ReadContext(std::string file, float scale) : file_(std::move(file)), scale_(scale) {}

    bool failed() const { return !error_.empty(); }
    void fail(const std::string& place, const std::string& what);
    void warn(const std::string& place, const std::string& what);
    float scale() const { return scale_; }
    const std::string& error() const { return error_; }
    std::vector<std::string>& warnings() { return warnings_; }

private:
    std::string file_;
    float scale_;
    std::string error_;
    std::vector<std::string> warnings_;
};

// The name of a JSON value's type, for messages ("a string", "an array", ...).
const char* jsonKind(const Json& value);
// "bones[2]", "animations.Idle" ...
std::string placeIndex(const std::string& place, size_t index);
std::string placeKey(const std::string& place, const std::string& key);

// One JSON object being read; `place` names it in messages.
class Fields {
public:
    Fields(ReadContext& ctx, const Json& object, std::string place);

    bool has(const char* key) const;
    float number(const char* key, float fallback);
    std::optional<float> requiredNumber(const char* key);
    std::optional<std::string> string(const char* key);
    std::optional<std::string> requiredString(const char* key);
    // A string or null; null (or missing) gives nullopt.
    std::optional<std::string> stringOrNull(const char* key);
    Color4F color(const char* key, Color4F fallback);
    std::optional<Color4F> requiredColor(const char* key);
    // The member if it has the type, else null (an error when it is there with another type).
    const Json* array(const char* key);
    const Json* object(const char* key);
    // The raw member, or null.
    const Json* find(const char* key) const;

    const std::string& place() const { return place_; }
    ReadContext& context() { return ctx_; }

private:
    void wrongType(const char* key, const char* wanted, const Json& found);
    void missing(const char* key, const char* wanted);

    ReadContext& ctx_;
    const Json& object_;
    std::string place_;
};

// "RRGGBBAA" or "RRGGBB", either case; nullopt when it is not one.
std::optional<Color4F> parseHexColor(const std::string& text);

} // namespace eng::skel
