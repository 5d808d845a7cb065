#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

namespace tikkel {
namespace {

// Interfaces with data of their own, so a component's interface parts sit at offsets from it.
struct Named {
    virtual ~Named() = default;
    virtual const char* label() const = 0;
    int spacer[3] = {};
};
struct Counted {
    virtual ~Counted() = default;
    int count = 0;
};

class Plain : public Component {};
class Labelled : public Named, public Component {
public:
    const char* label() const override { return "labelled"; }
};
class Both : public Named, public Component, public Counted {
public:
    const char* label() const override { return "both"; }
};
class BothMore : public Both {};

// Looking a component up by its class, a base class or an interface it implements gives what
// dynamic_cast gives, the second time (the kept answer) as the first, on objects of any make-up.
TEST(ComponentLookupTest, ClassesBasesAndInterfacesAreFoundAsDynamicCastFindsThem) {
    Engine engine;
    GameObject* a = CreateGameObject("A");
    Plain* plain = a->AddComponent<Plain>();
    Both* both = a->AddComponent<Both>();
    GameObject* b = CreateGameObject("B");
    BothMore* more = b->AddComponent<BothMore>();
    Labelled* labelled = b->AddComponent<Labelled>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(a->GetComponent<Plain>(), plain);
        EXPECT_EQ(a->GetComponent<Both>(), both);
        EXPECT_EQ(a->GetComponent<Named>(), dynamic_cast<Named*>(static_cast<Component*>(both)));
        EXPECT_EQ(a->GetComponent<Counted>(), static_cast<Counted*>(both));
        EXPECT_STREQ(a->GetComponent<Named>()->label(), "both");
        EXPECT_EQ(a->GetComponent<Labelled>(), nullptr);
        EXPECT_EQ(b->GetComponent<Both>(), more) << "a subclass counts as its base";
        EXPECT_EQ(b->GetComponent<Counted>(), static_cast<Counted*>(more));
        EXPECT_EQ(b->GetComponent<Plain>(), nullptr);
        EXPECT_EQ(b->GetComponents<Named>(),
                  (std::vector<Named*>{static_cast<Named*>(more), static_cast<Named*>(labelled)}));
        EXPECT_EQ(plain->GetComponent<Counted>(), static_cast<Counted*>(both)) << "from a sibling component";
    }
    // A component on its way out is not found.
    Destroy(both);
    EXPECT_EQ(a->GetComponent<Named>(), nullptr);
    EXPECT_EQ(a->GetComponent<Component>(), plain);
}

}  // namespace
}  // namespace tikkel
