/*
 * Builds JSON text by appending to one string, with a single flag telling whether the next item
 * needs a comma. Opening a container or writing a key clears the flag, and a value or a closing
 * bracket sets it, so nesting needs no stack. The structure is not checked: callers must pair
 * begin and end calls and write a key before each value in an object.
 */
#include "engine/backend/headless/json_writer.h"

#include <cmath>
#include <cstdio>

namespace eng {

void JsonWriter::separate() {
    if (needComma_) out_ += ", ";
    needComma_ = true;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    out_ += '{';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    out_ += '}';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    out_ += '[';
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    out_ += ']';
    needComma_ = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view k) {
    separate();
    out_ += quote(k);
    out_ += ": ";
    needComma_ = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view s) {
    separate();
    out_ += quote(s);
    return *this;
}

JsonWriter& JsonWriter::value(double d) {
    separate();
    out_ += number(d);
    return *this;
}

JsonWriter& JsonWriter::value(int64_t i) {
    separate();
    out_ += std::to_string(i);
    return *this;
}

JsonWriter& JsonWriter::value(bool b) {
    separate();
    out_ += b ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    out_ += "null";
    return *this;
}

JsonWriter& JsonWriter::raw(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

// Prints four fixed decimals, then drops trailing zeros: 12.5 goes from 12.5000 to 12.5, and 3
// from 3.0000 to 3.
std::string JsonWriter::number(double d) {
    // JSON has no infinity or NaN; a parked node at 999999 is still an ordinary number.
    if (!std::isfinite(d)) return d > 0 ? "1e308" : (d < 0 ? "-1e308" : "0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", d);
    std::string s = buf;
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.00001 prints as -0.0000 and has been trimmed to -0 by now.
    if (s == "-0") s = "0";
    return s;
}

std::string JsonWriter::quote(std::string_view s) {
    std::string out = "\"";
    // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and taken for control
    // characters; they pass through unchanged.
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += char(c);
            }
        }
    }
    out += '"';
    return out;
}

} // namespace eng
