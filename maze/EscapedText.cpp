/*
 * Writes text for error messages so that control bytes, DEL and backslashes appear as escapes,
 * while every other byte passes through unchanged, including UTF-8 above 0x7F.
 */
#include "maze/EscapedText.h"

namespace orbivane {

namespace {

void appendEscape(std::string& out, unsigned char c)
{
    constexpr const char* hex = "0123456789abcdef";
    switch (c) {
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        out += "\\x";
        // Only control bytes without a named escape, and DEL, reach here. ESC (0x1b) becomes \x1b,
        // always with two lowercase hex digits.
        out += hex[c >> 4];
        out += hex[c & 15];
    }
}

bool needsEscape(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '\\';
}

} // namespace

std::string EscapedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (needsEscape(static_cast<unsigned char>(c)))
            appendEscape(out, static_cast<unsigned char>(c));
        else
            out += c;
    }
    return out;
}

std::string QuotedArgument(std::string_view word)
{
    return "'" + EscapedText(word) + "'";
}

} // namespace orbivane
