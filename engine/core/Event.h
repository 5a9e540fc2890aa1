#pragma once
// A multicast callback list, the engine's stand-in for events and delegates.
// Handlers added or removed while the event is being raised take effect for
// the next raise.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = int;

    Id Add(Handler h) {
        handlers_.push_back({++lastId_, std::move(h)});
        return lastId_;
    }
    void Remove(Id id) {
        for (auto& e : handlers_)
            if (e.id == id) e.id = 0;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : handlers_) e.id = 0;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    bool Empty() const {
        for (auto& e : handlers_)
            if (e.id) return false;
        return true;
    }
    void Invoke(Args... args) {
        ++depth_;
        const size_t n = handlers_.size();
        for (size_t i = 0; i < n; ++i)
            if (handlers_[i].id) {
                Handler h = handlers_[i].fn;  // the handler may remove itself
                h(args...);
            }
        if (--depth_ == 0 && dirty_) Compact();
    }

  private:
    struct Entry {
        Id id;
        Handler fn;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
        dirty_ = false;
    }
    std::vector<Entry> handlers_;
    Id lastId_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
