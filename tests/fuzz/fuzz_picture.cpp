// Picture headers as a headless run reads them: PNG and JPEG sizes and the
// size an SVG declares. Whatever is accepted is a sane size.
#include "FuzzSupport.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/SvgHeader.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    thc_fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto bytes = thc_fuzz::Bytes(data, size);
    std::string error;
    if (auto bitmap = engine::DecodeImageFile(thc_fuzz::WriteScratch("picture", bytes), error))
        if (bitmap->width() > engine::kMaxPictureSide || bitmap->height() > engine::kMaxPictureSide)
            __builtin_trap();
    engine::SvgHeaderSize(bytes);
    return 0;
}
