/*
 * Decodes a JPEG through libjpeg, turning its error callbacks into a false return with a message
 * in error_. start() must succeed before readRows gives rows. Both set a jump point before calling
 * into libjpeg, and onError and onMessage store the text and then longjmp back to it. The
 * callbacks find their reader through client_data, which points at the State.
 */
#include "engine/platform/jpeg_reader.h"

#include "engine/platform/image_header.h"

#include <csetjmp>
#include <memory>
#include <vector>

#include <jpeglib.h>

namespace eng {

struct JpegReader::State {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    std::string* error = nullptr;
    std::FILE* file = nullptr;
    bool made = false, started = false;
};

namespace {

JpegReader::State& stateOf(j_common_ptr info) {
    return *static_cast<JpegReader::State*>(info->client_data);
}

void keepMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    *stateOf(info).error = std::string("the pixels cannot be decoded (") + text + ")";
}

// libjpeg's errors end in a jump back to the call that set it up.
[[noreturn]] void onError(j_common_ptr info) {
    keepMessage(info);
    std::longjmp(stateOf(info).jump, 1);
}

// A warning is damage libjpeg would paper over (data cut short, a bad code): the picture is refused
// all the same, as a damaged PNG is.
void onMessage(j_common_ptr info, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages, which are harmless.
    if (level >= 0) return;
    keepMessage(info);
    std::longjmp(stateOf(info).jump, 1);
}

} // namespace

bool hasJpegSignature(const uint8_t* bytes, size_t size) {
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

JpegReader::JpegReader(std::FILE* file) : state_(std::make_unique<State>()) {
    state_->file = file;
    state_->error = &error_;
}

JpegReader::~JpegReader() {
    // Without a finished jpeg_create_decompress there is nothing to destroy.
    if (state_->made) jpeg_destroy_decompress(&state_->info);
}

bool JpegReader::start() {
    State& s = *state_;
    // The error manager and client_data go in before jpeg_create_decompress, because that call can
    // already fail, and it keeps both fields.
    s.info.err = jpeg_std_error(&s.errors);
    s.errors.error_exit = onError;
    s.errors.emit_message = onMessage;
    s.info.client_data = &s;
    if (setjmp(s.jump)) return false;
    jpeg_create_decompress(&s.info);
    s.made = true;
    jpeg_stdio_src(&s.info, s.file);
    jpeg_read_header(&s.info, TRUE);
    // Tested between the header and jpeg_start_decompress, which sets up the working buffers for
    // the picture's size.
    if (s.info.image_width > unsigned(kMaxPictureSide) || s.info.image_height > unsigned(kMaxPictureSide)) {
        error_ = "the JPEG is larger than a picture may be";
        return false;
    }
    // Four bytes per pixel with alpha 255, the layout the row pointers in readRows count on.
    s.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&s.info);
    s.started = true;
    width_ = int(s.info.output_width), height_ = int(s.info.output_height);
    return width_ > 0 && height_ > 0;
}

bool JpegReader::readRows(uint8_t* rows, int count) {
    State& s = *state_;
    if (!s.started) return false;
    // Built before setjmp, so that a jump back into this function still finds a complete vector to
    // destroy on return.
    std::vector<JSAMPROW> pointers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pointers[size_t(i)] = rows + size_t(i) * size_t(width_) * 4;
    // Set anew for each call: the jump point made in start() died when start() returned.
    if (setjmp(s.jump)) return false;
    for (int done = 0; done < count;) {
        // libjpeg may hand over fewer rows than asked for, hence the loop; `done` moves the
        // pointer list on to the rows still to fill.
        const JDIMENSION got = jpeg_read_scanlines(&s.info, pointers.data() + done, JDIMENSION(count - done));
        if (got == 0) {
            error_ = "the pixels cannot be decoded (the file ends early)";
            return false;
        }
        done += int(got);
    }
    return true;
}

} // namespace eng
