#pragma once
// The store's in-app review prompt. The map asks for it at fixed levels; the
// store answers each step with an error code or its review information. This
// desktop has no store: its service answers every request with an error,
// which is only logged.
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace mvsdkInterface {

class IReviewService {
  public:
    virtual ~IReviewService() = default;
    struct Answer {
        std::string error;  // empty when the step succeeded
        std::string reviewInfo;
    };
    // Each fills its answer and ends when the store has answered. The answer
    // is shared and the information copied, so a step that outlives the
    // routine that asked still writes into an answer that exists.
    virtual engine::Routine RequestReviewFlow(std::shared_ptr<Answer> answer) = 0;
    virtual engine::Routine LaunchReviewFlow(std::string reviewInfo, std::shared_ptr<Answer> answer) = 0;
};

class RequestReviewer {
  public:
    static inline std::shared_ptr<IReviewService> Service;  // none: the desktop's

    // Asks for a review flow and, when the store gives one, launches it;
    // errors are logged as "ReviewErrorCode: ..." and "ReviewErrorCode_2: ...".
    static engine::Routine ShowText();
};

}  // namespace mvsdkInterface
