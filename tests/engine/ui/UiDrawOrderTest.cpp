// The drawing order of the user interface: canvases by order, trees depth first, hidden parts
// left out, and every entered object left again after its subtree.
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/UiDrawOrder.h"
#include "tests/engine/ui/UiFixture.h"

namespace zr {
namespace {

class UiDrawOrderTest : public test::UiTest {};

TEST_F(UiDrawOrderTest, WalksParentsBeforeChildrenAndLeavesEachSubtreeOnce) {
    GameObject* panel = &Element("Panel", root, {0, 0}, {100, 100})->gameObject();
    Element("Title", panel, {0, 0}, {10, 10});
    Element("Hidden", panel, {0, 0}, {10, 10})->gameObject().SetActive(false);
    GameObject* layer = &Element("Layer", root, {0, 0}, {10, 10})->gameObject();
    layer->AddComponent<Canvas>()->SetEnabled(false);
    Element("UnderLayer", layer, {0, 0}, {10, 10});
    Element("Footer", root, {0, 0}, {10, 10});
    Tick();

    std::string trail;
    UiDrawOrder::Walk(
        *canvas, [&](GameObject& o) { trail += "<" + o.name(); }, [&](GameObject& o) { trail += ">" + o.name(); });
    EXPECT_EQ(trail, "<Canvas<Panel<Title>Title>Panel<Footer>Footer>Canvas");
}

TEST_F(UiDrawOrderTest, CanvasesGoBackToFrontByOrderThenByAge) {
    auto make = [](const std::string& name, int order) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->SetSortingOrder(order);
        return object;
    };
    make("Front", 50);
    make("Back", -5);
    make("SameAsFirst", 0);
    GameObject* inner = GameObject::Create("Inner", &root->transform());
    inner->AddComponent<Canvas>()->SetSortingOrder(99);  // a layer of its parent, not a root
    Tick();

    std::string names;
    for (const Canvas* c : UiDrawOrder::Canvases(*engine)) names += c->gameObject().name() + " ";
    EXPECT_EQ(names, "Back Canvas SameAsFirst Front ");
}

}  // namespace
}  // namespace zr
