#pragma once
// Reading the JSON text of asset files (scenes, prefabs, clips, controllers,
// data). Asset files may hold comments (// and /* */).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

using Json = nlohmann::json;

// The value a JSON text holds, or a discarded value when the text is not
// valid JSON: the same value, and the same refusals, as
// nlohmann::json::parse(text, nullptr, false, true). Asset files are read
// once each by a JsonCursor; a text the cursor does not take (an escape it
// leaves alone, a fault) is read by nlohmann's parser, which also finds the
// position of a fault.
Json ParseJsonText(const std::string& text);

// A reader that walks JSON text from the front and reads what it is asked
// for: values as trees, or a file's own structures straight from the text.
// Every call returns false when the text does not hold what was asked for,
// and on anything the cursor does not take itself (\u escapes, numbers out
// of range, nesting beyond 256): its caller then reads the text another way.
// What it reads is what nlohmann's parser reads, number kinds included: a
// whole number is unsigned unless negative, any other number a double.
class JsonCursor {
  public:
    explicit JsonCursor(const std::string& text) : p_(text.data()), end_(text.data() + text.size()) {}

    // Whitespace and comments.
    bool SkipSpace();
    // Skips space, then takes this character.
    bool Take(char c);
    // Nothing but space is left.
    bool AtDocumentEnd();
    // At the first character of a value (after SkipSpace).
    bool ReadValue(Json& out, int depth = 0);
    bool ReadString(std::string& out);
    bool ReadNumber(Json& out);
    bool Literal(const char* word, size_t n);
    char Peek() const { return p_ == end_ ? '\0' : *p_; }

    // An object, calling member(key) with the cursor at each key's value.
    template <class F>
    bool ReadMembers(F&& member) {
        if (!Take('{')) return false;
        if (Take('}')) return true;
        std::string key;
        do {
            if (!SkipSpace() || Peek() != '"' || !ReadString(key) || !Take(':') || !SkipSpace() ||
                !member(key))
                return false;
        } while (Take(','));
        return Take('}');
    }
    // A list, each element read by item(element) with the cursor at it.
    template <class T, class F>
    bool ReadList(std::vector<T>& out, F&& item) {
        out.clear();
        if (!Take('[')) return false;
        if (Take(']')) return true;
        do {
            out.emplace_back();
            if (!SkipSpace() || !item(out.back())) return false;
        } while (Take(','));
        return Take(']');
    }

  private:
    bool ReadObject(Json& out, int depth);
    bool ReadArray(Json& out, int depth);
    bool SkipUtf8();

    const char* p_;
    const char* end_;
};

}  // namespace engine
