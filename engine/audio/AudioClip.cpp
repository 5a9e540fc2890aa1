/*
 * Decodes a clip through the backend in use and remembers which one did it, so data() can tell
 * when to decode the file again.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadAsset(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<AudioBackend> backend = Audio::shared();
    auto data = backend->Decode(file, error);
    if (!data) {
        error = Assets::Relative(file) + ": " + error;
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->file_ = file;
    clip->length_ = data->length;
    clip->frequency_ = data->frequency;
    clip->channels_ = data->channels;
    clip->samples_ = data->samples;
    clip->data_ = std::move(data);
    clip->decoder_ = backend;
    return clip;
}

const AudioClipData* AudioClip::data() {
    std::shared_ptr<AudioBackend> backend = Audio::shared();
    // The weak pointer keeps no old backend alive. Once that backend is gone, lock() gives null,
    // which never equals the current one, so the clip is decoded anew.
    if (!data_ || decoder_.lock() != backend) {
        std::string error;
        data_ = backend->Decode(file_, error);
        decoder_ = backend;
        if (!data_) Log::Error(Assets::Relative(file_) + ": " + error);
    }
    return data_.get();
}

}  // namespace engine
