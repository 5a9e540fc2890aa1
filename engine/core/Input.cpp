/*
 * Keeps the input state of the current frame in one function-local object that every query reads.
 * Inject only appends to a queue. BeginFrame drops the flags of the previous frame, takes over the
 * queue and replays its events in order into key bits, mouse flags, touches and pointer edges.
 * Queries made between two BeginFrame calls therefore all see the same frame. A separate table
 * maps keys to names and back.
 */
#include "engine/core/Input.h"

#include <array>
#include <bitset>
#include <map>

#include "engine/core/App.h"

namespace engine {
namespace {
// Count follows the last key, so its value is 331 (Left is 300 and KeypadEnter 330). The bitsets
// are indexed by key value and leave the gaps between the groups unused.
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
struct State {
    std::bitset<kKeys> held, down, up;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vec2 mouse{};
    float wheel = 0;
    std::string text;
    std::vector<InputEvent> queue, applied;
    std::vector<Input::PointerEdge> edges;
    std::vector<Touch> touches;
};
State& S() {
    static State s;
    return s;
}
// Maps a key to its bit. Values of Count and above fall back to slot 0, the one of Key::None, so a
// stray value cannot index past the bitset.
size_t Idx(Key k) {
    return static_cast<size_t>(k) < kKeys ? static_cast<size_t>(k) : 0;
}

const std::map<Key, const char*>& Names() {
    static std::map<Key, const char*> names = [] {
        std::map<Key, const char*> m;
        // The map stores plain pointers, so these buffers must be static. Static storage starts
        // zeroed, which gives each one-character name its terminator.
        static char letters[26][2], digits[10][2];
        for (int i = 0; i < 26; ++i) {
            letters[i][0] = static_cast<char>('A' + i);
            m[static_cast<Key>('a' + i)] = letters[i];
        }
        for (int i = 0; i < 10; ++i) {
            digits[i][0] = static_cast<char>('0' + i);
            m[static_cast<Key>('0' + i)] = digits[i];
        }
        m[Key::Space] = "Space";
        m[Key::Return] = "Return";
        m[Key::Escape] = "Escape";
        m[Key::Backspace] = "Backspace";
        m[Key::Tab] = "Tab";
        m[Key::Delete] = "Delete";
        // The order must match the enum from Left to KeypadEnter, because position gives the key:
        // index 14 is "F1", and 300 + 14 is Key::F1. A key inserted in that range needs its name
        // at the same place here.
        const char* rest[] = {
            "Left",       "Right",       "Up",         "Down",        "Home",         "End",     "PageUp",
            "PageDown",   "LeftShift",   "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
            "F1",         "F2",          "F3",         "F4",          "F5",           "F6",      "F7",
            "F8",         "F9",          "F10",        "F11",         "F12",          "Plus",    "Minus",
            "KeypadPlus", "KeypadMinus", "KeypadEnter"};
        for (size_t i = 0; i < std::size(rest); ++i)
            m[static_cast<Key>(static_cast<int>(Key::Left) + i)] = rest[i];
        return m;
    }();
    return names;
}
}  // namespace

const char* KeyName(Key k) {
    auto it = Names().find(k);
    return it == Names().end() ? "None" : it->second;
}

// Linear search with an exact, case-sensitive match. An unknown name gives None, and so does
// "None", which the table does not hold.
Key KeyFromName(const std::string& name) {
    for (auto& [k, n] : Names())
        if (name == n) return k;
    return Key::None;
}

bool Input::GetKey(Key k) {
    return S().held[Idx(k)];
}
bool Input::GetKeyDown(Key k) {
    return S().down[Idx(k)];
}
bool Input::GetKeyUp(Key k) {
    return S().up[Idx(k)];
}
bool Input::anyKeyDown() {
    auto& s = S();
    return s.down.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}
bool Input::GetMouseButton(int b) {
    return b >= 0 && b < 3 && S().mouseHeld[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonDown(int b) {
    return b >= 0 && b < 3 && S().mouseDown[static_cast<size_t>(b)];
}
bool Input::GetMouseButtonUp(int b) {
    return b >= 0 && b < 3 && S().mouseUp[static_cast<size_t>(b)];
}
Vec2 Input::mousePosition() {
    return S().mouse;
}
float Input::mouseWheel() {
    return S().wheel;
}
int Input::touchCount() {
    return static_cast<int>(S().touches.size());
}
// The index is a position in the list and shifts when an ended touch is removed; fingerId is what
// identifies a finger across frames. An index out of range, negative ones included, makes at()
// throw.
Touch Input::GetTouch(int i) {
    return S().touches.at(static_cast<size_t>(i));
}
const std::string& Input::inputString() {
    return S().text;
}
const std::vector<Input::PointerEdge>& Input::pointerEdges() {
    return S().edges;
}

void Input::Inject(const InputEvent& e) {
    S().queue.push_back(e);
}

// Held keys, held buttons and the mouse position carry over; the rest is rebuilt each frame. The
// returned reference is to the applied list, whose contents last until the next call or Reset.
const std::vector<InputEvent>& Input::BeginFrame() {
    auto& s = S();
    s.down.reset();
    s.up.reset();
    s.mouseDown = {};
    s.mouseUp = {};
    s.wheel = 0;
    s.text.clear();
    s.edges.clear();
    // Touches that ended last frame go; the others stand still until moved.
    std::erase_if(s.touches, [](const Touch& t) { return t.phase == Touch::Phase::Ended; });
    for (auto& t : s.touches) t.phase = Touch::Phase::Stationary;

    // Swapping lets the two vectors reuse their storage. It also means an event injected while the
    // loop below runs lands in the queue for the next frame, not in the list being walked.
    s.applied.swap(s.queue);
    s.queue.clear();
    for (const InputEvent& e : s.applied) {
        using T = InputEvent::Type;
        switch (e.type) {
            case T::KeyDown:
                // A repeated KeyDown for a key already held does not count as a new press.
                if (!s.held[Idx(e.key)]) s.down[Idx(e.key)] = true;
                s.held[Idx(e.key)] = true;
                break;
            case T::KeyUp:
                // A press and release in one frame leave held false but both down and up set, so a
                // quick tap is still seen.
                s.held[Idx(e.key)] = false;
                s.up[Idx(e.key)] = true;
                break;
            case T::PointerDown:
            case T::PointerUp: {
                bool isDown = e.type == T::PointerDown;
                s.mouse = e.position;
                if (e.button >= 0 && e.button < 3) {
                    auto b = static_cast<size_t>(e.button);
                    (isDown ? s.mouseDown : s.mouseUp)[b] = true;
                    s.mouseHeld[b] = isDown;
                }
                // The left mouse button is the first touch; touches are 16+id.
                if (e.button == 0 || e.button >= 16) {
                    // Button 17 is finger 1. Button 16 is finger 0, the same id the left mouse
                    // button uses.
                    int id = e.button >= 16 ? e.button - 16 : 0;
                    auto it = std::find_if(s.touches.begin(), s.touches.end(),
                                           [id](const Touch& t) { return t.fingerId == id; });
                    if (isDown) {
                        if (it == s.touches.end()) s.touches.push_back({id, e.position, Touch::Phase::Began});
                    } else if (it != s.touches.end()) {
                        // The touch stays in the list as Ended for this frame, and the next
                        // BeginFrame removes it.
                        it->phase = Touch::Phase::Ended;
                        it->position = e.position;
                    }
                    // A click within one frame leaves its touch showing only Ended, while the
                    // edges keep both the down and the up in order.
                    s.edges.push_back({id, isDown, e.position});
                }
                break;
            }
            case T::PointerMove:
                s.mouse = e.position;
                for (auto& t : s.touches)
                    if (t.fingerId == 0 && t.phase != Touch::Phase::Ended) {
                        t.position = e.position;
                        // Only a stationary touch becomes Moved. One that began in this frame
                        // keeps Began, so its start is not hidden by a move.
                        if (t.phase == Touch::Phase::Stationary) t.phase = Touch::Phase::Moved;
                    }
                break;
            case T::Text:
                s.text += e.text;
                break;
            case T::Wheel:
                s.wheel += e.wheel;
                break;
            case T::Focus:
                App::SetFocused(e.focused);
                break;
        }
    }
    return s.applied;
}

void Input::Reset() {
    S() = State{};
}
const std::vector<InputEvent>& Input::appliedThisFrame() {
    return S().applied;
}

}  // namespace engine
