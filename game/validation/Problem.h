#pragma once
// One fault found in a level or prefab file, written as one line:
// "file: object/path: field: what is wrong".
#include <string>
#include <vector>

namespace game::validation {

struct Problem {
    std::string file;
    std::string object;
    std::string field;
    std::string message;

    std::string Line() const;
};

using Problems = std::vector<Problem>;

// A loader's refusal, `file: object "a/b", field "f": reason`, split into its
// parts; a message of another shape is kept whole.
Problem FromLoaderMessage(const std::string& file, const std::string& error);

}  // namespace game::validation
