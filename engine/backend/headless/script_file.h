#pragma once
// A script named by --script, read whole before anything of it runs.
#include <string>

namespace eng {

// The file's text; false with a one-line reason that names the file when it is a folder, missing or
// cannot be read.
bool readScriptFile(const std::string& path, std::string& text, std::string& error);

} // namespace eng
