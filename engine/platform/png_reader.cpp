#include "engine/platform/png_reader.h"

#include "engine/platform/image_header.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace eng {

namespace {

png_structp pngOf(void* p) {
    return static_cast<png_structp>(p);
}
png_infop infoOf(void* p) {
    return static_cast<png_infop>(p);
}

// libpng's errors end in a jump back to the call that set it up; the message is kept for the player.
[[noreturn]] void onError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) =
        std::string("the pixels cannot be decoded (") + message + ")";
    // The temporary strings above are already destroyed, which matters because the jump runs no
    // destructors.
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readFromFile(png_structp png, png_bytep out, size_t length) {
    if (std::fread(out, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length)
        png_error(png, "the file ends early");
}

// Larger than any side chunk a picture of ours carries.
constexpr png_alloc_size_t kMaxSideChunkBytes = png_alloc_size_t(8) << 20;

} // namespace

bool hasPngSignature(const uint8_t* bytes, size_t size) {
    return size >= 8 && png_sig_cmp(bytes, 0, 8) == 0;
}

PngReader::~PngReader() {
    png_structp png = pngOf(png_);
    png_infop info = infoOf(info_);
    if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
}

bool PngReader::start() {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &error_, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    png_ = png, info_ = info;
    if (!info) {
        error_ = "not enough memory to read the picture";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, file_, readFromFile);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    // Side chunks that the game never uses (text, colour profiles, palettes of suggestions, camera data)
    // would be read whole into memory, so one that claims gigabytes would be allocated: they are skipped
    // unread. Any other side chunk is refused past a size no picture needs; the pixels stream past it.
    static constexpr png_byte kUnused[] = {'t', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0',
                                           'i', 'T', 'X', 't', '\0', 'i', 'C', 'C', 'P', '\0',
                                           's', 'P', 'L', 'T', '\0', 'e', 'X', 'I', 'f', '\0'};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnused, int(sizeof kUnused / 5));
    png_set_chunk_malloc_max(png, kMaxSideChunkBytes);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colour = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colour, &interlace, nullptr, nullptr);
    // Every kind of PNG comes out as 8-bit RGBA, values as they stand in the file (no gamma applied).
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (colour == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colour == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparentColour) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_strip_16(png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!(colour & PNG_COLOR_MASK_ALPHA) && !transparentColour) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    interlaced_ = interlace != PNG_INTERLACE_NONE;
    if (interlaced_) png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t(w) * 4) {
        error_ = "the pixels cannot be decoded (an unknown kind of PNG)";
        return false;
    }
    width_ = int(w), height_ = int(h);
    return true;
}

bool PngReader::readRows(uint8_t* rows, int count) {
    png_structp png = pngOf(png_);
    if (!png || width_ <= 0) return false;
    std::vector<png_bytep> pointers(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) pointers[size_t(i)] = rows + size_t(i) * size_t(width_) * 4;
    // Each call sets its own jump target, because the one from start() died when that method
    // returned.
    if (setjmp(png_jmpbuf(png))) return false;
    // png_read_image runs all the interlace passes and needs a pointer for every row of the
    // picture, so count must then be the full height.
    if (interlaced_)
        png_read_image(png, pointers.data());
    else
        png_read_rows(png, pointers.data(), nullptr, png_uint_32(count));
    return true;
}

} // namespace eng
