/*
 * Reads JSON in one forward pass, building the tree in place, and leaves to nlohmann's parser what
 * this pass does not take. ReadValue picks a reader by the first character; objects and arrays
 * call it again for their children, with a depth count. All readers share the cursor p_ and move
 * it past what they accept. After a false result the cursor may stand midway and the output may be
 * partly filled, so ParseJsonText drops both and starts again from the whole text.
 */
#include "engine/core/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

// Nesting beyond this is left to nlohmann's parser, which keeps no stack of
// its own calls.
constexpr int kMaxQuickDepth = 256;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Whitespace and comments; false on a comment that is not closed or a
// lone '/'.
bool JsonCursor::SkipSpace() {
    // Loops until something other than space or a comment comes up, so any mix of the two is
    // passed in one call. Reaching the end of the text counts as success.
    while (p_ != end_) {
        char c = *p_;
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            ++p_;
        } else if (c == '/') {
            if (end_ - p_ < 2) return false;
            if (p_[1] == '/') {
                p_ += 2;
                while (p_ != end_ && *p_ != '\n' && *p_ != '\r') ++p_;
            } else if (p_[1] == '*') {
                p_ += 2;
                for (;;) {
                    if (end_ - p_ < 2) return false;
                    if (p_[0] == '*' && p_[1] == '/') break;
                    ++p_;
                }
                p_ += 2;
            } else {
                return false;
            }
        } else {
            return true;
        }
    }
    return true;
}

// The cursor moves only on a full match. What follows the word is not looked at: in "truex" the
// word is taken, and the x left over is refused by the caller, which expects a comma, a bracket or
// the end.
bool JsonCursor::Literal(const char* word, size_t n) {
    if (static_cast<size_t>(end_ - p_) < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (p_[i] != word[i]) return false;
    p_ += n;
    return true;
}

// The cursor must stand on the value itself, since space is not skipped here. Anything that starts
// no other kind goes to ReadNumber, which refuses all but a digit or a minus sign.
bool JsonCursor::ReadValue(Json& out, int depth) {
    if (p_ == end_) return false;
    switch (*p_) {
        case '{':
            return ReadObject(out, depth);
        case '[':
            return ReadArray(out, depth);
        case '"': {
            std::string s;
            if (!ReadString(s)) return false;
            out = std::move(s);
            return true;
        }
        case 't':
            out = true;
            return Literal("true", 4);
        case 'f':
            out = false;
            return Literal("false", 5);
        case 'n':
            out = nullptr;
            return Literal("null", 4);
        default:
            return ReadNumber(out);
    }
}

bool JsonCursor::ReadObject(Json& out, int depth) {
    // The outermost value has depth 0, so 256 nested levels are read and the 257th is refused.
    // This bounds the recursion through ReadValue.
    if (depth >= kMaxQuickDepth) return false;
    ++p_;  // '{'
    out = Json::value_t::object;
    // Points at the map inside out, so each member is created in place and its value read straight
    // into it, without building a child and moving it.
    auto& members = *out.get_ptr<Json::object_t*>();
    if (!SkipSpace()) return false;
    if (p_ != end_ && *p_ == '}') {
        ++p_;
        return true;
    }
    std::string key;
    for (;;) {
        // Also reached after a comma, where a key must follow: {"a":1,} fails here because '}' is
        // not a quote.
        if (p_ == end_ || *p_ != '"' || !ReadString(key) || !SkipSpace()) return false;
        if (p_ == end_ || *p_ != ':') return false;
        ++p_;
        // A repeated key keeps its last value, as nlohmann's parser does.
        if (!SkipSpace() || !ReadValue(members[key], depth + 1) || !SkipSpace()) return false;
        if (p_ == end_) return false;
        if (*p_ == '}') {
            ++p_;
            return true;
        }
        if (*p_ != ',') return false;
        ++p_;
        if (!SkipSpace()) return false;
    }
}

bool JsonCursor::ReadArray(Json& out, int depth) {
    if (depth >= kMaxQuickDepth) return false;
    ++p_;  // '['
    out = Json::value_t::array;
    auto& items = *out.get_ptr<Json::array_t*>();
    if (!SkipSpace()) return false;
    if (p_ != end_ && *p_ == ']') {
        ++p_;
        return true;
    }
    for (;;) {
        // The element is added first and then filled in place. The reference from back() holds
        // during the nested read, as nothing is appended to this same array until that returns.
        items.emplace_back();
        if (!ReadValue(items.back(), depth + 1) || !SkipSpace()) return false;
        if (p_ == end_) return false;
        if (*p_ == ']') {
            ++p_;
            return true;
        }
        if (*p_ != ',') return false;
        ++p_;
        if (!SkipSpace()) return false;
    }
}

// Copies unescaped stretches in one go instead of byte by byte; run marks where the pending
// stretch starts. For ab\nc it appends "ab", then a newline, restarts run at c and appends "c" at
// the closing quote.
bool JsonCursor::ReadString(std::string& out) {
    ++p_;  // '"'
    out.clear();
    const char* run = p_;
    while (p_ != end_) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and be
        // taken for control characters.
        auto c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            out.append(run, p_);
            ++p_;
            return true;
        }
        if (c < 0x20) return false;  // control characters are refused
        if (c >= 0x80) {
            // Moves the cursor past the whole character, whose bytes stay in the pending run.
            if (!SkipUtf8()) return false;
            continue;
        }
        if (c != '\\') {
            ++p_;
            continue;
        }
        out.append(run, p_);
        if (end_ - p_ < 2) return false;
        switch (p_[1]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:  // \u and faults
                return false;
        }
        p_ += 2;
        run = p_;
    }
    return false;
}

// One character of well-formed UTF-8 (no overlong forms, surrogates or
// code points beyond U+10FFFF), as nlohmann's parser takes them.
bool JsonCursor::SkipUtf8() {
    auto at = [&](ptrdiff_t i) { return static_cast<unsigned char>(p_[i]); };
    // Tests one following byte, bounds first, so a sequence cut off by the end of the text fails.
    // The narrower ranges below apply to the second byte: from 0xA0 after 0xE0 and from 0x90 after
    // 0xF0 exclude overlong forms, up to 0x9F after 0xED excludes surrogates, and up to 0x8F after
    // 0xF4 stops at U+10FFFF.
    auto tail = [&](ptrdiff_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        return i < end_ - p_ && at(i) >= lo && at(i) <= hi;
    };
    unsigned char c = at(0);
    int n = 0;
    if (c >= 0xC2 && c <= 0xDF)
        n = tail(1) ? 2 : 0;
    else if (c == 0xE0)
        n = tail(1, 0xA0) && tail(2) ? 3 : 0;
    else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
        n = tail(1) && tail(2) ? 3 : 0;
    else if (c == 0xED)
        n = tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
    else if (c == 0xF0)
        n = tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
    else if (c >= 0xF1 && c <= 0xF3)
        n = tail(1) && tail(2) && tail(3) ? 4 : 0;
    else if (c == 0xF4)
        n = tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
    // Lead bytes no branch accepts, such as 0x80 to 0xC1, leave n at 0, so the cursor stays put
    // and the result is false.
    p_ += n;
    return n > 0;
}

// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)? as nlohmann reads it: a
// whole number is unsigned unless negative, and every other number is a
// double, converted exactly as by strtod (correctly rounded).
bool JsonCursor::ReadNumber(Json& out) {
    const char* start = p_;
    bool negative = false;
    if (p_ != end_ && *p_ == '-') {
        negative = true;
        ++p_;
    }
    if (p_ == end_ || !IsDigit(*p_)) return false;
    // A leading zero stands alone: in "01" only the 0 is read, and the caller then refuses the 1.
    if (*p_ == '0')
        ++p_;
    else
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    bool whole = true;
    if (p_ != end_ && *p_ == '.') {
        whole = false;
        ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
        whole = false;
        ++p_;
        if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == end_ || !IsDigit(*p_)) return false;
        while (p_ != end_ && IsDigit(*p_)) ++p_;
    }
    if (whole && negative) {
        int64_t v = 0;
        auto r = std::from_chars(start, p_, v);
        if (r.ec != std::errc() || r.ptr != p_) return false;
        out = v;
    } else if (whole) {
        uint64_t v = 0;
        auto r = std::from_chars(start, p_, v);
        // A whole number beyond 64 bits, such as 18446744073709551616, is refused here and so
        // reaches nlohmann's parser, which reads it as a double.
        if (r.ec != std::errc() || r.ptr != p_) return false;
        out = v;
    } else {
        double v = 0;
        auto r = std::from_chars(start, p_, v);
        // Out of range either way (nlohmann refuses what overflows and
        // keeps what underflows): its parser decides.
        if (r.ec != std::errc() || r.ptr != p_ || !std::isfinite(v)) return false;
        out = v;
    }
    return true;
}

// On a mismatch the space stays skipped but the character is not taken, so a caller can try ','
// and then ']' at the same place.
bool JsonCursor::Take(char c) {
    if (!SkipSpace() || p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
}

bool JsonCursor::AtDocumentEnd() {
    return SkipSpace() && p_ == end_;
}

Json ParseJsonText(const std::string& text) {
    Json out;
    JsonCursor in(text);
    // The end check matters: without it, text after a complete value would be ignored.
    if (in.SkipSpace() && in.ReadValue(out) && in.AtDocumentEnd()) return out;
    // The arguments turn exceptions off, so a fault gives a discarded value, and let comments
    // through.
    return Json::parse(text, nullptr, false, true);
}

}  // namespace engine
