#pragma once
// What reading a save file gave.
#include <cstdint>

namespace game {

enum class READ_PROFILE_RESULT : int32_t {
    READ_SUCCESS = 0,
    FILE_NOT_FOUND = 1,
    HASH_NOT_FOUND = 2,  // kept for the file format's sake; nothing reports it
    // The stored digest differs from the document's, the document cannot be
    // read, or (for the digest test alone) the file is missing.
    HASH_DOES_NOT_MATCH = 3,
};

}  // namespace game
