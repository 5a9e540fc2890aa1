// Cells of a grid layout by constraint, start corner, axis and alignment.
#include "UiFixture.h"
#include "engine/ui/GridLayoutGroup.h"

using namespace engine;
using uitest::UiFixture;

namespace {

class GridLayoutGroupTest : public UiFixture {
  protected:
    // A 400 x 300 panel at screen (100, 100) with five shown children and a
    // hidden one; cells 100 x 50, spacing 10 x 5, padding 5 left and 10 top.
    void SetUp() override {
        panel = MakeRect("Panel", MakeCanvas(), {100, 100}, {400, 300});
        grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        grid->spacing = {10, 5};
        grid->padding.left = 5;
        grid->padding.top = 10;
        for (int i = 0; i < 6; ++i) {
            GameObject* c = GameObject::Create("Cell" + std::to_string(i), panel, true);
            if (i == 2)
                c->SetActive(false);
            else
                cells.push_back(c);
        }
        cells[1]->rectTransform()->SetPivot({0.5f, 0.5f});  // pivots do not move cells
    }
    std::vector<Vec2> Corners() {
        Step();
        std::vector<Vec2> out;
        for (GameObject* c : cells) {
            Rect r = ScreenRect(c);
            EXPECT_NEAR(r.width, 100, 1e-3);
            EXPECT_NEAR(r.height, 50, 1e-3);
            out.push_back({r.x, r.y});
        }
        return out;
    }
    GameObject* panel = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<GameObject*> cells;
};

TEST_F(GridLayoutGroupTest, CellsByConstraintCornerAxisAndAlignment) {
    using G = GridLayoutGroup;
    struct Case {
        const char* name;
        G::Constraint constraint;
        G::Corner corner;
        G::Axis axis;
        TextAnchor align;
        std::vector<Vec2> corners;  // lower-left corners on the screen
    };
    // Columns start at x 105, 215, 325; rows (from the top) at y 340, 285.
    const std::vector<Case> cases = {
        {"three columns",
         G::Constraint::FixedColumnCount,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{105, 340}, {215, 340}, {325, 340}, {105, 285}, {215, 285}}},
        {"from the lower right",
         G::Constraint::FixedColumnCount,
         G::Corner::LowerRight,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {{325, 285}, {215, 285}, {105, 285}, {325, 340}, {215, 340}}},
        {"two rows, columns first",
         G::Constraint::FixedRowCount,
         G::Corner::UpperLeft,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         {{105, 340}, {105, 285}, {215, 340}, {215, 285}, {325, 340}}},
        // Three columns fit; the 320 x 105 block is centred in 395 x 290.
        {"as many as fit, centred",
         G::Constraint::Flexible,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {{142.5f, 247.5f}, {252.5f, 247.5f}, {362.5f, 247.5f}, {142.5f, 192.5f}, {252.5f, 192.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid->constraint = c.constraint;
        grid->constraintCount = c.constraint == G::Constraint::FixedRowCount ? 2 : 3;
        grid->startCorner = c.corner;
        grid->startAxis = c.axis;
        grid->childAlignment = c.align;
        std::vector<Vec2> got = Corners();
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.corners[i].x, 1e-3) << "cell " << i;
            EXPECT_NEAR(got[i].y, c.corners[i].y, 1e-3) << "cell " << i;
        }
    }
}

TEST_F(GridLayoutGroupTest, ADisabledGridLeavesTheChildrenWhereTheyAre) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<Vec2> before = Corners();
    grid->SetEnabled(false);
    grid->cellSize = {10, 10};
    GameObject* late = MakeRect("Late", panel, {7, 9}, {20, 20});
    EXPECT_EQ(Corners(), before);
    Rect r = ScreenRect(late);
    EXPECT_EQ((Vec2{r.x, r.y}), (Vec2{107, 109}));
}

TEST_F(GridLayoutGroupTest, CellsShownHiddenOrAddedLaterTakeTheirPlaceNextFrame) {
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    std::vector<Vec2> before = Corners();
    // Hiding the second cell moves the later ones up a place, and a new cell
    // takes the last place: the five places stay filled.
    cells[1]->SetActive(false);
    cells.erase(cells.begin() + 1);
    cells.push_back(GameObject::Create("Late", panel, true));
    EXPECT_EQ(Corners(), before);
    // A grid added to a panel that was laid out without one arranges it.
    GameObject* other = MakeRect("Other", panel->parent(), {600, 100}, {400, 300});
    for (int i = 0; i < 2; ++i) GameObject::Create("Cell", other, true);
    Step();
    other->AddComponent<GridLayoutGroup>()->cellSize = {30, 20};
    Step();
    EXPECT_EQ(ScreenRect(other->GetChild(1)).x - ScreenRect(other->GetChild(0)).x, 30);
}

}  // namespace
