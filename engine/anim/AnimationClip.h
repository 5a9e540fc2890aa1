#pragma once
// An animation clip: keyframed curves over the animated object and its
// children, sampled at any time. Clips are JSON files (comments allowed):
//
//   { "length": 1.0,            // seconds; default: the last key's time
//     "loop": true,             // default false; read by the animator's states
//     "curves": [
//       { "path": "",            // "" is the animated object, "Body/Arm" a descendant
//         "type": "Transform", "property": "localPosition.y",
//         "interpolation": "Linear",            // or "Constant" (steps); default Linear
//         "keys": [[0, 0], [0.5, 0.25], [1, 0]] },   // [time, value], times ascending
//       { "path": "Body", "type": "SpriteRenderer", "property": "sprite",
//         "keys": [[0, "sprites/hero_walk_0"], [0.25, "sprites/hero_walk_1"]] },
//       { "path": "Hat", "type": "GameObject", "property": "active", "keys": [[0, 1], [0.5, 0]] } ],
//     "events": [ { "time": 0.5, "name": "Step" } ] }
//
// Type and property name a binding (AnimationBindings.h). Asset properties
// (pictures) take paths as values; they and on/off properties (active)
// always step from key to key. Before
// the first key a curve holds the first value, after the last the last one.
// Events are delivered by an animator playing the clip to every component
// of its object that implements AnimationEventReceiver.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/core/Assets.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class CurveInterpolation { Linear, Constant };

// One keyframe: a number, or an asset path for asset properties.
struct ClipKey {
    float time = 0;
    float value = 0;
    bool isAsset = false;
    std::string asset;  // empty: no asset (clears the property)
};

// The stretch between two keys of a number curve where a time last fell: the
// times it covers [from, to), and the line through its keys (span 0: the
// value holds). Players sample forward a frame at a time, so most samples
// fall in the stretch of the one before and need no key search.
struct CurveSegment {
    float from = 1, to = 0;  // empty until first found
    size_t key = 0;          // the stretch's first key
    float start = 0, value = 0, delta = 0, span = 0;
    bool Covers(float time) const { return from <= time && time < to; }
    float ValueAt(float time) const {
        return span == 0 || time <= start ? value : value + delta * ((time - start) / span);
    }
};

struct ClipCurve {
    THC_STRUCT(ClipCurve)
    std::string path, type, property;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<ClipKey> keys;
    static void Reflect(TypeBuilder<ClipCurve>& t) {
        t.Field("path", &ClipCurve::path)
            .Field("type", &ClipCurve::type)
            .Field("property", &ClipCurve::property)
            .Field("interpolation", &ClipCurve::interpolation)
            .Field("keys", &ClipCurve::keys);
    }

    // Set when the clip loads.
    const FloatBinding* floatBinding = nullptr;
    const AssetBinding* assetBinding = nullptr;
    std::vector<std::shared_ptr<Asset>> assets;  // one per key

    // The value at this time; seg is the stretch found the last time (empty
    // at first), kept by a caller that samples the curve again and again.
    float EvaluateFloat(float time, CurveSegment& seg) const {
        if (!seg.Covers(time)) FindSegment(time, seg);
        return seg.ValueAt(time);
    }
    // The picture at this time; hint is the key index found the last time.
    const std::shared_ptr<Asset>& EvaluateAsset(float time, size_t& hint) const;

  private:
    void FindSegment(float time, CurveSegment& seg) const;
};

struct AnimationEvent {
    THC_STRUCT(AnimationEvent)
    float time = 0;
    std::string name;
    static void Reflect(TypeBuilder<AnimationEvent>& t) {
        t.Field("time", &AnimationEvent::time).Field("name", &AnimationEvent::name);
    }
};

// Implemented by components that want a clip's events.
class AnimationEventReceiver {
  public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& e) = 0;
};

class AnimationClip;

// The objects one clip's curves move under one root, found by path the first
// time the clip is sampled there. Only curves whose path names an object are
// kept, so a clip shared by figures with different parts costs nothing for
// the parts a figure lacks.
class ClipTargets {
  public:
    // Looks the targets up again at the next sample.
    void Clear() {
        clip_ = nullptr;
        bound_.clear();
        stills_.clear();
        others_.clear();
        flagsAt_ = kUnsettled;
    }

  private:
    friend class AnimationClip;
    // A curve with its target, or (curve null) a run of values that hold for
    // the whole clip on one transform, taken from consecutive curves: stills_
    // [first, first + count). Such a run is set once and again only after
    // something has moved the transform.
    struct Bound {
        const ClipCurve* curve;
        Ref<GameObject> target;
        GameObject* live;      // target, while no object has gone since checked
        CurveSegment segment;  // where the curve was last sampled
        uint32_t first = 0, count = 0;
        // The transform's write stamp once the run was in place (0: not yet).
        // While the stamp reads the same, the values need no setting.
        uint64_t settled = 0;
    };
    struct Still {
        const FloatBinding* binding;
        float value;
    };
    // Looks the targets of clip's curves up under root.
    void Bind(const AnimationClip& clip, GameObject* root);
    // Shows the clip's frame at this time (already clamped).
    void Sample(float time);
    // Applies one entry; false when it set nothing (so ran no other code).
    bool Put(Bound& b, float time);
    // Checks the targets again when objects have gone since the last check.
    void Recheck() {
        if (checked_ != Object::destroyedCount()) RecheckTargets();
    }
    void RecheckTargets();
    // Puts a run of still values in place when something moved the transform.
    void Settle(Bound& b);
    const AnimationClip* clip_ = nullptr;
    uint64_t checked_ = 0;  // Object::destroyedCount() at the last check
    std::vector<Bound> bound_;
    std::vector<Still> stills_;
    // Objects shown or hidden for the whole clip (the other looks of a
    // figure) are set in a full pass over bound_; once a full pass found
    // every flag in place and no object has been shown or hidden since
    // (GameObject::activeChanges() reads flagsAt_), only the other entries,
    // others_ (indices into bound_, in order), need a visit.
    static constexpr uint64_t kUnsettled = ~uint64_t{0};
    std::vector<uint32_t> others_;
    uint64_t flagsAt_ = kUnsettled;
};

class AnimationClip : public Asset {
  public:
    static std::vector<std::string> Extensions() { return {".json"}; }
    static std::shared_ptr<AnimationClip> LoadAsset(const std::filesystem::path& file, std::string& error);
    // Reads a clip from its JSON text; label names it in error messages.
    static std::shared_ptr<AnimationClip> Parse(const std::string& text, const std::string& label,
                                                std::string& error);

    float length() const { return length_; }
    bool isLooping() const { return loop_; }
    const std::vector<ClipCurve>& curves() const { return curves_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Shows the clip's frame at this time (clamped to 0 ... length) on the
    // object and its children; curves whose path is missing are skipped.
    void SampleAnimation(GameObject* root, float time) const;
    // The same for a player that samples its clips on one root every frame:
    // the curves' targets are looked up by path the first time and kept in
    // targets (a target destroyed since is skipped).
    void SampleAnimation(GameObject* root, float time, ClipTargets& targets) const;

  private:
    float length_ = 0;
    bool loop_ = false;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;
};

template <>
struct FieldCodec<ClipKey> {
    static void Read(const Json& j, ClipKey& out, LoadContext& ctx);
    static void Copy(const ClipKey& s, ClipKey& d, const CloneMap&) { d = s; }
    static void Hash(const ClipKey& v, Hasher& h) {
        h.Value(v.time);
        h.Value(v.value);
        h.Text(v.asset);
    }
};

}  // namespace engine

THC_ENUM(engine::CurveInterpolation, {"Linear", engine::CurveInterpolation::Linear},
         {"Constant", engine::CurveInterpolation::Constant})
