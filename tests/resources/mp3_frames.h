#pragma once
// Walks the frames of an MPEG-1 Layer III file and reads the encoder's delay and padding from its
// info frame, so that a test can tell a file's exact length without decoding it.
#include <string>

namespace restest {

struct Mp3Info {
    bool ok = false;
    std::string error;
    int frames = 0; // audio frames, the info frame not counted
    int sampleRate = 0;
    int delay = 0, padding = 0; // from the encoder's info frame, in samples
    double seconds() const { return sampleRate ? (frames * 1152.0 - delay - padding) / sampleRate : 0; }
};

Mp3Info readMp3(const std::string& path);

} // namespace restest
