#pragma once
// The recipes of a level's tray combinations. Ingredients are numbered in
// the order start, common, end: the k-th (from 0) has the code character
// "1" + k. A combination's picture is named after the codes of its
// ingredients in the order they were added ("12_sandwich": the start
// ingredient, then the first common one). Start ingredients only begin a
// combination, common ones may be added at any later step, and after an end
// ingredient only that one or a later one can have been added last.
#include <vector>

#include "engine/core/Reflection.h"
#include "game/common/Resource.h"

namespace game {

class CraftHolder : public engine::Component {
    THC_COMPONENT(CraftHolder, engine::Component)
  public:
    std::vector<Resource> StartResourses{Resource()};
    std::vector<Resource> CommonResourses{Resource(), Resource(), Resource()};
    std::vector<Resource> EndResourses;
    std::vector<Resource> AllCraftSprites;

    // (item in the slot or none, added ingredient) -> new item.
    struct Triplet {
        Resource current, additional, result;
    };
    // Drops the ingredients the level cannot produce and the pictures that
    // can then no longer be made, registers the rest as orderable and
    // returns the recipes in the order they were found.
    std::vector<Triplet> GetAllCraftsTriplets();

    static void Reflect(engine::TypeBuilder<CraftHolder>& t) {
        t.Field("StartResourses", &CraftHolder::StartResourses)
            .Field("CommonResourses", &CraftHolder::CommonResourses)
            .Field("EndResourses", &CraftHolder::EndResourses)
            .Field("AllCraftSprites", &CraftHolder::AllCraftSprites);
    }

  private:
    // The ingredient with this code character, or none.
    Resource Ingredient(char code) const;
    Resource PictureWithCode(std::string_view code) const;
};

}  // namespace game
