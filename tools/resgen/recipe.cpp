/*
 * Turns recipe text into operations in two passes: the string is cut into tokens grouped by
 * operation, then each token is sorted by its form into numbers, colours, texts or options. The
 * parser knows no operation names and checks no argument counts. A missing number or colour
 * therefore throws only when the drawing or sound code asks for it through the accessors.
 */
#include "tools/resgen/recipe.h"

#include <charconv>
#include <stdexcept>

namespace resgen {
namespace {

// The whole text must be a number: "12px" fails because parsing stops at the p. from_chars ignores
// the locale, so the decimal mark is a point on every machine.
bool parseNumber(const std::string& t, double& out) {
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
    return ec == std::errc() && end == t.data() + t.size();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits at whitespace and ';', keeping quoted texts whole (with their quotes).
std::vector<std::vector<std::string>> tokenize(const std::string& recipe) {
    std::vector<std::vector<std::string>> ops(1);
    std::string token;
    auto flush = [&] {
        if (!token.empty()) ops.back().push_back(token);
        token.clear();
    };
    for (size_t i = 0; i < recipe.size(); ++i) {
        char c = recipe[i];
        if (c == '"') {
            // The quoted part joins the current token, so spaces and ';' inside it split nothing.
            // Setting i to the closing quote lets the loop step past it.
            size_t close = recipe.find('"', i + 1);
            if (close == std::string::npos) throw std::runtime_error("unclosed quote in recipe");
            token += recipe.substr(i, close - i + 1);
            i = close;
        } else if (c == ';') {
            flush();
            ops.emplace_back();
        } else if (c == ' ' || c == '\t') {
            flush();
        } else {
            token += c;
        }
    }
    flush();
    // Empty groups come from ";;", a trailing ';' or a blank recipe. Dropping them lets
    // parseRecipe read tokens[0] unchecked.
    std::erase_if(ops, [](const auto& op) { return op.empty(); });
    return ops;
}

} // namespace

Colour parseColour(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) throw std::runtime_error("bad colour \"" + text + "\"");
    int v[4] = {0, 0, 0, 255};
    // Seven characters give three pairs and leave alpha at 255; nine give four, so "#ff000080" has
    // alpha 128/255, about 0.5.
    for (size_t k = 0; k < (text.size() - 1) / 2; ++k) {
        int hi = hexDigit(text[1 + 2 * k]), lo = hexDigit(text[2 + 2 * k]);
        if (hi < 0 || lo < 0) throw std::runtime_error("bad colour \"" + text + "\"");
        v[k] = hi * 16 + lo;
    }
    return {v[0] / 255.0, v[1] / 255.0, v[2] / 255.0, v[3] / 255.0};
}

double Operation::number(size_t i) const {
    if (i >= numbers.size())
        throw std::runtime_error("'" + name + "' needs at least " + std::to_string(i + 1) + " numbers");
    return numbers[i];
}

const Colour& Operation::colour(size_t i) const {
    if (i >= colours.size())
        throw std::runtime_error("'" + name + "' needs at least " + std::to_string(i + 1) + " colours");
    return colours[i];
}

double Operation::option(const std::string& key, double fallback) const {
    auto it = options.find(key);
    if (it == options.end()) return fallback;
    double v = 0;
    if (!parseNumber(it->second, v)) throw std::runtime_error("option " + key + " is not a number");
    return v;
}

// Ask hasColourOption first: at() throws when the key is absent.
Colour Operation::colourOption(const std::string& key) const {
    return parseColour(options.at(key));
}

std::vector<Operation> parseRecipe(const std::string& recipe) {
    std::vector<Operation> result;
    for (const auto& tokens : tokenize(recipe)) {
        Operation op;
        op.name = tokens[0];
        for (size_t i = 1; i < tokens.size(); ++i) {
            const std::string& t = tokens[i];
            double v = 0;
            size_t eq = t.find('=');
            // The order matters: quotes are tested before '=', so "a=b" in quotes stays a text. A
            // repeated key keeps its last value.
            if (t[0] == '"') {
                op.texts.push_back(t.substr(1, t.size() - 2));
            } else if (t[0] == '#') {
                op.colours.push_back(parseColour(t));
            } else if (eq != std::string::npos && eq > 0) {
                op.options[t.substr(0, eq)] = t.substr(eq + 1);
            } else if (parseNumber(t, v)) {
                op.numbers.push_back(v);
            } else {
                throw std::runtime_error("'" + op.name + "': unreadable token \"" + t + "\"");
            }
        }
        result.push_back(std::move(op));
    }
    return result;
}

} // namespace resgen
