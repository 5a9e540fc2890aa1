/*
 * Runs one job at a station, from the click to the finished work. OnPointerClick filters clicks by
 * the counter and the timer, then either registers the station as a target for a worker or starts
 * WorkInProgress itself. AssignWorker sends the worker here, and ArrivedWorker starts WorkWith,
 * which wraps the same WorkInProgress and releases the worker afterwards. The counter and the
 * timer may be missing, but without an Output no work gets done.
 */
#include "game/objects/WorkerController.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleBurst.h"
#include "game/actors/CWaypoints.h"
#include "game/actors/Worker.h"
#include "game/objects/ILevelServices.h"
#include "game/objects/Inventory.h"
#include "game/objects/Output.h"
#include "game/objects/ProcessTimer.h"
#include "game/objects/UseCounter.h"
#include "game/sound/CSoundManager.h"
#include "game/widgets/SimpleAnimator.h"

namespace game {

THC_REGISTER_COMPONENT(WorkerController)

void WorkerController::Reflect(engine::TypeBuilder<WorkerController>& t) {
    t.Field("workerType", &WorkerController::workerType)
        .Field("PreWorkTime", &WorkerController::PreWorkTime)
        .Field("WorkTime", &WorkerController::WorkTime)
        .Field("NeedResourse", &WorkerController::NeedResourse)
        .Field("WorkClip", &WorkerController::WorkClip)
        .Field("WorkAudioClip", &WorkerController::WorkAudioClip);
}

void WorkerController::OnStartObject() {
    if (CWaypoints::Instance) PlacePos = CWaypoints::Instance->GetNearPoint(transform().position());
    _processTimer = GetComponent<ProcessTimer>();
    _useCounter = GetComponent<UseCounter>();
    _output = GetComponent<Output>();
    engine::GameObject* fx = gameObject()->FindChild("ClickFx");
    ClickFx = fx ? fx->GetComponent<engine::ParticleBurst>() : nullptr;
    ILevelServices* level = ILevelServices::Current();
    // An object without an effect of its own gets a copy of the level's default one, placed at its
    // origin.
    if (!ClickFx && level && level->DefaultWorkFx()) {
        engine::GameObject* copy =
            engine::GameObject::Instantiate(*level->DefaultWorkFx()->gameObject(), gameObject());
        copy->transform().SetLocalPosition({});
        ClickFx = copy->GetComponent<engine::ParticleBurst>();
    }
    if (WorkClip)
        if (engine::GameObject* image = gameObject()->FindChild("main_image")) {
            ImageAnimator = image->AddComponent<SimpleAnimator>();
            ImageAnimator->Instance(WorkClip);
            // The picture rests on the end of the clip until a work plays it.
            ImageAnimator->SetAnimationProgress(WorkClip->length());
        }
    AudioSource = gameObject()->AddComponent<engine::AudioSource>();
    AudioSource->playOnAwake = false;
    // A clip set on the object wins over the one from the sound config.
    if (!WorkAudioClip)
        if (auto config = CSoundManager::GetSoundManagerConfig()) WorkAudioClip = config->StartWorkingObject;
    AudioSource->clip = WorkAudioClip;
}

void WorkerController::OnPointerClick(const engine::PointerEventData&) {
    if (_useCounter && !_useCounter->IsReady()) return;
    if (_processTimer) {
        if (_processTimer->State != ProcessTimerState::STEADY) return;
        // The ready dish stops counting toward burning while it is fetched.
        _processTimer->PausePlayTimer();
    }
    if (ClickFx) {
        ClickFx->Play();
        if (auto* sound = ClickFx->GetComponent<engine::AudioSource>())
            CSoundManager::StartSound(this, sound, sound->clip, 0);
    }
    if (workerType != WorkerType::CLICK)
        Worker::AddTarget(this, workerType, false);
    else
        StartRoutine(WorkInProgress());
}

void WorkerController::AssignWorker(Worker* worker) {
    worker->MoveWorkNearTo(PlacePos);
}

void WorkerController::ArrivedWorker(Worker* worker) {
    worker->NextDirection(transform().position() + engine::Vec3(0, 0, -1));
    worker->SetWorkAnimation("Work");
    StartRoutine(WorkWith(worker));
}

engine::Routine WorkerController::WorkWith(engine::Ref<Worker> worker) {
    co_await WorkInProgress();
    // Reached after every early end of the work too, so a refused job still frees the worker. The
    // reference is tested because the worker may be gone after the wait.
    if (worker) worker->StopWorking(this);
}

engine::Routine WorkerController::WorkInProgress() {
    // The uses may have gone while the worker was walking, so the test made at the click is
    // repeated.
    if (_useCounter && !_useCounter->IsReady()) co_return;
    if (NeedResourse && Inventory::GetResourceCount(NeedResourse) == 0) co_return;
    if (AudioSource && WorkAudioClip) CSoundManager::StartSound(this, AudioSource, WorkAudioClip, 0);
    if (PreWorkTime > 0) {
        if (ImageAnimator) {
            // Asked before the clip and the event, so a refused output shows no preparation. A 2
            // second clip with a PreWorkTime of 4 gets a speed of 0.5.
            if (!_output || !_output->Check()) co_return;
            // The clip lasts exactly the preparation.
            ImageAnimator->PlayOnce(WorkClip->length() / PreWorkTime);
        }
        OnWorkStart.Invoke();
        co_await engine::Seconds(PreWorkTime);
    }
    // Activate has the last word after the preparation. The resource is taken and the timer
    // stopped only once it succeeds, so a refused output uses up no resource.
    if (!_output || !_output->Activate()) co_return;
    Inventory::ChangeInventoryObject(NeedResourse, -1);
    if (_processTimer) _processTimer->StopTimer();
    // The output is already given; this loop only holds the routine, and with it the worker, for
    // WorkTime. With a WorkTime of 2, a frame of 0.1 seconds adds 0.05.
    for (float t = 0;;) {
        t += engine::Time::deltaTime() / WorkTime;
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

void WorkerController::SetWorkTime(float preWorkTime, float workTime) {
    PreWorkTime = preWorkTime;
    WorkTime = workTime;
}

}  // namespace game
