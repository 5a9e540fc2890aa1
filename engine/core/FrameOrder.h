#pragma once
// The order of one frame, the single place it is written down. Engine::Step
// follows it exactly:
//
//  1. Advance time        Time: frame count, delta (real delta x time scale,
//                         clamped to 1/3 s), time, real time.
//  2. Input               Modules poll the platform; the input layer applies
//                         the events queued for this frame (real, injected or
//                         replayed) and the recorder writes them.
//  3. Scene activation    A pending scene load replaces the active scene; the
//                         new scene's objects get Awake and OnEnable, and the
//                         scene-loaded event is raised.
//  4. Start               Start of every component enabled since the last
//                         frame, once, before its first Update. Awake and
//                         OnEnable run at once when an object enters the
//                         active hierarchy (created, instantiated, activated).
//  5. Fixed steps         FixedUpdate at 0.02 s of scaled time (accumulator).
//  6. Pointer events      Interface elements first (top-most first), then 2D
//                         click areas in the world.
//  7. Update
//  8. Routines            Waits that are due resume (NextFrame, Seconds, ...).
//  9. LateUpdate
// 10. Render              Layout, then drawing; modules present the frame.
// 11. End of frame        Routines waiting on EndOfFrame resume.
// 12. Destruction         Objects and components destroyed this frame get
//                         OnDisable and OnDestroy and are freed; handles to
//                         them read as none from here on.
namespace engine {
enum class FramePhase {
    Time,
    Input,
    SceneActivation,
    Start,
    Fixed,
    Pointer,
    Update,
    Routines,
    LateUpdate,
    Render,
    EndOfFrame,
    Destruction
};
}
