/*
 * Reports each walking figure, whatever its concrete type, that lacks the child "image"; the
 * problem's field carries the figure's type name.
 */
#include "game/validation/FigureChecks.h"

#include "game/actors/People.h"

namespace game::validation {

void CheckFigureImages(const DataFile& file, Problems& problems) {
    for (const People* figure : file.All<People>())
        if (!figure->gameObject()->FindChild("image"))
            file.Report(problems, figure->gameObject(), figure->GetType().name,
                        "a walking figure needs the child \"image\" that holds its pictures");
}

}  // namespace game::validation
