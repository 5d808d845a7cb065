/*
 * Turns JSON layouts into UI objects under a canvas and checks both the objects and the error
 * messages. A test passes the builder the JSON text, a file name that is used in messages, a
 * parent object and an error list, then finds elements by name under the returned root and reads
 * their components. A null root means that nothing was built, so it is asserted before any lookup.
 * Layout has to run before world corners are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayoutLoader.h"

namespace tikkel {
namespace {

using UiLayout = UiFixture;
using testing::ElementsAre;
using testing::HasSubstr;

// The elements put their JSON keys into different components, so one build covers the mapping:
// "fill" makes an image Filled, "slice" makes it Sliced, and "mask" adds a Mask. FindChild also
// reaches nested elements, as taskSlot sits inside the scroll view's content.
TEST_F(UiLayout, BuildsElementsThatCodeFindsByName) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    std::vector<std::string> errors;
    GameObject* root = UiLayoutLoader::Build(R"({
        "name": "HomeMenu", "stretch": true,
        "children": [
          {"type": "button", "name": "PlayButton", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
           "size": [300, 100], "position": [0, 40], "color": "#ffc93c", "label": "Play"},
          {"type": "image", "name": "Cooldown", "size": [80, 80], "color": "#00000080",
           "fill": {"method": "radial", "origin": "top", "amount": 0.25, "clockwise": false}},
          {"type": "text", "name": "txtTimeGame", "size": [200, 60], "text": "00:45", "align": "right",
           "textColor": "#ff6b6b"},
          {"type": "scroll", "name": "scrollTask", "size": [400, 300], "content": [400, 900], "mask": true,
           "layout": {"type": "grid", "cellSize": [80, 80], "columns": 4},
           "children": [{"type": "image", "name": "taskSlot"}]},
          {"type": "image", "name": "Strip", "sprite": "art/ui/hud/goal_strip.svg", "slice": [10, 20, 30, 40]},
          {"name": "Hidden", "active": false}
        ]})",
                                             "ui/HomeMenu.json", canvas.gameObject(), &errors);
    ASSERT_TRUE(root);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Anchors, pivots and sizes become positions here, ahead of reading the corners and tapping.
    canvas.UpdateLayout();

    GameObject* play = UiFactory::FindChild(*root, "PlayButton");
    ASSERT_TRUE(play && play->GetComponent<Button>());
    const auto corners = play->GetComponent<RectTransform>()->GetWorldCorners();
    // Anchor and pivot are both the bottom middle, so the button spans 300 units around x = 960
    // and rises from y = 40. Its lower left corner is (810, 40), and the tap at (960, 90) falls
    // within its height of 40 to 140.
    EXPECT_EQ(corners[0], (Vector2{960 - 150, 40}));
    int clicks = 0;
    play->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    Tap({960, 90});
    EXPECT_EQ(clicks, 1);

    const Image* cooldown = UiFactory::FindChild(*root, "Cooldown")->GetComponent<Image>();
    EXPECT_EQ(cooldown->type, Image::Type::Filled);
    EXPECT_EQ(cooldown->fillOrigin, static_cast<int>(RadialOrigin::Top));
    EXPECT_FALSE(cooldown->fillClockwise);
    EXPECT_EQ(cooldown->fillAmount(), 0.25f);
    // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.502 and not exactly a half.
    EXPECT_NEAR(cooldown->color().a, 128.0f / 255.0f, 1e-6f);
    const Text* time = UiFactory::FindChild(*root, "txtTimeGame")->GetComponent<Text>();
    EXPECT_EQ(time->text, "00:45");
    EXPECT_EQ(time->align, TextAlign::Right);
    // A scroll view's children go into its content.
    GameObject* slot = UiFactory::FindChild(*root, "taskSlot");
    EXPECT_EQ(slot->transform().parent()->gameObject().name(), "Content");
    EXPECT_TRUE(UiFactory::FindChild(*root, "scrollTask")->GetComponent<Mask>());
    EXPECT_FALSE(UiFactory::FindChild(*root, "Hidden")->activeSelf());
    const Image* strip = UiFactory::FindChild(*root, "Strip")->GetComponent<Image>();
    EXPECT_EQ(strip->type, Image::Type::Sliced);
    // The four "slice" numbers are read as left, right, top, bottom. They all differ, so a swapped
    // pair would fail.
    EXPECT_EQ((std::array{strip->sliceBorder.left, strip->sliceBorder.right, strip->sliceBorder.top,
                          strip->sliceBorder.bottom}),
              (std::array{10.0f, 20.0f, 30.0f, 40.0f}));
}

// An element of an unknown type is left out, while one with a bad value is still built along with
// its children, as finding Title under Panel shows.
TEST_F(UiLayout, MistakesNameTheFileAndTheElementAndTheRestIsStillBuilt) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    std::vector<std::string> errors;
    GameObject* root = UiLayoutLoader::Build(R"({"name": "Popup", "children": [
          {"type": "buton", "name": "CloseButton"},
          {"type": "image", "name": "Panel", "color": "red", "sizes": [1, 2],
           "children": [{"type": "text", "name": "Title", "fontSize": "big"}]},
          {"type": "image"},
          {"type": "text", "name": "Fine", "text": "ok"}]})",
                                             "ui/Popup.json", canvas.gameObject(), &errors);
    ASSERT_TRUE(root);
    // ElementsAre fixes the number and order of the messages. Panel's unknown key comes before its
    // bad colour although "color" is written first, and its own messages come before its child's.
    // The nameless image leaves the last part of its path empty, hence "Popup/".
    EXPECT_THAT(errors, ElementsAre("ui/Popup.json: Popup/CloseButton: unknown type \"buton\"",
                                    "ui/Popup.json: Popup/Panel: unknown key \"sizes\"",
                                    HasSubstr("Popup/Panel: \"color\" must be a colour"),
                                    "ui/Popup.json: Popup/Panel/Title: \"fontSize\" must be a number",
                                    "ui/Popup.json: Popup/: an element needs a \"name\""));
    EXPECT_FALSE(UiFactory::FindChild(*root, "CloseButton"));
    EXPECT_TRUE(UiFactory::FindChild(*root, "Title"));
    EXPECT_TRUE(UiFactory::FindChild(*root, "Fine"));

    // Cleared so that the exact match below sees only what the next call reports.
    errors.clear();
    EXPECT_FALSE(UiLayoutLoader::Build("{\"name\": ", "ui/Broken.json", canvas.gameObject(), &errors));
    EXPECT_THAT(errors, ElementsAre("ui/Broken.json: not valid JSON"));
    // The error list can be left out, and a file that does not exist gives null.
    EXPECT_FALSE(UiLayoutLoader::Load("ui/NoSuchLayout.json", canvas.gameObject()));
}

// A phone held upright builds an element's "tall" placement over its own; a wide screen ignores it, but
// a key it cannot take is reported either way.
TEST_F(UiLayout, ATallScreenBuildsTheTallPlacement) {
    // Side's "tall" mixes an accepted key with a refused one, which shows that the bad key does
    // not stop the good one from applying.
    constexpr const char* kLayout = R"({"name": "Popup", "children": [
          {"type": "text", "name": "HowTo", "size": [1000, 50], "position": [0, 250], "fontSize": 26, "text": "Drag",
           "tall": {"size": [860, 120], "position": [0, 420], "fontSize": 34}},
          {"type": "image", "name": "Side", "position": [300, 0], "tall": {"active": false, "color": "#ff0000"}},
          {"name": "Shelf", "scale": 0.9, "tall": {"scale": 0.6}}]})";
    struct Screen {
        Vector2 size;
        Vector2 howToSize;
        Vector2 howToAt;
        float fontSize;
        bool sideShown;
        float shelfScale;
    };
    // 1024 × 768 is much squarer than 1920 × 1080 but still wider than tall, so it keeps the plain
    // placement. 720 × 1560 takes the tall values: HowTo goes from 1000 × 50 to 860 × 120.
    for (const Screen& screen : {Screen{{1920, 1080}, {1000, 50}, {0, 250}, 26.0f, true, 0.9f},
                                 Screen{{1024, 768}, {1000, 50}, {0, 250}, 26.0f, true, 0.9f},
                                 Screen{{720, 1560}, {860, 120}, {0, 420}, 34.0f, false, 0.6f}}) {
        SCOPED_TRACE(screen.size.y);
        // The size is set ahead of the build, because that is where the placement is chosen.
        SetScreen(screen.size);
        Canvas& canvas = UiFactory::CreateCanvas("Canvas");
        std::vector<std::string> errors;
        GameObject* root = UiLayoutLoader::Build(kLayout, "ui/Popup.json", canvas.gameObject(), &errors);
        ASSERT_TRUE(root);
        EXPECT_THAT(errors, ElementsAre("ui/Popup.json: Popup/Side: \"tall\" cannot set \"color\""));
        auto* howTo = UiFactory::FindChild(*root, "HowTo")->GetComponent<RectTransform>();
        EXPECT_EQ(howTo->sizeDelta(), screen.howToSize);
        EXPECT_EQ(howTo->anchoredPosition(), screen.howToAt);
        EXPECT_EQ(howTo->gameObject().GetComponent<Text>()->fontSize, screen.fontSize);
        EXPECT_EQ(UiFactory::FindChild(*root, "Side")->activeSelf(), screen.sideShown);
        // Side has no colour of its own and stays white, so the refused red has not been applied
        // on either kind of screen.
        EXPECT_EQ(UiFactory::FindChild(*root, "Side")->GetComponent<Image>()->color(), Color::White());
        EXPECT_FLOAT_EQ(UiFactory::FindChild(*root, "Shelf")->transform().localScale().x, screen.shelfScale);
        // The canvas is destroyed and frames are run before the next pass, so that its elements do
        // not meet older ones of the same names.
        Destroy(&canvas.gameObject());
        Frames();
    }
}

// Reads a layout from disk instead of a string. No error list is passed, so a problem shows up as
// a null card or a missing button.
TEST_F(UiLayout, ShippedLayoutsLoad) {
    Canvas& canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* card = UiLayoutLoader::Load("ui/dev/LayoutCard.json", canvas.gameObject());
    ASSERT_TRUE(card);
    EXPECT_TRUE(UiFactory::FindChild(*card, "SpinButton")->GetComponent<Button>());
}

}  // namespace
}  // namespace tikkel
