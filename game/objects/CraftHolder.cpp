/*
 * Works out which item plus which added ingredient makes which new item, using only the codes in
 * the picture names. GetAllCraftsTriplets first clears unavailable ingredients, then takes one
 * ingredient at a time out of each picture's code and looks for a picture of what remains. It
 * changes the holder's own lists as it goes.
 */
#include "game/objects/CraftHolder.h"

#include <string>

#include "engine/render/Sprite.h"
#include "game/objects/CraftCodes.h"
#include "game/objects/ILevelServices.h"

namespace game {

THC_REGISTER_COMPONENT(CraftHolder)

Resource CraftHolder::Ingredient(char code) const {
    // With one start, three common and one end ingredient, "3" is the second common one and "5"
    // the end one. "0" falls below the range and gives none.
    int k = code - '1';
    const int nStart = static_cast<int>(StartResourses.size());
    const int nCommon = static_cast<int>(CommonResourses.size());
    const int nEnd = static_cast<int>(EndResourses.size());
    if (k < 0) return nullptr;
    if (k < nStart) return StartResourses[static_cast<size_t>(k)];
    k -= nStart;
    if (k < nCommon) return CommonResourses[static_cast<size_t>(k)];
    k -= nCommon;
    if (k < nEnd) return EndResourses[static_cast<size_t>(k)];
    return nullptr;
}

Resource CraftHolder::PictureWithCode(std::string_view code) const {
    for (const Resource& p : AllCraftSprites)
        if (p && CraftCodeOf(p->name()) == code) return p;
    return nullptr;
}

std::vector<CraftHolder::Triplet> CraftHolder::GetAllCraftsTriplets() {
    ILevelServices* level = ILevelServices::Current();
    // Entries are cleared, not erased: erasing would shift the later ingredients to other codes.
    // Without a level every ingredient is cleared.
    for (auto* list : {&StartResourses, &CommonResourses, &EndResourses})
        for (Resource& r : *list)
            if (!level || !level->IsExistResourse(r)) r = nullptr;

    const int nStart = static_cast<int>(StartResourses.size());
    const int nFree = nStart + static_cast<int>(CommonResourses.size());
    const char lastCandidate = static_cast<char>('0' + nFree + static_cast<int>(EndResourses.size()));

    std::vector<Triplet> triplets;
    for (Resource& picture : AllCraftSprites) {
        if (!picture) continue;
        const std::string code(CraftCodeOf(picture->name()));
        const size_t before = triplets.size();
        if (code.size() == 1) {
            // A single ingredient put into an empty slot shows as this picture.
            if (Resource ingredient = Ingredient(code[0])) triplets.push_back({nullptr, ingredient, picture});
        } else if (!code.empty()) {
            // The ingredient added last: a common or later one while the
            // combination ends in a start or common ingredient, else the end
            // ingredient it ends in or a later one.
            const char last = code.back();
            // With one start and three common ingredients, "123" is tried without "2" and without
            // "3", giving up to two recipes, while "125" ends in the end ingredient and is only
            // tried without "5".
            char candidate = last - '1' < nFree ? static_cast<char>('1' + nStart) : last;
            for (; candidate <= lastCandidate; ++candidate) {
                size_t at = code.find(candidate);
                // Only the first occurrence is taken out, so "122" leads back to "12".
                if (at == std::string::npos) continue;
                std::string shorter = code;
                shorter.erase(at, 1);
                // Pictures cleared earlier in this loop are not found here, so a dropped
                // combination also rules out longer ones that build on it and come later in the
                // list.
                Resource previous = PictureWithCode(shorter);
                Resource ingredient = Ingredient(candidate);
                if (previous && ingredient) triplets.push_back({previous, ingredient, picture});
            }
        }
        if (triplets.size() == before) {
            picture = nullptr;
            continue;
        }
        if (level) level->AddExistResourse(picture);
    }
    return triplets;
}

}  // namespace game
