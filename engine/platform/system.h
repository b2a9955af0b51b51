#pragma once
// Small platform services: the alert box, the URL opener, local time and the uniform random source.
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>

namespace eng {

class AlertBox {
public:
    virtual ~AlertBox() = default;
    virtual void show(const std::string& message, const std::string& title);
};

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual bool open(const std::string& url);
};

struct LocalDate {
    int year = 1970, month = 1, day = 1; // month and day from 1
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDate today() const;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDate d) : d_(d) {}
    LocalDate today() const override { return d_; }
    void set(LocalDate d) { d_ = d; }

private:
    LocalDate d_;
};

// Parses "YYYY-MM-DD"; false for anything else or an impossible date.
bool parseDate(const std::string& text, LocalDate& out);

// Uniform 32-bit numbers from a seed; usable with std::shuffle.
class Random {
public:
    using result_type = uint32_t;
    explicit Random(uint32_t seed = 1) : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }
    uint32_t next() { return gen_(); }
    uint32_t operator()() { return gen_(); }
    static constexpr uint32_t min() { return 0; }
    static constexpr uint32_t max() { return std::numeric_limits<uint32_t>::max(); }
    // In [0, 1).
    double uniform() { return next() / 4294967296.0; }
    // In [-1, 1].
    float symmetric() { return float(uniform() * 2.0 - 1.0); }

private:
    std::mt19937 gen_;
};

} // namespace eng
