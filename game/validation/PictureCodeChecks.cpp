/*
 * Reports pictures whose names cannot be read as ingredient codes, or whose codes do not fit the
 * object that holds them. Both public checks first run a shared test of the name's shape over
 * their picture lists and then add rules of their own. For counters these compare finished
 * pictures with each other and with the raw ones at the same index; for recipes they compare code
 * characters with the number of ingredients.
 */
#include "game/validation/PictureCodeChecks.h"

#include <algorithm>
#include <cctype>

#include "game/objects/CraftCodes.h"
#include "game/objects/CraftHolder.h"
#include "game/objects/FlagUseCounter.h"

namespace game::validation {
namespace {

// Digits followed by "_": what a picture name must begin with to carry a code.
bool HasCode(const std::string& name) {
    const size_t bar = name.find('_');
    // "12_soup" has its bar at 2 and goes on to the digit test, while "soup" and "_soup" are
    // refused here. Without the test for 0, "_soup" would pass, since all_of is true for an empty
    // range.
    if (bar == std::string::npos || bar == 0) return false;
    // The lambda takes unsigned char because isdigit is undefined for negative values, which a
    // plain char may hold.
    return std::all_of(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(bar),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

std::string Entry(const std::string& type, const char* field, size_t i) {
    return type + "." + field + "[" + std::to_string(i) + "]";
}

void CheckCodes(const DataFile& file, Problems& problems, const engine::GameObject* object,
                const std::string& type, const char* field, const std::vector<Resource>& pictures) {
    // Null entries are skipped, so the caller decides about gaps: the recipe check reports them,
    // the counter check lets them pass.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] && !HasCode(pictures[i]->name()))
            file.Report(problems, object, Entry(type, field, i),
                        "picture \"" + pictures[i]->name() +
                            "\" carries no ingredient code (digits before the first \"_\")");
}

}  // namespace

void CheckCounterPictures(const DataFile& file, Problems& problems) {
    for (const FlagUseCounter* counter : file.All<FlagUseCounter>()) {
        const engine::GameObject* object = counter->gameObject();
        const std::string type = counter->GetType().name;
        CheckCodes(file, problems, object, type, "Resourses", counter->Resourses);
        CheckCodes(file, problems, object, type, "CraftSprites", counter->CraftSprites);
        CheckCodes(file, problems, object, type, "EndCraftSprites", counter->EndCraftSprites);
        const auto& finished = counter->EndCraftSprites;
        for (size_t i = 0; i < finished.size(); ++i) {
            if (!finished[i]) continue;
            // Looks only at earlier entries, so a pair is reported once, at its later index.
            for (size_t k = 0; k < i; ++k)
                if (finished[k] == finished[i])
                    file.Report(problems, object, Entry(type, "EndCraftSprites", i),
                                "picture \"" + finished[i]->name() + "\" is already EndCraftSprites[" +
                                    std::to_string(k) + "]");
            // Raw and finished pictures are paired by index. The size test comes first because the
            // lists may differ in length, and a raw list that is too short counts as a missing
            // ingredient.
            const bool hasRaw = i < counter->Resourses.size() && counter->Resourses[i];
            if (counter->SecondAnimatedSpriteRenderer && !hasRaw)
                file.Report(problems, object, Entry(type, "Resourses", i),
                            "the second renderer shows the raw ingredient of finished picture \"" +
                                finished[i]->name() + "\", but there is none at this index");
        }
    }
}

void CheckRecipePictures(const DataFile& file, Problems& problems) {
    for (const CraftHolder* holder : file.All<CraftHolder>()) {
        const engine::GameObject* object = holder->gameObject();
        // Codes count through the three lists as one run: with 2, 3 and 1 entries the valid
        // characters are 1 to 6.
        const size_t ingredients =
            holder->StartResourses.size() + holder->CommonResourses.size() + holder->EndResourses.size();
        const auto& pictures = holder->AllCraftSprites;
        CheckCodes(file, problems, object, "CraftHolder", "AllCraftSprites", pictures);
        for (size_t i = 0; i < pictures.size(); ++i) {
            // CheckCodes passed over this null entry, so this is its only report; the name below
            // cannot be read without a picture.
            if (!pictures[i]) {
                file.Report(problems, object, Entry("CraftHolder", "AllCraftSprites", i), "no picture");
                continue;
            }
            const std::string& name = pictures[i]->name();
            // CheckCodes has already reported such a name, and there is no code in it to compare.
            if (!HasCode(name)) continue;
            // Numbering starts at 1, so '0' names nothing. With 4 ingredients '4' becomes index 3
            // and passes, while '5' becomes 4 and is reported.
            for (char c : CraftCodeOf(name))
                if (c == '0' || static_cast<size_t>(c - '1') >= ingredients)
                    file.Report(problems, object, Entry("CraftHolder", "AllCraftSprites", i),
                                "picture \"" + name + "\" names ingredient " + std::string(1, c) +
                                    ", but the holder has " + std::to_string(ingredients) + " ingredients");
        }
    }
}

}  // namespace game::validation
