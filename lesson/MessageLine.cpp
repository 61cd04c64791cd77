#include "lesson/MessageLine.h"

#include <cstdio>

namespace vendrimar::lesson {
namespace {

std::string hex(unsigned char byte) {
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\x%02x", byte);
    return buf;
}

// The length of the valid UTF-8 sequence at the start of `s`, or 0.
std::size_t sequenceLength(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const auto continuation = [&](std::size_t i) { return i < s.size() && (b(i) & 0xc0) == 0x80; };
    const unsigned char lead = b(0);
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return continuation(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        if (!continuation(1) || !continuation(2)) return 0;
        if (lead == 0xe0 && b(1) < 0xa0) return 0;   // overlong
        if (lead == 0xed && b(1) >= 0xa0) return 0;  // a surrogate
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (!continuation(1) || !continuation(2) || !continuation(3)) return 0;
        if (lead == 0xf0 && b(1) < 0x90) return 0;
        if (lead == 0xf4 && b(1) >= 0x90) return 0;
        return 4;
    }
    return 0;
}

}  // namespace

std::string EscapedForTerminal(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        const unsigned char c = static_cast<unsigned char>(text.front());
        const std::size_t n = sequenceLength(text);
        if (n == 0) {
            out += hex(c);
            text.remove_prefix(1);
            continue;
        }
        if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else if (c == '\t') out += "\\t";
        else if (c < 0x20 || c == 0x7f) out += hex(c);
        else if (n == 2 && c == 0xc2 && static_cast<unsigned char>(text[1]) < 0xa0) out += hex(c) + hex(static_cast<unsigned char>(text[1]));  // C1
        else out.append(text.substr(0, n));
        text.remove_prefix(n);
    }
    return out;
}

}  // namespace vendrimar::lesson
