#pragma once
// A drawing recipe split into operations: "rect 10 10 80 40 #ff0000 r=6 ; text #fff 50 30 20 \"Hi\"".
// Each operation keeps its numbers, colours and quoted texts in order, and its key=value options.
#include <map>
#include <string>
#include <vector>

namespace resgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

struct Operation {
    std::string name;
    std::vector<double> numbers;
    std::vector<Colour> colours;
    std::vector<std::string> texts;
    std::map<std::string, std::string> options;

    double number(size_t i) const;        // throws when missing
    const Colour& colour(size_t i) const; // throws when missing
    double option(const std::string& key, double fallback) const;
    bool hasColourOption(const std::string& key) const { return options.count(key) != 0; }
    Colour colourOption(const std::string& key) const;
};

// Throws std::runtime_error with the offending token.
std::vector<Operation> parseRecipe(const std::string& recipe);
Colour parseColour(const std::string& text);

} // namespace resgen
