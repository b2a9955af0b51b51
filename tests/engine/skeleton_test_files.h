/*
 * Holds a small skeleton in JSON and a matching texture atlas as strings, plus a class that gives
 * a test a temporary folder to write such files into. The two strings belong together: the body
 * attachment finds its region by its own name, the arm by its path, so a region renamed in one
 * must be renamed in the other. A Scratch owns its folder for its own lifetime, so paths taken
 * from it lead nowhere once it is gone.
 */
#pragma once
// Small skeleton and atlas files shared by the skeleton tests, and a scratch folder to write them into.
#include "engine/platform/image.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace skeltest {

// An arm on a body: rotate (eased and linear), stepped translate, colour and attachment keys; "Idle"
// lasts 1 s. The arm's picture is a region with a path of its own.
inline constexpr const char* kExampleJson = R"({
  "skeleton": { "x": -60, "y": 0, "width": 120, "height": 200 },
  "bones": [ { "name": "root" },
             { "name": "body", "parent": "root", "y": 40, "length": 80 },
             { "name": "arm", "parent": "body", "x": 20, "y": 60, "rotation": -30, "length": 40 } ],
  "slots": [ { "name": "body", "bone": "body", "attachment": "body" },
             { "name": "arm", "bone": "arm", "color": "ffffffff", "attachment": "arm" } ],
  "skins": [ { "name": "default", "attachments": {
      "body": { "body": { "y": 40, "width": 100, "height": 90 } },
      "arm":  { "arm":  { "x": 20, "rotation": 90, "width": 16, "height": 44, "path": "arm_red" } } } } ],
  "animations": { "Idle": {
      "bones": { "arm": {
          "rotate": [ { "angle": 0, "curve": 0.25, "c2": 0, "c3": 0.75, "c4": 1 },
                      { "time": 0.5, "angle": 40 }, { "time": 1, "angle": 0 } ],
          "translate": [ { "x": 0, "y": 0, "curve": "stepped" }, { "time": 0.5, "x": 2, "y": 0 } ] } },
      "slots": { "arm": {
          "color": [ { "color": "ffffffff" }, { "time": 1, "color": "ffffff00" } ],
          "attachment": [ { "time": 0.5, "name": null }, { "time": 0.75, "name": "arm" } ] } } } } })";

// arm_red is stored turned, so its 16 by 44 picture takes 44 by 16 on the page, x 2 to 46, clear
// of body at x 48. body is trimmed: 96 by 86 pixels remain of 100 by 90, with 2 empty columns left
// and right, 1 row below and 3 above.
inline constexpr const char* kExampleAtlas = "skeleton.png\n"
                                             "size: 512,256\n"
                                             "format: RGBA8888\n"
                                             "filter: Linear,Linear\n"
                                             "repeat: none\n"
                                             "arm_red\n"
                                             "  rotate: true\n"
                                             "  xy: 2, 2\n"
                                             "  size: 16, 44\n"
                                             "  orig: 16, 44\n"
                                             "  offset: 0, 0\n"
                                             "  index: -1\n"
                                             "body\n"
                                             "  xy: 48, 2\n"
                                             "  size: 96, 86\n"
                                             "  orig: 100, 90\n"
                                             "  offset: 2, 1\n";

// A folder of its own under the system's temporary folder, removed at the end.
class Scratch {
public:
    Scratch() {
        static int counter = 0;
        // The process id keeps test programs that run at once apart; the counter does the same for
        // several objects in one program.
        dir_ = std::filesystem::temp_directory_path() /
               ("glimmer-skeleton-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Process ids come round again, so a folder left by a run that died early is emptied
        // first.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    ~Scratch() { std::filesystem::remove_all(dir_); }
    // A copy would name the same folder, and the first of the two to go would delete it under the
    // other.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string dir() const { return dir_.string(); }
    void write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the file can be read
        // back at once.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // A page image of one colour.
    void writePage(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) const {
        eng::Image img{w, h, {}};
        img.rgba.resize(size_t(w) * size_t(h) * 4);
        for (size_t i = 0; i < img.rgba.size(); i += 4)
            img.rgba[i] = r, img.rgba[i + 1] = g, img.rgba[i + 2] = b, img.rgba[i + 3] = 255;
        eng::writePng(path(name), img);
    }

private:
    std::filesystem::path dir_;
};

} // namespace skeltest
