#pragma once
// The game's version as the executables print it with --version.
namespace game {
const char* GameVersion();
}
