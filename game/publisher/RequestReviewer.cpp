#include "game/publisher/RequestReviewer.h"

#include "engine/core/Log.h"

namespace mvsdkInterface {

namespace {
// No store on this desktop: every request fails as a phone without the store
// would.
// Awaited by ShowText, as the interface says.
// NOLINTBEGIN(cppcoreguidelines-avoid-reference-coroutine-parameters)
class DesktopReviewService : public IReviewService {
  public:
    engine::Routine RequestReviewFlow(Answer& answer) override {
        co_await engine::NextFrame();
        answer.error = "PlayStoreNotFound";
    }
    engine::Routine LaunchReviewFlow(const std::string&, Answer& answer) override {
        co_await engine::NextFrame();
        answer.error = "PlayStoreNotFound";
    }
};
// NOLINTEND(cppcoreguidelines-avoid-reference-coroutine-parameters)
}  // namespace

engine::Routine RequestReviewer::ShowText() {
    std::shared_ptr<IReviewService> service = Service ? Service : std::make_shared<DesktopReviewService>();
    IReviewService::Answer request;
    co_await service->RequestReviewFlow(request);
    if (!request.error.empty()) {
        engine::Log::Info("ReviewErrorCode: " + request.error);
        co_return;
    }
    IReviewService::Answer launch;
    co_await service->LaunchReviewFlow(request.reviewInfo, launch);
    if (!launch.error.empty()) engine::Log::Info("ReviewErrorCode_2: " + launch.error);
}

}  // namespace mvsdkInterface
