// Finding every component of a type across the loaded scenes.
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/core/SceneQuery.h"

using namespace engine;
using enginetest::Journal;

namespace {

class Countable {
  public:
    virtual ~Countable() = default;
    virtual int Count() const = 0;
};

class CountedJournal : public Journal, public Countable {
    THC_COMPONENT(CountedJournal, Journal)
  public:
    int Count() const override { return 1; }
};
THC_REGISTER_COMPONENT(CountedJournal)

template <class T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
    std::vector<std::string> out;
    for (T* t : found) out.push_back(dynamic_cast<Journal*>(t)->label);
    return out;
}

class SceneQueryTest : public ::testing::Test {
  protected:
    template <class T = Journal>
    T* Add(GameObject* o, const char* label) {
        T* j = o->AddComponent<T>();
        j->label = label;
        return j;
    }
    Engine engine;
};

// Roots in order, each tree depth first with an object's own components
// before its children's, the active scene before the persistent one; an
// object left inactive is skipped unless asked for.
TEST_F(SceneQueryTest, VisitsScenesRootsAndTreesInOrder) {
    GameObject* kept = GameObject::Create("kept");
    Add(kept, "kept");
    SceneManager::DontDestroyOnLoad(kept);
    GameObject* a = GameObject::Create("a");
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* a11 = GameObject::Create("a11", a1);
    GameObject* a2 = GameObject::Create("a2", a);
    GameObject* b = GameObject::Create("b");
    Add(a11, "a11");
    Add(a2, "a2");
    Add(a1, "a1");
    Add(a, "a");
    Add(a, "a'");
    Add(b, "b");
    a1->SetActive(false);

    EXPECT_EQ(Labels(ComponentsInScenes<Journal>()),
              (std::vector<std::string>{"a", "a'", "a2", "b", "kept"}));
    EXPECT_EQ(Labels(ComponentsInScenes<Journal>(true)),
              (std::vector<std::string>{"a", "a'", "a1", "a11", "a2", "b", "kept"}));
    EXPECT_EQ(Labels(ComponentsInScene<Journal>(*engine.activeScene(), true)),
              (std::vector<std::string>{"a", "a'", "a1", "a11", "a2", "b"}));
    EXPECT_EQ(Labels(ComponentsInScene<Journal>(*engine.persistentScene())),
              (std::vector<std::string>{"kept"}));
}

// A derived class and an interface are found through the base's query and the
// interface's; an object destroyed this frame is no longer found.
TEST_F(SceneQueryTest, FindsDerivedClassesAndInterfacesButNotTheDestroyed) {
    GameObject* a = GameObject::Create("a");
    Add(a, "plain");
    Add<CountedJournal>(a, "counted");
    GameObject* gone = GameObject::Create("gone");
    Add<CountedJournal>(gone, "gone");
    GameObject::Destroy(gone->GetComponent<CountedJournal>());

    EXPECT_EQ(Labels(ComponentsInScenes<Journal>()), (std::vector<std::string>{"plain", "counted"}));
    EXPECT_EQ(Labels(ComponentsInScenes<Countable>()), (std::vector<std::string>{"counted"}));
    EXPECT_EQ(Labels(ComponentsInScenes<CountedJournal>()), (std::vector<std::string>{"counted"}));
}

}  // namespace
