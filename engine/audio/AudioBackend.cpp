/*
 * Holds the one backend pointer shared by the whole program; it is never null, because it starts
 * headless and installing null puts in a fresh headless backend.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/HeadlessAudio.h"

namespace engine {
namespace {
std::shared_ptr<AudioBackend>& Current() {
    static std::shared_ptr<AudioBackend> backend = std::make_shared<HeadlessAudio>();
    return backend;
}
}  // namespace

const std::shared_ptr<AudioBackend>& Audio::shared() {
    return Current();
}

void Audio::UseBackend(std::shared_ptr<AudioBackend> backend) {
    Current() = backend ? std::move(backend) : std::make_shared<HeadlessAudio>();
}

}  // namespace engine
