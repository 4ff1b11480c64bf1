/*
 * Loads scenes that reuse templates and fill declared component fields, then checks the resulting
 * objects, or the error text when a scene is wrong. The fixture registers the component types and
 * writes a button template first, and each test passes its objects to Load, which returns an empty
 * string on success. Two rules recur: an override changes just the fields it names in one
 * instance, and a reference inside a copied tree leads to the copy's own objects. Error messages
 * are expected to give the path down to the object, field or list element at fault.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFilesFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/DeclaredFields.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiComponents.h"

using namespace engine;

namespace {

// One row of a shop table, as a scene file writes it.
struct ShopRow {
    // The macros declare the members and make them loadable by name, so a record's JSON keys are
    // the member names. A third argument is the default for a key left out, as with price.
    VELLORA_FIELDS(ShopRow);
    VELLORA_FIELD(std::string, title);
    VELLORA_FIELD(int, price, 100);
    VELLORA_FIELD(Ref<GameObject>, icon);
};

// The fields cover a plain value, a list of records and a reference to a component, which the file
// gives as the path of the object holding it.
class Shelf : public Behaviour {
    VELLORA_FIELDS(Shelf);
    VELLORA_FIELD(std::string, caption, "Shop");
    VELLORA_FIELD(int, columns, 3);
    VELLORA_FIELD(std::vector<ShopRow>, rows);
    VELLORA_FIELD(Ref<UIText>, label);
};

// Naming Shelf as the base brings in its fields, so a file can set caption or rows on this type as
// well.
class FancyShelf : public Shelf {
    VELLORA_FIELDS(FancyShelf, Shelf);
    VELLORA_FIELD(float, shine, 0.5f);
    // Declared without a macro, so it loads only through the Field call made at registration,
    // under the key "byHand" and not its member name.
    std::string registeredByHand;
};

// Scene files built from templates that change what they copy, and components whose fields
// (records and lists of them among them) are declared once.
class SceneDataTest : public scenetest::SceneFilesTest {
protected:
    // The base set-up comes first because it creates the folders that Write needs. Types are
    // registered before any test loads a file that names them.
    void SetUp() override {
        SceneFilesTest::SetUp();
        RegisterUiComponents();
        ComponentRegistry::Get().Register<Shelf>("Shelf");
        ComponentRegistry::Get().Register<FancyShelf>("FancyShelf").Field("byHand", &FancyShelf::registeredByHand);
        Write("T/button", R"({"name":"Button","components":[{"type":"UISprite","size":[200,80],"color":[0,0,1,1]}],
            "children":[{"name":"Label","components":[{"type":"UIText","text":"OK"}]},
                        {"name":"Icon","position":[-80,0,0],"components":[{"type":"UISprite","sprite":"coin"}]}]})");
    }
    // Gives null both when the path finds no object and when the object has no such component.
    // Inactive objects are not found either, so a null can also mean hidden.
    template <class T>
    T* At(const std::string& path) {
        GameObject* o = World::Get().Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

TEST_F(SceneDataTest, InstancesChangeTheirChildrenAndComponentsByPath) {
    // Override keys are paths relative to the instance, and the empty key means the instance's own
    // root. Below a path, a component name leads to that component's fields, while active and
    // position belong to the object itself.
    ASSERT_EQ(Load(R"({"name":"Menu","children":[
        {"template":"T/button","name":"Play","position":[0,-300,0],
         "overrides":{"Label":{"UIText":{"text":"PLAY","color":[1,1,0,1]}},
                      "":{"UISprite":{"size":[300,100]}},
                      "Icon":{"active":false,"position":[-120,0,0]}}},
        {"template":"T/button","name":"Shop"}]})"),
              "");
    ASSERT_NE(At<UIText>("Menu/Play/Label"), nullptr);
    EXPECT_EQ(At<UIText>("Menu/Play/Label")->Text(), "PLAY");
    EXPECT_EQ(At<UIText>("Menu/Play/Label")->Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(At<UISprite>("Menu/Play")->Size(), glm::vec2(300, 100));
    // The override gave only a size, so the colour still comes from the template. Overrides merge
    // field by field and do not replace the component.
    EXPECT_EQ(At<UISprite>("Menu/Play")->Color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(World::Get().Find("Menu/Play/Icon"), nullptr);  // hidden by the override
    // The other instance and the template itself keep what the template says.
    EXPECT_EQ(At<UIText>("Menu/Shop/Label")->Text(), "OK");
    EXPECT_EQ(At<UISprite>("Menu/Shop")->Size(), glm::vec2(200, 80));
    EXPECT_NE(World::Get().Find("Menu/Shop/Icon"), nullptr);
    // The template is read directly, since an override written into the shared template would also
    // change instances loaded later.
    EXPECT_EQ(Resources::LoadTemplate("T/button")->transform()->Find("Label")->gameObject()->GetComponent<UIText>()->Text(), "OK");
}

TEST_F(SceneDataTest, ClicksGoToTheComponentAtTheirPathInTheSceneOrInTheirCopy) {
    // The click target is written relative to the dialog. Its entry names the component, while the
    // one in the scene below leaves it out and gives only the path and method.
    Write("T/dialog", R"({"name":"Dialog","children":[
        {"name":"Target","components":[{"type":"UIButton"}]},
        {"name":"Yes","components":[{"type":"UIButton","onClick":[{"target":"Target","component":"UIButton","method":"Click"}]}]}]})");
    // Two objects are called Target, so a lookup by bare name could pick the wrong one. Only the
    // full path B/Target tells them apart.
    ASSERT_EQ(Load(R"({"name":"A","children":[{"name":"Target","components":[{"type":"UIButton"}]}]},
                      {"name":"B","children":[{"name":"Target","components":[{"type":"UIButton"}]}]},
                      {"name":"Go","components":[{"type":"UIButton","onClick":[{"target":"B/Target","method":"Click"}]}]},
                      {"template":"T/dialog"})"),
              "");
    int a = 0, b = 0;
    At<UIButton>("A/Target")->Clicked().Add([&] { ++a; });
    At<UIButton>("B/Target")->Clicked().Add([&] { ++b; });
    At<UIButton>("Go")->Click();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    // Each copy of a template wires its own button to its own target.
    GameObject* second = Instantiate(World::Get().Find("Dialog"));
    // The counters are attached after the copy was made, so each one listens to a single button
    // whatever copying does with listeners.
    int first = 0, copied = 0;
    At<UIButton>("Dialog/Target")->Clicked().Add([&] { ++first; });
    // The copy is searched through its own transform, so the lookup cannot land on the original
    // dialog.
    second->transform()->Find("Target")->gameObject()->GetComponent<UIButton>()->Clicked().Add([&] { ++copied; });
    second->transform()->Find("Yes")->gameObject()->GetComponent<UIButton>()->Click();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(copied, 1);
}

TEST_F(SceneDataTest, OverridesThatMissAreNamed) {
    struct Case {
        const char* overrides;
        const char* expected;
    };
    // In order: a misspelt child, a component the child lacks, a misspelt field and a value of the
    // wrong type. The instance is named B, which is why the second message says B/Label and not
    // the template's name.
    const Case cases[] = {
        {R"({"Lable":{"UIText":{"text":"x"}}})", "no object 'Lable' below this one"},
        {R"({"Label":{"UIButton":{"pressedTint":[1,1,1,1]}}})", "object 'B/Label': component 'UIButton': no such component"},
        {R"({"Label":{"UIText":{"txt":"x"}}})", "field 'txt': unknown field"},
        {R"({"Label":{"UIText":{"text":3}}})", "field 'text': expected a text"},
    };
    for (const Case& c : cases) {
        const std::string error = Load(std::string(R"({"template":"T/button","name":"B","overrides":)") + c.overrides + "}");
        // A load that wrongly succeeds returns an empty string, which contains none of the
        // expected fragments and so fails here too.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.overrides << " -> " << error;
    }
}

TEST_F(SceneDataTest, DeclaredFieldsAndListsOfRecordsLoad) {
    // The label and icon paths name children that appear later in the text than the component
    // using them, so references must work whatever the order in the file.
    ASSERT_EQ(Load(R"({"name":"Shop","components":[{"type":"FancyShelf","caption":"Coins","shine":2,"byHand":"yes",
                       "label":"Shop/Title","rows":[{"title":"Small pile","price":500,"icon":"Shop/Coin"},
                                                    {"title":"Big pile"}]}],
                       "children":[{"name":"Title","components":[{"type":"UIText"}]},{"name":"Coin"}]})"),
              "");
    auto* shelf = At<FancyShelf>("Shop");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(shelf->caption, "Coins");
    EXPECT_EQ(shelf->columns, 3);  // the declared default
    EXPECT_FLOAT_EQ(shelf->shine, 2.0f);
    EXPECT_EQ(shelf->registeredByHand, "yes");
    // The path names an object, but the field refers to a UIText, so it resolves to that component
    // on the object.
    EXPECT_EQ(shelf->label.Get(), At<UIText>("Shop/Title"));
    ASSERT_EQ(shelf->rows.size(), 2u);
    EXPECT_EQ(shelf->rows[0].title, "Small pile");
    EXPECT_EQ(shelf->rows[0].price, 500);
    EXPECT_EQ(shelf->rows[0].icon.Get(), World::Get().Find("Shop/Coin"));
    // The second row gives only a title: its price falls back to the declared 100 and its icon
    // stays empty. Defaults apply to each record separately, and nothing carries over from the row
    // before.
    EXPECT_EQ(shelf->rows[1].price, 100);
    EXPECT_EQ(shelf->rows[1].icon.Get(), nullptr);

    // A copy's records point into the copy.
    GameObject* copy = Instantiate(World::Get().Find("Shop"));
    auto* copied = copy->GetComponent<FancyShelf>();
    // Copying the reference unchanged would leave it on the original Coin. References have to be
    // redirected inside list records as well as in plain fields such as label.
    EXPECT_EQ(copied->rows[0].icon.Get(), copy->transform()->Find("Coin")->gameObject());
    EXPECT_EQ(copied->label.Get(), copy->transform()->Find("Title")->gameObject()->GetComponent<UIText>());
}

TEST_F(SceneDataTest, AFaultInARecordNamesItsPlaceInTheList) {
    // Elements are counted from zero, so the misspelt key in the second row is reported under
    // rows[1], with the key after the dot. The first row is valid and shows that the index is
    // really tracked.
    const std::string error = Load(R"({"name":"Shop","components":[{"type":"Shelf","rows":[{"title":"a"},{"prise":3}]}]})");
    EXPECT_NE(error.find("field 'rows[1].prise': unknown field"), std::string::npos) << error;
    // Here the element itself is wrong, a number where a record belongs, so the message stops at
    // rows[0] and has no key to add.
    const std::string notRecord = Load(R"({"name":"Shop","components":[{"type":"Shelf","rows":[5]}]})");
    EXPECT_NE(notRecord.find("field 'rows[0]': expected an object of fields"), std::string::npos) << notRecord;
}

}  // namespace
