/*
 * Writes a problem as one line of text, and splits a loader's error text into a problem's parts.
 */
#include "game/validation/Problem.h"

namespace game::validation {

std::string Problem::Line() const {
    std::string line = file;
    if (!object.empty()) line += ": " + object;
    if (!field.empty()) line += ": " + field;
    return line + ": " + message;
}

Problem FromLoaderMessage(const std::string& file, const std::string& error) {
    Problem p{file, "", "", error};
    // Without an object the loader writes `file, field "f": reason`.
    if (error.rfind(file + ": ", 0) != 0 && error.rfind(file + ", ", 0) != 0) return p;
    // Both accepted separators are two characters long, so one cut removes either.
    std::string rest = error.substr(file.size() + 2);
    // Takes one labelled, quoted part off the front of rest and leaves everything as it was when
    // that part is absent. Object must be tried before field, as only the front is looked at.
    auto quoted = [&rest](const std::string& label, std::string& out) {
        const std::string open = label + " \"";
        if (rest.rfind(open, 0) != 0) return;
        const size_t end = rest.find('"', open.size());
        if (end == std::string::npos) return;
        out = rest.substr(open.size(), end - open.size());
        rest = rest.substr(end + 1);
        if (rest.rfind(", ", 0) == 0) rest = rest.substr(2);
    };
    quoted("object", p.object);
    quoted("field", p.field);
    if (rest.rfind(": ", 0) == 0) rest = rest.substr(2);
    p.message = rest;
    return p;
}

}  // namespace game::validation
