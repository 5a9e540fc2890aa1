#pragma once
// What the harnesses share: a folder of their own for the readers that take
// a path, a headless engine on the shipped assets, and a quiet log (printing
// every refusal would slow the fuzzer down many times).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace thc_fuzz {

// A folder under the system's temporary folder for this process alone.
const std::filesystem::path& Scratch();
// Writes the bytes to `name` under that folder and returns its path.
std::filesystem::path WriteScratch(const std::string& name, std::string_view bytes);
// Writes the bytes to a file, plainly: a crash-safe write would slow every
// input down for nothing.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
// A headless engine's options: the shipped assets, the scratch folder for
// saves, a fixed seed.
engine::EngineOptions Options();
// The log prints nothing; call once from LLVMFuzzerInitialize.
void Quiet();

inline std::string_view Bytes(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace thc_fuzz
