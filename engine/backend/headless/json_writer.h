#pragma once
// A small JSON writer for the headless host's answers: one line per query, numbers with at most four
// decimals.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view k);
    JsonWriter& value(std::string_view s);
    JsonWriter& value(const char* s) { return s ? value(std::string_view(s)) : null(); }
    JsonWriter& value(const std::string& s) { return value(std::string_view(s)); }
    JsonWriter& value(double d);
    JsonWriter& value(float f) { return value(double(f)); }
    JsonWriter& value(int64_t i);
    JsonWriter& value(int i) { return value(int64_t(i)); }
    JsonWriter& value(unsigned i) { return value(int64_t(i)); }
    JsonWriter& value(bool b);
    JsonWriter& null();
    // Inserts already-formed JSON.
    JsonWriter& raw(std::string_view json);
    const std::string& str() const { return out_; }

    static std::string number(double d);
    static std::string quote(std::string_view s);

private:
    void separate();
    std::string out_;
    bool needComma_ = false;
};

} // namespace eng
