/*
 * Fills a board on a canvas with sixteen small cards that show UI widgets and tweens.
 * BuildGalleryUi creates the canvas, board and grid, runs the card builders in list order and then
 * updates the layout. A builder asks Card for a body, places its widgets relative to the body's
 * centre and starts its own tweens, so the cards share only helpers and colours. Goto starts the
 * looping tweens part-way, so they are in mid-motion from the outset. BoardFit scales the whole
 * board to its share of the window.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/dev/Gallery.h"
#include "engine/core/Engine.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiLayoutLoader.h"
#include "engine/ui/UiTweens.h"

namespace tikkel {
namespace {

constexpr Vector2 kBoard{960.0f, 1080.0f};  // canvas units the board is laid out in
constexpr Vector2 kCell{228.0f, 240.0f};
constexpr Color kPanel = Color::FromHex(0x2c2454);
constexpr Color kPanelLight = Color::FromHex(0x463a80);
constexpr Color kCream = Color::FromHex(0xfff4e0);
constexpr Color kGold = Color::FromHex(0xffc93c);
constexpr Color kCyan = Color::FromHex(0x4fe3ff);
constexpr Color kRed = Color::FromHex(0xff6b6b);
constexpr Color kGreen = Color::FromHex(0x7ee081);
constexpr Color kBlue = Color::FromHex(0x6aa8ff);
constexpr Color kTrack = Color::FromHex(0x5a4a9a);

// Keeps the board at its design size, scaled to fill its share of the window at any shape.
class BoardFit : public Component {
public:
    Rect area;  // fraction of the window, from its top-left corner

    void LateUpdate() override {
        auto* rt = GetComponent<RectTransform>();
        // The area counts down from the top while anchors count up from the bottom, so y is
        // flipped: for area (0.5, 0, 0.5, 0.5) the anchor is x = 0.75 and y = 1 - 0.25 = 0.75.
        // Equal minimum and maximum anchors pin the board to one point, which makes the size delta
        // its actual size.
        const Vector2 anchor{area.x + area.width * 0.5f, 1.0f - (area.y + area.height * 0.5f)};
        rt->SetAnchors(anchor, anchor);
        rt->SetSizeDelta(kBoard);
        rt->SetAnchoredPosition({});
        const Vector2 room = Vector2::Scale(rt->ParentRect().size(), area.size());
        // In a 1920 by 1080 parent, a quarter offers 960 by 540, with ratios of 1.0 and 0.5. The
        // board takes 0.5 and stays whole. Only the scale changes, so positions inside the cards
        // stay in design units.
        const float scale = std::min(room.x / kBoard.x, room.y / kBoard.y);
        transform().SetLocalScale({scale, scale});
    }
};

Text& Label(GameObject& parent, const std::string& text, Vector2 size, Vector2 at, float fontSize = 22.0f,
            Color color = kCream) {
    Text& t = UiFactory::CreateText("Label", parent, size, text, fontSize);
    t.SetColor(color);
    t.rectTransform().SetAnchoredPosition(at);
    return t;
}

Image& Dot(GameObject& parent, Vector2 at, float size, Color color) {
    // A corner radius of half the size rounds the square panel into a circle.
    Image& dot = UiFactory::CreatePanel("Dot", parent, {size, size}, color, size * 0.5f);
    dot.rectTransform().SetAnchoredPosition(at);
    // Dots are decoration, so they must not catch pointer hits meant for the widgets around them.
    dot.raycastTarget = false;
    return dot;
}

// A titled card in the board's grid; returns the area below the title, origin at its centre.
GameObject& Card(GameObject& grid, const std::string& title) {
    Image& card = UiFactory::CreatePanel(title, grid, kCell, kPanel, 18.0f);
    Text& heading = Label(card.gameObject(), title, {kCell.x - 16.0f, 36.0f}, {0.0f, kCell.y * 0.5f - 24.0f},
                          22.0f, kGold);
    heading.effect = TextEffect::Shadow;
    heading.effectSize = 2.0f;
    // The body is 228 by 192. Moved down by 24 it runs from -120 to 72 within the card, clear of
    // the heading, whose box starts at 78. Widgets therefore have y from -96 to 96 to use.
    RectTransform& body = UiFactory::CreateRect("Body", card.gameObject(), {kCell.x, kCell.y - 48.0f});
    body.SetAnchoredPosition({0.0f, -24.0f});
    return body.gameObject();
}

void Buttons(GameObject& grid) {
    GameObject& body = Card(grid, "Buttons");
    Button& play = UiFactory::CreateButton("PlayButton", body, {180, 60}, "Play", kGold);
    play.GetComponent<RectTransform>()->SetAnchoredPosition({0, 50});
    Button& shop = UiFactory::CreateButton("ShopButton", body, {180, 60}, "商店", kCyan);
    shop.GetComponent<RectTransform>()->SetAnchoredPosition({0, -20});
    // A punch springs out and settles back at the scale it started from, so the plain restarting
    // loop shows no jump.
    tween::PunchScale(shop.transform(), {0.15f, 0.15f}, 0.6f, 6).SetLoops(-1).SetDelay(0.3f).Goto(0.55f);
    Button& locked = UiFactory::CreateButton("LockedButton", body, {180, 44}, "Locked", kCream);
    locked.GetComponent<RectTransform>()->SetAnchoredPosition({0, -78});
    locked.interactable = false;
}

void Toggles(GameObject& grid) {
    GameObject& body = Card(grid, "Toggles");
    auto* group = body.AddComponent<ToggleGroup>();
    const char* names[] = {"Music", "Sound", "Shake"};
    for (int i = 0; i < 3; ++i) {
        Toggle& t = UiFactory::CreateToggle(names[i], body, {190, 44}, names[i], i == 0);
        t.GetComponent<RectTransform>()->SetAnchoredPosition({0, 60.0f - 60.0f * static_cast<float>(i)});
        // Music and Sound share the group, while Shake is left out and switches independently of
        // them.
        if (i < 2) t.group = group;
    }
}

void Sliders(GameObject& grid) {
    GameObject& body = Card(grid, "Slider");
    Slider& slider = UiFactory::CreateSlider("Volume", body, {180, 16}, 0.6f);
    slider.GetComponent<RectTransform>()->SetAnchoredPosition({0, 40});
    // Written by hand to match the slider's initial 0.6, since the listener below is only for
    // later changes. Change the two together.
    Text& value = Label(body, "60 %", {180, 40}, {0, -10}, 28.0f);
    // The lambdas here and in the tween refer to the widgets themselves, not to this function's
    // locals, so the label and the slider must live as long as the listener and the tween do.
    // Rounding gives whole percents: 0.154 is shown as 15 %.
    slider.onValueChanged.AddListener(
        [&value](float v) { value.text = std::to_string(std::lround(v * 100)) + " %"; });
    // The slider glides by itself, so its fill and handle are seen moving.
    tween::To([&slider] { return slider.value(); }, [&slider](float v) { slider.SetValue(v); }, 0.15f, 1.6f,
              &slider)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo)
        .Goto(0.5f);
    Slider& still = UiFactory::CreateSlider("Brightness", body, {180, 16}, 0.3f);
    still.GetComponent<RectTransform>()->SetAnchoredPosition({0, -60});
}

void Inputs(GameObject& grid) {
    GameObject& body = Card(grid, "Input field");
    InputField& empty = UiFactory::CreateInputField("NameInput", body, {196, 52}, "Your name");
    empty.GetComponent<RectTransform>()->SetAnchoredPosition({0, 40});
    InputField& filled = UiFactory::CreateInputField("TeamInput", body, {196, 52}, "Team");
    filled.GetComponent<RectTransform>()->SetAnchoredPosition({0, -30});
    // Mixes Latin and Chinese characters, so one field shows both scripts, while the field above
    // shows its placeholder.
    filled.SetText("Tikkel 夜班");
}

void Scrolling(GameObject& grid) {
    GameObject& body = Card(grid, "Scroll + mask");
    ScrollRect& scroll = UiFactory::CreateScrollView("ScrollView", body, {196, 170}, {196, 420});
    scroll.horizontal = false;
    RectTransform& content = *scroll.content;
    auto* layout = content.gameObject().AddComponent<GridLayoutGroup>();
    // Three columns fill the content width exactly: 6 + 3 * 56 + 2 * 8 + 6 = 196. The eighteen
    // tiles then make six rows, 388 high, which fits the 420 of content but not the 170 of view,
    // so there is something to scroll. Larger tiles or gaps would no longer fit three to a row.
    layout->cellSize = {56, 56};
    layout->spacing = {8, 8};
    layout->padding = {6, 6, 6, 6};
    const Color colors[] = {kGold, kCyan, kRed, kGreen, kBlue, kCream};
    for (int i = 0; i < 18; ++i) {
        Image& tile = UiFactory::CreatePanel("Tile", content.gameObject(), {56, 56}, colors[i % 6], 10.0f);
        Label(tile.gameObject(), std::to_string(i + 1), {56, 56}, {}, 24.0f, Color::FromHex(0x1a1230));
    }
    // Scrolled part-way, so the mask is seen cutting tiles.
    content.SetAnchoredPosition({0, 70});
}

void Fills(GameObject& grid) {
    GameObject& body = Card(grid, "Fill amount");
    // Each track in this card is created before its fill, with the same size and position, so the
    // track colour shows where the fill has drained.
    Image& backing = UiFactory::CreatePanel("CooldownBack", body, {96, 96}, kTrack, 48.0f);
    backing.rectTransform().SetAnchoredPosition({-52, 30});
    Image& radial = UiFactory::CreatePanel("Cooldown", body, {96, 96}, kGold);
    radial.sprite = "art/dev/coin.svg";
    // White leaves the coin sprite's own colours untinted, replacing the gold the panel was
    // created with.
    radial.SetColor(Color::White());
    radial.type = Image::Type::Filled;
    radial.fillMethod = FillMethod::Radial360;
    radial.fillOrigin = static_cast<int>(RadialOrigin::Top);
    radial.rectTransform().SetAnchoredPosition({-52, 30});
    // Without a yoyo the loop jumps back to its starting fill after 2 s, like a cooldown starting
    // again. The bar below runs back the way it came.
    tween::Fill(radial, 0.0f, 2.0f).SetEase(Ease::Linear).SetLoops(-1).Goto(0.7f);

    Image& barBack = UiFactory::CreatePanel("BarBack", body, {84, 22}, kTrack, 6.0f);
    barBack.rectTransform().SetAnchoredPosition({58, 50});
    Image& bar = UiFactory::CreatePanel("Bar", body, {84, 22}, kGreen);
    bar.type = Image::Type::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.rectTransform().SetAnchoredPosition({58, 50});
    tween::Fill(bar, 0.1f, 1.5f).SetLoops(-1, LoopType::Yoyo).Goto(0.6f);

    Image& columnBack = UiFactory::CreatePanel("ColumnBack", body, {26, 80}, kTrack, 6.0f);
    columnBack.rectTransform().SetAnchoredPosition({58, -10});
    Image& column = UiFactory::CreatePanel("Column", body, {26, 80}, kCyan);
    column.type = Image::Type::Filled;
    column.fillMethod = FillMethod::Vertical;
    column.SetFillAmount(0.65f);
    column.rectTransform().SetAnchoredPosition({58, -10});
    Label(body, "radial · horizontal · vertical", {210, 30}, {0, -76}, 16.0f);
}

void Texts(GameObject& grid) {
    GameObject& body = Card(grid, "Text");
    Label(body, "Night shift 00:45", {210, 34}, {0, 66}, 24.0f);
    Text& warning = Label(body, "时间到！", {210, 44}, {0, 24}, 36.0f, kRed);
    warning.effect = TextEffect::Outline;
    warning.effectSize = 3.0f;
    warning.effectColor = Color::FromHex(0x1a1230);
    // The time-up pulse: bigger and red, and back, twice.
    tween::Scale(warning.transform(), 1.2f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .Goto(0.3f);
    Text& shadow = Label(body, "触摸：\n3/9", {210, 60}, {0, -28}, 24.0f, kCyan);
    shadow.effect = TextEffect::Shadow;
    Text& fitted = Label(body, "A long line shrinks to fit its box", {200, 28}, {0, -78}, 30.0f);
    // The size may drop from 30 to as little as 10. Wrapping is off so that the line has to shrink
    // to the 200 units of width instead of breaking into a second line.
    fitted.autoSize = true;
    fitted.wrap = false;
    fitted.minFontSize = 10.0f;
}

void Groups(GameObject& grid) {
    GameObject& body = Card(grid, "Canvas group");
    for (int i = 0; i < 2; ++i) {
        Image& panel =
            UiFactory::CreatePanel(i == 0 ? "Solid" : "Faded", body, {90, 140}, kPanelLight, 14.0f);
        panel.rectTransform().SetAnchoredPosition({i == 0 ? -52.0f : 52.0f, 0.0f});
        Dot(panel.gameObject(), {0, 30}, 40, kGold);
        Label(panel.gameObject(), i == 0 ? "1.0" : "fade", {80, 30}, {0, -30});
        if (i == 1) {
            // The group's alpha applies to the panel together with its dot and label, so a single
            // tween fades the three of them. The first panel gets no group and stays solid for
            // comparison.
            auto* group = panel.gameObject().AddComponent<CanvasGroup>();
            tween::Fade(*group, 0.15f, 1.2f).SetLoops(-1, LoopType::Yoyo).Goto(1.0f);
        }
    }
}

// Built from a layout file, as menus and popups are.
void Layouts(GameObject& grid) {
    GameObject& body = Card(grid, "Layout (JSON)");
    // A layout that does not load leaves the card with only its title, and a button that is not
    // found is passed over. A button that is found must have a "Label" child with a Text on it.
    if (GameObject* card = UiLayoutLoader::Load("ui/dev/LayoutCard.json", body))
        for (const char* name : {"DailyButton", "SpinButton", "SkinsButton"})
            if (GameObject* button = UiFactory::FindChild(*card, name))
                UiFactory::FindChild(*button, "Label")->GetComponent<Text>()->SetColor(kCream);
}

// A card whose subject moves: a faint track shows where it goes.
void Moves(GameObject& grid) {
    GameObject& body = Card(grid, "Move (anchored)");
    // Nine dots from -80 to 80 in steps of 20 match the two ends of the tween. They are created
    // before the mover so that it passes over them.
    for (int i = 0; i <= 8; ++i) Dot(body, {-80.0f + 20.0f * static_cast<float>(i), 0.0f}, 6, kTrack);
    Image& mover = Dot(body, {-80, 0}, 40, kGold);
    tween::AnchorPosX(mover.rectTransform(), 80, 1.2f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(-1, LoopType::Yoyo)
        .Goto(0.5f);
    Label(body, "in-out quad, yoyo", {210, 30}, {0, -70}, 16.0f);
}

void Scales(GameObject& grid) {
    GameObject& body = Card(grid, "Scale");
    Image& a = UiFactory::CreatePanel("Pulse", body, {70, 70}, kCyan, 16.0f);
    a.rectTransform().SetAnchoredPosition({-50, 10});
    tween::Scale(a.transform(), 1.5f, 0.4f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Yoyo).Goto(0.25f);
    Image& b = UiFactory::CreatePanel("Pop", body, {70, 70}, kGold, 16.0f);
    b.rectTransform().SetAnchoredPosition({50, 10});
    // Has to be set before the tween is made, because the tween runs from the current scale. Each
    // loop starts again at 0.2, and the out-back ease goes a little past 1 before it settles.
    b.transform().SetLocalScale({0.2f, 0.2f});
    tween::Scale(b.transform(), 1.0f, 0.8f).SetEase(Ease::OutBack).SetLoops(-1).Goto(0.3f);
    Label(body, "yoyo · out-back", {210, 30}, {0, -70}, 16.0f);
}

void Rotates(GameObject& grid) {
    GameObject& body = Card(grid, "Rotate");
    Image& wheel = UiFactory::CreatePanel("Wheel", body, {110, 110}, kPanelLight, 20.0f);
    wheel.rectTransform().SetAnchoredPosition({0, 10});
    // The dot sits off-centre because the square panel looks the same after every quarter turn;
    // without it the steps could not be told apart.
    Dot(wheel.gameObject(), {0, 40}, 22, kRed);
    // Relative and incremental together make each loop turn 90 degrees on from where the last one
    // stopped: -90, -180, -270. Goto comes after SetLoops because 1.5 s lies beyond a single 0.6 s
    // step. It lands halfway through the third step, where out-cubic gives 0.875, so the wheel
    // starts at about -258.75 degrees.
    tween::LocalRotate(wheel.transform(), -90.0f, 0.6f)
        .SetRelative()
        .SetEase(Ease::OutCubic)
        .SetLoops(-1, LoopType::Incremental)
        .Goto(1.5f);
    Label(body, "incremental steps", {210, 30}, {0, -70}, 16.0f);
}

void Tints(GameObject& grid) {
    GameObject& body = Card(grid, "Colour + fade");
    Image& lamp = UiFactory::CreatePanel("Lamp", body, {80, 80}, kGold, 40.0f);
    lamp.rectTransform().SetAnchoredPosition({-50, 10});
    tween::Tint(lamp, kRed, 0.9f).SetLoops(-1, LoopType::Yoyo).Goto(0.45f);
    Image& ghost = UiFactory::CreatePanel("Ghost", body, {80, 80}, kCream, 20.0f);
    ghost.rectTransform().SetAnchoredPosition({50, 10});
    tween::Fade(ghost, 0.1f, 0.8f).SetLoops(-1, LoopType::Yoyo).Goto(0.5f);
    Label(body, "tint · alpha", {210, 30}, {0, -70}, 16.0f);
}

void Shakes(GameObject& grid) {
    GameObject& body = Card(grid, "Shake + punch");
    Image& content = UiFactory::CreatePanel("content", body, {80, 80}, kRed, 14.0f);
    content.rectTransform().SetAnchoredPosition({-50, 10});
    // Parented to the body and not to the shaking panel, so it stays still while the panel moves
    // round it.
    Dot(body, {-50, 10}, 8, kCream);  // where it rests
    // Shake and punch both work around the anchored position the panel has when the tween starts,
    // so the panels are placed first.
    tween::ShakeAnchorPos(content.rectTransform(), 2.0f, {24, 24}, 10, 0.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1)
        .Goto(0.35f);
    Image& kick = UiFactory::CreatePanel("Kick", body, {60, 60}, kGreen, 14.0f);
    kick.rectTransform().SetAnchoredPosition({50, 10});
    tween::PunchAnchorPos(kick.rectTransform(), {0, 40}, 1.0f, 5).SetLoops(-1).Goto(0.12f);
    Label(body, "shake · punch", {210, 30}, {0, -70}, 16.0f);
}

void Jumps(GameObject& grid) {
    GameObject& body = Card(grid, "Jump");
    const Vector2 from{-80, -40}, to{80, -40};
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // The track covers two jumps, so hop is the fraction of the current one. The height 4 * 70
        // * hop * (1 - hop) is a parabola that peaks at 70: dot 4 has t = 0.25 and hop = 0.5,
        // which puts it at (-40, 30). The 70 and the two jumps must match the tween below, or the
        // leaf leaves its track.
        const float hop = t * 2.0f - std::floor(t * 2.0f);
        Dot(body, Vector2::Lerp(from, to, t) + Vector2{0, i == 16 ? 0.0f : 4.0f * 70.0f * hop * (1.0f - hop)},
            6, kTrack);
    }
    Image& leaf = Dot(body, from, 34, kGreen);
    tween::JumpAnchorPos(leaf.rectTransform(), to, 70, 2, 1.6f).SetEase(Ease::Linear).SetLoops(-1).Goto(0.5f);
}

void Paths(GameObject& grid) {
    GameObject& body = Card(grid, "Path + sequence");
    const std::vector<Vector2> points{{-20, 60}, {70, 10}, {-80, -60}};
    const Vector2 start{-80, 40};
    std::vector<Vector2> all{start};
    all.insert(all.end(), points.begin(), points.end());
    // Four points make three spans of eight dots each. A span leaves out its end, which the next
    // span draws as its start, so the final point gets no dot.
    for (size_t s = 0; s + 1 < all.size(); ++s)
        for (int i = 0; i < 8; ++i) {
            // The curve needs a neighbour on both sides of a span. Clamping repeats the end
            // points: the first span asks for index -1 and gets 0, and the last asks for index 4
            // and gets 3.
            const auto at = [&](int k) {
                return all[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(all.size()) - 1))];
            };
            const int k = static_cast<int>(s);
            Dot(body,
                PathTween::CatmullRom(at(k - 1), at(k), at(k + 1), at(k + 2), static_cast<float>(i) / 8.0f),
                6, kTrack);
        }
    Image& coin = UiFactory::CreatePanel("Coin", body, {36, 36}, Color::White());
    coin.sprite = "art/dev/coin.svg";
    coin.rectTransform().SetAnchoredPosition(start);
    // The fly-in: along the curve, then a pop and a fade, then back to the start.
    Sequence s = tween::MakeSequence();
    // The path takes 1.2 s, the joined scale and fade run together for 0.25 s, and the pause adds
    // 0.2 s, so the callback comes at 1.65 s.
    s.Append(tween::LocalPath(
                 coin.transform(),
                 [&] {
                     // The path runs in local positions but the points are anchored ones, so each
                     // becomes an offset from the start added to the coin's local position; the
                     // first point is offset by (60, 20). The lambda is called on the spot, so the
                     // coin must already stand at the start.
                     std::vector<Vector2> local;
                     for (Vector2 p : points) local.push_back(coin.transform().localPosition() + (p - start));
                     return local;
                 }(),
                 1.2f)
                 .SetEase(Ease::InOutQuad))
        .Append(tween::Scale(coin.transform(), 1.6f, 0.25f))
        .Join(tween::Fade(coin, 0.0f, 0.25f))
        .AppendInterval(0.2f)
        .AppendCallback([&coin, start] {
            // Resets the three things the sequence changes, so the next loop begins with the coin
            // at the start, at normal size and visible. The start point is captured by value
            // because it is a local that is gone by then.
            coin.rectTransform().SetAnchoredPosition(start);
            coin.transform().SetLocalScale(Vector2::One());
            coin.SetAlpha(1.0f);
        });
    s.SetTarget(&coin.transform(), &coin.gameObject()).SetLoops(-1).Goto(0.7f);
}

}  // namespace

void BuildGalleryUi(const GalleryRegion& region) {
    Canvas& canvas = UiFactory::CreateCanvas("GalleryCanvas");
    RectTransform& board = UiFactory::CreateRect(region.title, canvas.gameObject(), kBoard);
    board.gameObject().AddComponent<BoardFit>()->area = region.area;
    Text& title = Label(board.gameObject(), region.title, {kBoard.x, 56}, {0, kBoard.y * 0.5f - 30}, 34.0f);
    title.effect = TextEffect::Outline;
    // Moved down by 35, the grid runs from -540 to 470, just below the title box, whose lower edge
    // is at 482.
    RectTransform& grid = UiFactory::CreateRect("Cards", board.gameObject(), {kBoard.x, kBoard.y - 70});
    grid.SetAnchoredPosition({0, -35});
    auto* layout = grid.gameObject().AddComponent<GridLayoutGroup>();
    // Four columns take 4 * 228 + 3 * 8 = 936 of the 960 units, and four rows take 984 of the
    // 1010. The sixteen cards fill this exactly, so a seventeenth would start a fifth row and
    // overflow the grid.
    layout->cellSize = kCell;
    layout->spacing = {8, 8};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    layout->childAlignment = ChildAlignment::MiddleCenter;
    // The list order is the order of the cards in the grid. The builders need the same signature,
    // because the loop deduces one function pointer type for the whole list.
    for (auto build : {Buttons, Toggles, Sliders, Inputs, Scrolling, Fills, Texts, Groups, Layouts, Moves,
                       Scales, Rotates, Tints, Shakes, Jumps, Paths})
        build(grid.gameObject());
    // Runs after the last builder, so the grid has its full set of cards when it assigns their
    // places.
    canvas.UpdateLayout();
}

}  // namespace tikkel
