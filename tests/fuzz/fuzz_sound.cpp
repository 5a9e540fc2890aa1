// Sound file headers (WAV, Ogg Vorbis, MP3): a length is read or the file is
// refused with a reason.
#include "FuzzSupport.h"
#include "engine/audio/SoundFileInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::SoundFileInfo info;
    std::string error;
    if (engine::ReadSoundFileInfo(thc_fuzz::Bytes(data, size), info, error) &&
        (info.length < 0 || info.samples < 0 || info.frequency <= 0))
        __builtin_trap();  // an accepted sound has a real length and rate
    return 0;
}
