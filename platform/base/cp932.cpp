/*
 * Converts text between UTF-8 and CP932 through iconv, putting '?' where a character has no
 * counterpart. Pure ASCII is copied without iconv. Other text goes through a converter that each
 * direction creates on first use and then keeps.
 */
#include "platform/base/cp932.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace oru {
namespace {

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

std::size_t utf8CharacterLength(std::string_view text) {
    // Starts at 1 so that the caller moves on even from a stray byte, then takes in the
    // continuation bytes (10xxxxxx), so that one lost character leaves one '?'.
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return length;
}

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        // iconv_open reports failure as −1, not as null.
        if (reinterpret_cast<std::intptr_t>(handle_) == -1) throw std::runtime_error("iconv lacks CP932");
    }
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(handle_); }

    /// `badLength` tells how many bytes to skip at the start of input that cannot be converted.
    template <class BadLength>
    std::string convert(std::string_view input, BadLength badLength) const {
        // The worst growth is a one-byte katakana, which takes three bytes in UTF-8.
        std::string output(3 * input.size(), '\0');
        char* in = const_cast<char*>(input.data());
        char* out = output.data();
        std::size_t inLeft = input.size();
        std::size_t outLeft = output.size();
        // On failure iconv has already moved the pointers past what it converted, so the loop
        // replaces the bad input and resumes behind it. Each '?' stands for at least one skipped
        // byte and fits the buffer.
        while (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
            const std::size_t skipped = badLength(std::string_view(in, inLeft));
            in += skipped;
            inLeft -= skipped;
            *out++ = '?';
            --outLeft;
        }
        // Cuts off the unused tail of the worst-case buffer.
        output.resize(output.size() - outLeft);
        return output;
    }

private:
    iconv_t handle_;
};

}  // namespace

std::string toCp932(std::string_view text) {
    if (isAscii(text)) return std::string(text);
    static const Converter converter("CP932", "UTF-8");
    return converter.convert(text, utf8CharacterLength);
}

CString fromCp932(std::string_view bytes) {
    if (isAscii(bytes)) return CString(bytes);
    static const Converter converter("UTF-8", "CP932");
    // Skips a single byte, since the one after it may begin a good character.
    return converter.convert(bytes, [](std::string_view) { return std::size_t{1}; });
}

std::size_t cp932Length(std::string_view text) {
    // Counts bytes, not characters: two kanji count 4.
    return toCp932(text).size();
}

}  // namespace oru
