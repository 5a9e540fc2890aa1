#pragma once
// Scripted input: a text file of timed events that a headless run feeds to
// the same input queue as the window's events. One event per line, '#'
// starts a comment:
//   T click PATH          press and release the primary pointer on the
//                         middle of the object at PATH (a path from a root
//                         object, or the name of exactly one object)
//   T click X Y | down X Y | up X Y | move X Y   screen pixels, from the
//                         top-left corner, y down (as in a screenshot)
//   T key NAME | keydown NAME | keyup NAME       a key by name (Escape,
//                         Space, F11, A, Return, Left Shift...)
//   T text STRING         typed text (the rest of the line)
//   T focus lost | focus gained                  the window's focus
// T is the second of the run (counted by the frame step from the start, and
// going on while the game is paused) at or after which the event is fed; +S
// means S seconds after the previous line.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {

class InputScript {
  public:
    // nullopt with "FILE:LINE: reason" for a file that cannot be read or a
    // line that cannot be understood.
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, const std::string& name,
                                            std::string& error);

    // Before a frame that starts at run time `now`: feeds every line due.
    // False with the reason when a click names no object on the screen.
    bool BeforeFrame(double now, std::string& error);
    bool finished() const { return next_ >= lines_.size(); }

  private:
    enum class Action { ClickObject, Click, Down, Up, Move, KeyPress, KeyDown, KeyUp, Text, Focus };
    struct Line {
        double at = 0;
        Action action = Action::Click;
        std::string path;  // ClickObject
        Vec2 point{};      // screen pixels, top-left origin
        Key key = Key::None;
        std::string text;
        bool focused = true;
        std::string where;  // "FILE:LINE" for messages
    };
    bool Feed(const Line& line, std::string& error) const;
    std::vector<Line> lines_;
    size_t next_ = 0;
};

// A key by its name as the engine writes it ("LeftShift") or as SDL does
// ("Left Shift"), in any case; Key::None when there is no such key.
Key KeyFromAnyName(const std::string& name);

}  // namespace engine
