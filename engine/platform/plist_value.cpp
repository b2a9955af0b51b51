/*
 * Reads a property-list value as the type a caller asks for, converting between integer, real and
 * boolean and handing back the fallback for other kinds.
 */
#include <cmath>

#include "engine/platform/plist.h"

namespace eng {

PlistValue PlistValue::date(int64_t utcSeconds) {
    // Starts as an empty string; the private DateTag keeps a date from being read as a plain
    // integer.
    PlistValue v;
    v.v_ = DateTag{utcSeconds};
    return v;
}

PlistValue::Kind PlistValue::kind() const {
    // Kind lists its names in the order of the variant's alternatives, so a change to one list
    // needs the same change in the other.
    return static_cast<Kind>(v_.index());
}

double PlistValue::number(double fallback) const {
    if (auto i = std::get_if<int64_t>(&v_)) return static_cast<double>(*i);
    if (auto r = std::get_if<double>(&v_)) return *r;
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1.0 : 0.0;
    return fallback;
}

int64_t PlistValue::integer(int64_t fallback) const {
    if (auto i = std::get_if<int64_t>(&v_)) return *i;
    if (auto r = std::get_if<double>(&v_)) {
        // Outside this range the truncated value has no int64_t; keep the fallback then.
        if (std::isfinite(*r) && *r > -9.2e18 && *r < 9.2e18) return static_cast<int64_t>(*r);
        return fallback;
    }
    if (auto b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return fallback;
}

bool PlistValue::boolean(bool fallback) const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    // 0.5 is true here although integer() truncates it to 0.
    if (isNumber()) return number() != 0;
    return fallback;
}

std::optional<int64_t> PlistValue::utcSeconds() const {
    if (auto d = std::get_if<DateTag>(&v_)) return d->seconds;
    return std::nullopt;
}

const PlistValue* PlistValue::find(std::string_view key) const {
    const PlistDict* d = dict();
    if (!d) return nullptr;
    auto it = d->find(std::string(key));
    return it == d->end() ? nullptr : &it->second;
}

} // namespace eng
