/*
 * Runs the store's review prompt as a routine in two steps, request and then launch, each
 * reporting through its own shared Answer.
 */
#include "game/publisher/RequestReviewer.h"

#include "engine/core/Log.h"

namespace mvsdkInterface {

namespace {
// No store on this desktop: every request fails as a phone without the store
// would.
class DesktopReviewService : public IReviewService {
  public:
    engine::Routine RequestReviewFlow(std::shared_ptr<Answer> answer) override {
        // Waiting a frame makes the answer arrive later, as a real store's would, and makes this
        // function a coroutine.
        co_await engine::NextFrame();
        answer->error = "PlayStoreNotFound";
    }
    engine::Routine LaunchReviewFlow(std::string /*reviewInfo*/, std::shared_ptr<Answer> answer) override {
        co_await engine::NextFrame();
        answer->error = "PlayStoreNotFound";
    }
};
}  // namespace

engine::Routine RequestReviewer::ShowText() {
    // The local pointer keeps the service alive across the waits, even if Service is replaced
    // meanwhile.
    std::shared_ptr<IReviewService> service = Service ? Service : std::make_shared<DesktopReviewService>();
    auto request = std::make_shared<IReviewService::Answer>();
    co_await service->RequestReviewFlow(request);
    if (!request->error.empty()) {
        engine::Log::Info("ReviewErrorCode: " + request->error);
        // Without review information there is nothing to launch. On the desktop service the
        // routine ends here, after logging "PlayStoreNotFound".
        co_return;
    }
    auto launch = std::make_shared<IReviewService::Answer>();
    co_await service->LaunchReviewFlow(request->reviewInfo, launch);
    if (!launch->error.empty()) engine::Log::Info("ReviewErrorCode_2: " + launch->error);
}

}  // namespace mvsdkInterface
