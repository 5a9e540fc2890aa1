#pragma once
// The callbacks that object components hand each other: each holds the object
// it belongs to (so a listener can be told apart) and the function to call.
#include <functional>

namespace game {

struct VoidDelegate {
    const void* target = nullptr;
    std::function<void()> function;
    void operator()() const {
        if (function) function();
    }
};

struct BoolDelegate {
    const void* target = nullptr;
    std::function<bool()> function;
    bool operator()() const { return function && function(); }
};

struct FloatDelegate {
    const void* target = nullptr;
    std::function<void(float)> function;
    void operator()(float f) const {
        if (function) function(f);
    }
};

}  // namespace game
