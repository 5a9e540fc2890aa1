/*
 * Parses a script into a list of timed lines, then feeds them to the input queue as the run's
 * clock reaches them. Parsing settles all that the text alone can tell: times, key names and
 * coordinates. Object paths are looked up only when their line is due, because the object and its
 * place on the screen depend on the running game. Script coordinates count y downwards and the
 * engine's pointer upwards, so Feed converts between them.
 */
#include "engine/platform/InputScript.h"

#include <cctype>
#include <cstdio>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/ObjectPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/Layout.h"

namespace engine {

namespace {

// Makes "Left Shift", "LeftShift" and "LEFT_SHIFT" all compare as "leftshift".
std::string Folded(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Where the player would touch the object: the middle of an interface
// rectangle, or of a world object's click area as the main camera shows it.
bool ScreenPointOf(const GameObject& obj, Vec2& point) {
    // An interface rectangle that yields no screen point falls through to the camera, which uses
    // the object's position instead.
    if (const RectTransform* rect = obj.rectTransform())
        if (ui::LocalPointToScreenPoint(*rect, rect->rect().Center(), point)) return true;
    Camera* camera = Camera::main();
    if (!camera) return false;
    Vec3 at = obj.transform().position();
    if (auto* area = obj.GetComponent<Collider2D>()) at = at + Vec3(area->offset.x, area->offset.y, 0);
    const Vec3 screen = camera->WorldToScreenPoint(at);
    point = {screen.x, screen.y};
    return true;
}

std::string Pixels(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f %.0f", p.x, p.y);
    return buf;
}

}  // namespace

// The engine's own names are tried before the extra spellings, so they win if both match. Text of
// only spaces or underscores folds to nothing and gives Key::None.
Key KeyFromAnyName(const std::string& name) {
    // These are compared with the folded name as they stand, so a new entry must be in lower case
    // without spaces or underscores.
    static const std::pair<const char*, Key> sdlNames[] = {{"leftctrl", Key::LeftControl},
                                                           {"rightctrl", Key::RightControl},
                                                           {"keypad+", Key::KeypadPlus},
                                                           {"keypad-", Key::KeypadMinus},
                                                           {"=", Key::Plus},
                                                           {"+", Key::Plus},
                                                           {"-", Key::Minus},
                                                           {"enter", Key::Return},
                                                           {"esc", Key::Escape}};
    const std::string folded = Folded(name);
    if (folded.empty()) return Key::None;
    // Keys that KeyName calls "None" are skipped; otherwise the text "none" would match the first
    // of them.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        if (const char* n = KeyName(static_cast<Key>(k)); std::string(n) != "None" && Folded(n) == folded)
            return static_cast<Key>(k);
    for (const auto& [n, k] : sdlNames)
        if (folded == n) return k;
    return Key::None;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    auto text = ReadFile(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return Parse(*text, file.string(), error);
}

// The first bad line ends the parse with its place in error, so a script is returned whole or not
// at all.
std::optional<InputScript> InputScript::Parse(const std::string& text, const std::string& name,
                                              std::string& error) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    double previous = 0;
    for (int lineNo = 1; std::getline(in, raw); ++lineNo) {
        // The cut applies anywhere in the line, so typed text and object paths cannot contain '#'.
        // Stripping the end next also removes the carriage return of Windows line ends, which
        // would otherwise stay in a path or key name.
        if (size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        while (!raw.empty() && std::isspace(static_cast<unsigned char>(raw.back()))) raw.pop_back();
        std::istringstream words(raw);
        std::string when, verb;
        // Blank and comment lines are skipped but still counted, so messages give the true line
        // number.
        if (!(words >> when)) continue;
        Line line;
        line.where = name + ":" + std::to_string(lineNo);
        auto bad = [&](const std::string& why) {
            error = line.where + ": " + why;
            return std::nullopt;
        };
        // ParseFinite refuses a leading plus, so it is cut off first. After a line at 1, "+0.5"
        // becomes 1.5, and a further "+0.5" becomes 2.
        const bool relative = when[0] == '+';
        auto seconds = ParseFinite(relative ? when.substr(1) : when);
        if (!seconds || *seconds < 0) return bad("'" + when + "' is not a time in seconds (T or +S)");
        line.at = relative ? previous + *seconds : *seconds;
        // BeforeFrame stops at the first line not yet due, so a line out of order would be held
        // back by the one before it. Equal times are allowed.
        if (line.at + 1e-9 < previous) return bad("the lines must be in time order");
        previous = line.at;
        if (!(words >> verb)) return bad("no event after the time");
        std::string rest;
        // Takes the remainder as one piece, so spaces inside a path or typed text survive.
        std::getline(words >> std::ws, rest);
        std::istringstream args(rest);
        // Succeeds only for exactly two numbers. It uses up args, so it can be called just once
        // for a line.
        auto point = [&]() -> bool {
            std::string x, y, extra;
            if (!(args >> x >> y) || (args >> extra)) return false;
            auto px = ParseFinite(x), py = ParseFinite(y);
            if (!px || !py) return false;
            line.point = {static_cast<float>(*px), static_cast<float>(*py)};
            return true;
        };
        if (verb == "click" || verb == "down" || verb == "up" || verb == "move") {
            // A click whose text is not two numbers is taken as a path: "click 10 20" is a point,
            // "click 10 20 30" an object path. The conditions are ordered so that point() runs
            // once whatever the verb.
            if (verb == "click" && !point()) {
                if (rest.empty()) return bad("click needs an object path or X Y");
                line.action = Action::ClickObject;
                line.path = rest;
            } else if (verb != "click" && !point()) {
                return bad(verb + " needs X Y in screen pixels");
            } else {
                line.action = verb == "click"  ? Action::Click
                              : verb == "down" ? Action::Down
                              : verb == "up"   ? Action::Up
                                               : Action::Move;
            }
        } else if (verb == "key" || verb == "keydown" || verb == "keyup") {
            line.key = KeyFromAnyName(rest);
            if (line.key == Key::None) return bad("unknown key '" + rest + "'");
            line.action = verb == "key"       ? Action::KeyPress
                          : verb == "keydown" ? Action::KeyDown
                                              : Action::KeyUp;
        } else if (verb == "text") {
            if (rest.empty()) return bad("text needs the text to type");
            line.action = Action::Text;
            line.text = rest;
        } else if (verb == "focus") {
            if (rest != "lost" && rest != "gained") return bad("focus needs 'lost' or 'gained'");
            line.action = Action::Focus;
            line.focused = rest == "gained";
        } else {
            return bad("unknown event '" + verb + "'");
        }
        script.lines_.push_back(std::move(line));
    }
    return script;
}

// All lines due are fed in file order before the same frame, with a little slack for rounding in
// the times. next_ moves on before the result is known, so a line that failed is not tried again.
bool InputScript::BeforeFrame(double now, std::string& error) {
    while (next_ < lines_.size() && lines_[next_].at <= now + 1e-9)
        if (!Feed(lines_[next_++], error)) return false;
    return true;
}

bool InputScript::Feed(const Line& line, std::string& error) const {
    // Read when the line is fed, so a change of screen size is taken into account. At a height of
    // 720, a script y of 100 becomes 620.
    const float height = static_cast<float>(Screen::height());
    // The engine's pointer has its origin at the lower-left corner, y up.
    const Vec2 at{line.point.x, height - line.point.y};
    switch (line.action) {
        case Action::ClickObject: {
            FoundObject found = FindObject(line.path);
            if (!found.object) {
                error = line.where + ": " + found.error;
                return false;
            }
            Vec2 p;
            const bool placed = ScreenPointOf(*found.object, p);
            // The left and lower edges count as on the screen, the right and upper ones do not: at
            // a width of 1280, x may be 0 but not 1280. p is read only if placed is true.
            if (!found.object->activeInHierarchy() || !placed || p.x < 0 || p.y < 0 ||
                p.x >= static_cast<float>(Screen::width()) || p.y >= height) {
                // The message turns y back to the script's direction, so the position can be
                // compared with a "click X Y" line.
                error = line.where + ": '" + line.path + "' is not on the screen" +
                        (!found.object->activeInHierarchy() ? " (inactive)"
                         : placed ? " (its middle is at " + Pixels({p.x, height - p.y}) + ")"
                                  : "");
                return false;
            }
            // p is already in the pointer's coordinates and must not be flipped as line.point is.
            Input::InjectClick(p);
            return true;
        }
        case Action::Click:
            Input::InjectClick(at);
            return true;
        case Action::Down:
            Input::InjectPointerDown(at);
            return true;
        case Action::Up:
            Input::InjectPointerUp(at);
            return true;
        case Action::Move:
            Input::InjectPointerMove(at);
            return true;
        case Action::KeyPress:
            // Both halves of the press are injected for the same frame, down before up.
            Input::InjectKeyDown(line.key);
            Input::InjectKeyUp(line.key);
            return true;
        case Action::KeyDown:
            Input::InjectKeyDown(line.key);
            return true;
        case Action::KeyUp:
            Input::InjectKeyUp(line.key);
            return true;
        case Action::Text:
            Input::InjectText(line.text);
            return true;
        case Action::Focus: {
            InputEvent e{InputEvent::Type::Focus};
            e.focused = line.focused;
            Input::Inject(e);
            return true;
        }
    }
    return true;
}

}  // namespace engine
