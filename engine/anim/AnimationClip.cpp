#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/JsonText.h"

namespace engine {
namespace {

// Everything a clip file may hold.
struct ClipFile {
    THC_STRUCT(ClipFile)
    float length = -1;
    bool loop = false;
    std::vector<ClipCurve> curves;
    std::vector<AnimationEvent> events;
    static void Reflect(TypeBuilder<ClipFile>& t) {
        t.Field("length", &ClipFile::length)
            .Field("loop", &ClipFile::loop)
            .Field("curves", &ClipFile::curves)
            .Field("events", &ClipFile::events);
    }
};

// Clip files are many and the largest share of what a level loads, so they
// are read straight from the text into a ClipFile. A file this reader does
// not take (any fault, anything unusual) is read again as a tree, field by
// field, which names the fault.
bool ReadFloat(JsonCursor& in, float& out) {
    Json n;
    if (!in.ReadNumber(n)) return false;
    out = n.get<float>();
    return true;
}

bool ReadBool(JsonCursor& in, bool& out) {
    out = in.Peek() == 't';
    return out ? in.Literal("true", 4) : in.Literal("false", 5);
}

bool ReadText(JsonCursor& in, std::string& out) {
    return in.Peek() == '"' && in.ReadString(out);
}

bool ReadKey(JsonCursor& in, ClipKey& key) {
    if (!in.Take('[') || !in.SkipSpace() || !ReadFloat(in, key.time) || !in.Take(',') || !in.SkipSpace())
        return false;
    if (in.Peek() == '"') {
        key.isAsset = true;
        if (!in.ReadString(key.asset)) return false;
    } else if (in.Peek() == 'n') {
        key.isAsset = true;
        if (!in.Literal("null", 4)) return false;
    } else if (!ReadFloat(in, key.value)) {
        return false;
    }
    return in.Take(']');
}

bool ReadInterpolation(JsonCursor& in, CurveInterpolation& out) {
    std::string name;
    if (!ReadText(in, name)) return false;
    for (auto& [n, value] : EnumTraits<CurveInterpolation>::values)
        if (name == n) {
            out = value;
            return true;
        }
    return false;
}

bool ReadCurve(JsonCursor& in, ClipCurve& c) {
    return in.ReadMembers([&](const std::string& key) {
        if (key == "path") return ReadText(in, c.path);
        if (key == "type") return ReadText(in, c.type);
        if (key == "property") return ReadText(in, c.property);
        if (key == "interpolation") return ReadInterpolation(in, c.interpolation);
        if (key == "keys") return in.ReadList(c.keys, [&](ClipKey& k) { return ReadKey(in, k); });
        return false;
    });
}

bool ReadEvent(JsonCursor& in, AnimationEvent& e) {
    return in.ReadMembers([&](const std::string& key) {
        if (key == "time") return ReadFloat(in, e.time);
        if (key == "name") return ReadText(in, e.name);
        return false;
    });
}

bool ReadClipText(const std::string& text, ClipFile& f, bool& hasLength) {
    JsonCursor in(text);
    return in.ReadMembers([&](const std::string& key) {
        if (key == "length") {
            hasLength = true;
            return ReadFloat(in, f.length);
        }
        if (key == "loop") return ReadBool(in, f.loop);
        if (key == "curves") return in.ReadList(f.curves, [&](ClipCurve& c) { return ReadCurve(in, c); });
        if (key == "events")
            return in.ReadList(f.events, [&](AnimationEvent& e) { return ReadEvent(in, e); });
        return false;
    }) && in.AtDocumentEnd();
}

// Index of the last key at or before time (0 before the first key). Players
// sample forward a frame at a time, so the key found the last time (hint),
// or the one after it, is tried before searching; hint becomes the answer.
size_t KeyAt(const std::vector<ClipKey>& keys, float time, size_t& hint) {
    auto isLastAtOrBefore = [&](size_t i) {
        return i < keys.size() && keys[i].time <= time && (i + 1 == keys.size() || time < keys[i + 1].time);
    };
    if (isLastAtOrBefore(hint)) return hint;
    if (isLastAtOrBefore(hint + 1)) return ++hint;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
    hint = it == keys.begin() ? 0 : static_cast<size_t>(it - keys.begin()) - 1;
    return hint;
}

void ResolveCurve(ClipCurve& c, LoadContext& ctx) {
    if (c.keys.empty()) ctx.Fail("a curve needs at least one key");
    for (size_t k = 0; k < c.keys.size(); ++k) {
        if (c.keys[k].time < 0) ctx.Fail("key times must not be negative");
        if (k > 0 && c.keys[k].time < c.keys[k - 1].time) ctx.Fail("key times must be in ascending order");
    }
    c.floatBinding = AnimationBindings::FindFloat(c.type, c.property);
    c.assetBinding = c.floatBinding ? nullptr : AnimationBindings::FindAsset(c.type, c.property);
    if (!c.floatBinding && !c.assetBinding)
        ctx.Fail("unknown animated property \"" + c.property + "\" of \"" + c.type + "\"");
    for (auto& key : c.keys) {
        if (key.isAsset != (c.assetBinding != nullptr))
            ctx.Fail(c.assetBinding ? "\"" + c.property + "\" takes asset paths as key values"
                                    : "\"" + c.property + "\" takes numbers as key values");
        if (!c.assetBinding) continue;
        std::shared_ptr<Asset> a;
        if (!key.asset.empty()) {
            std::string error;
            a = c.assetBinding->load(key.asset, error);
            if (!a) ctx.Fail(error);
        }
        c.assets.push_back(std::move(a));
    }
    // Pictures and on/off flags cannot blend; they always step.
    if (c.assetBinding || c.floatBinding->stepped()) c.interpolation = CurveInterpolation::Constant;
}

}  // namespace

void FieldCodec<ClipKey>::Read(const Json& j, ClipKey& out, LoadContext& ctx) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number())
        ctx.Fail("expected a key [time, value], got " + detail::JsonKind(j));
    out.time = j[0].get<float>();
    if (j[1].is_number()) {
        out.value = j[1].get<float>();
    } else if (j[1].is_string() || j[1].is_null()) {
        out.isAsset = true;
        out.asset = j[1].is_null() ? std::string() : j[1].get<std::string>();
    } else {
        ctx.Fail("expected a number or an asset path as key value, got " + detail::JsonKind(j[1]));
    }
}

void ClipCurve::FindSegment(float time, CurveSegment& seg) const {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const size_t i = KeyAt(keys, time, seg.key);
    const ClipKey& a = keys[i];
    const bool last = i + 1 == keys.size();
    // Before the first key the first value holds; so does the last after the end.
    seg.from = i == 0 ? -kInf : a.time;
    seg.to = last ? kInf : keys[i + 1].time;
    seg.start = a.time;
    seg.value = a.value;
    seg.delta = last ? 0 : keys[i + 1].value - a.value;
    // Within [from, to) a later key is later in time, so a line has a span above 0.
    seg.span = last || interpolation == CurveInterpolation::Constant ? 0 : seg.to - a.time;
}

const std::shared_ptr<Asset>& ClipCurve::EvaluateAsset(float time, size_t& hint) const {
    return assets[KeyAt(keys, time, hint)];
}

std::shared_ptr<AnimationClip> AnimationClip::LoadAsset(const std::filesystem::path& file,
                                                        std::string& error) {
    auto text = Assets::ReadText(file, error);
    return text ? Parse(*text, Assets::Relative(file), error) : nullptr;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(const std::string& text, const std::string& label,
                                                    std::string& error) {
    LoadContext ctx;
    ctx.file = label;
    try {
        ClipFile f;
        bool hasLength = false;
        if (!ReadClipText(text, f, hasLength)) {
            Json j = ParseJsonText(text);
            if (j.is_discarded() || !j.is_object()) ctx.Fail("is not a JSON object");
            f = ClipFile();
            TypeOf<ClipFile>().ReadStructFields(&f, j, ctx);
            hasLength = j.contains("length");
        }
        auto clip = std::make_shared<AnimationClip>();
        float lastTime = 0;
        for (size_t i = 0; i < f.curves.size(); ++i) {
            ctx.field = "curves[" + std::to_string(i) + "]";
            ResolveCurve(f.curves[i], ctx);
            lastTime = std::max(lastTime, f.curves[i].keys.back().time);
        }
        ctx.field.clear();
        std::stable_sort(f.events.begin(), f.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        if (!f.events.empty()) lastTime = std::max(lastTime, f.events.back().time);
        if (hasLength && f.length < 0) ctx.Fail("the length must not be negative");
        clip->length_ = hasLength ? f.length : lastTime;
        clip->loop_ = f.loop;
        clip->curves_ = std::move(f.curves);
        clip->events_ = std::move(f.events);
        return clip;
    } catch (const DataError& e) {
        error = e.what();
        return nullptr;
    }
}

namespace {

void Apply(const ClipCurve& c, GameObject& target, float time, CurveSegment& seg) {
    if (c.floatBinding)
        c.floatBinding->Apply(target, c.EvaluateFloat(time, seg));
    else
        c.assetBinding->apply(target, c.EvaluateAsset(time, seg.key));
}

}  // namespace

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    if (!root) return;
    time = Clamp(time, 0, length_);
    for (const ClipCurve& c : curves_) {
        CurveSegment seg;
        if (GameObject* target = root->Find(c.path)) Apply(c, *target, time, seg);
    }
}

void ClipTargets::RecheckTargets() {
    for (Bound& b : bound_) b.live = b.target.get();
    checked_ = Object::destroyedCount();
}

void ClipTargets::Bind(const AnimationClip& clip, GameObject* root) {
    Clear();
    clip_ = &clip;
    checked_ = Object::destroyedCount();
    for (const ClipCurve& c : clip.curves()) {
        GameObject* target = root->Find(c.path);
        if (!target) continue;
        const bool still = c.floatBinding && c.keys.size() == 1;
        if (still && c.floatBinding->onTransform()) {
            // Still values on one transform, one after another, share one check.
            if (bound_.empty() || bound_.back().curve || bound_.back().live != target) {
                others_.push_back(static_cast<uint32_t>(bound_.size()));
                bound_.push_back({nullptr, target, target, {}, static_cast<uint32_t>(stills_.size()), 0});
            }
            stills_.push_back({c.floatBinding, c.keys[0].value});
            ++bound_.back().count;
            continue;
        }
        if (!still || c.floatBinding->builtin != FloatBinding::Builtin::Active)
            others_.push_back(static_cast<uint32_t>(bound_.size()));
        bound_.push_back({&c, target, target});
    }
}

inline bool ClipTargets::Put(Bound& b, float time) {
    if (!b.live) return false;
    if (b.curve) {
        Apply(*b.curve, *b.live, time, b.segment);
        Recheck();
        return true;
    }
    if (b.settled == b.live->transform().writeStamp()) return false;
    Settle(b);
    return true;
}

inline void ClipTargets::Sample(float time) {
    // The targets are checked now and after every entry that set something.
    Recheck();
    const uint64_t clock = GameObject::activeChanges();
    size_t from = 0;
    if (flagsAt_ == clock) {
        // The flags are in place; should an entry show or hide an object,
        // the flags after it are set as in a full pass.
        for (uint32_t i : others_) {
            // An entry that set nothing ran no code that could show or hide.
            if (Put(bound_[i], time) && GameObject::activeChanges() != clock) {
                from = i + 1;
                break;
            }
        }
        if (from == 0) return;
    }
    for (size_t i = from; i < bound_.size(); ++i) Put(bound_[i], time);
    flagsAt_ = from == 0 && GameObject::activeChanges() == clock ? clock : kUnsettled;
}

void ClipTargets::Settle(Bound& b) {
    bool nan = false;
    for (uint32_t i = b.first; i < b.first + b.count; ++i) {
        const Still& s = stills_[i];
        s.binding->Apply(*b.live, s.value);
        nan = nan || std::isnan(s.value);
        // Setting a value may destroy objects (components hear of a move).
        Recheck();
        if (!b.live) return;
    }
    // Setting a NaN writes again every time, as if it were new.
    b.settled = nan ? 0 : b.live->transform().writeStamp();
}

void AnimationClip::SampleAnimation(GameObject* root, float time, ClipTargets& targets) const {
    if (!root) return;
    if (targets.clip_ != this) targets.Bind(*this, root);
    // A setter may destroy objects (an object shown or hidden runs its
    // components' code), so the targets are rechecked after every setting.
    targets.Sample(Clamp(time, 0, length_));
}

}  // namespace engine
