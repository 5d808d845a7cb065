/*
 * Builds the splash scene in code: the backdrop and logo, three hidden modal panels for consent,
 * lost network and the tracking question, and the manager that runs the sequence. ModalPanel and
 * CardButton give the panels their common look, and BuildSplashScene wires the resulting objects
 * into the popup components. The panels stay inactive until those components or SplashSceneManager
 * show them.
 */
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/ui/Palette.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SplashSceneManager.h"
#include "services/connectivity/ATTPopup.h"
#include "services/connectivity/GDPRPopup.h"
#include "services/connectivity/NetworkManager.h"

namespace tikkel {
namespace {

// Panel is the full-screen object to show or hide; card is the parent for buttons, so they move
// and hide with it.
struct Modal {
    GameObject* panel;
    GameObject* card;
};

// A full-screen dimmed panel, hidden, with a rounded card in the middle.
Modal ModalPanel(const char* name, GameObject& parent, Vector2 cardSize, const char* title,
                 const char* body) {
    Image& dim = UiFactory::CreatePanel(name, parent, {}, Color::FromHex(0x100c26, 0.8f));
    dim.rectTransform().Stretch();
    Image& card = UiFactory::CreatePanel("Card", dim.gameObject(), cardSize, palette::kPanel, 36.0f);
    Text& heading =
        UiFactory::CreateText("Title", card.gameObject(), {cardSize.x - 80.0f, 110.0f}, title, 64.0f);
    // Placed from the card's height, 90 units below its top edge: a 640-high card puts the title
    // at y = 230, a 600-high one at 210.
    heading.rectTransform().SetAnchoredPosition({0.0f, cardSize.y * 0.5f - 90.0f});
    heading.SetColor(palette::kLampWarm);
    heading.effect = TextEffect::Outline;
    Text& text = UiFactory::CreateText("Body", card.gameObject(), {cardSize.x - 120.0f, 200.0f}, body, 40.0f);
    text.rectTransform().SetAnchoredPosition({0.0f, 10.0f});
    text.SetColor(palette::kCream);
    // Hiding the dimmed root hides the card and both texts with it, so callers switch this one
    // object.
    dim.gameObject().SetActive(false);
    return {&dim.gameObject(), &card.gameObject()};
}

// Both x and bottom are measured from the card's middle, not from an edge: -210 on a 640-high card
// puts the button 110 units above the card's lower edge.
Button& CardButton(const char* name, GameObject& card, const char* label, Color color, float x,
                   float bottom) {
    Button& button = UiFactory::CreateButton(name, card, {380.0f, 120.0f}, label, color);
    button.GetComponent<RectTransform>()->SetAnchoredPosition({x, bottom});
    if (Image* face = button.GetComponent<Image>()) face->cornerRadius = 30.0f;
    return button;
}

}  // namespace

void BuildSplashScene() {
    Canvas& canvas = UiFactory::CreateCanvas("SplashCanvas");
    GameObject& root = canvas.gameObject();
    UiFactory::CreatePanel("Backdrop", root, {}, palette::kNight).rectTransform().Stretch();

    // Picture and game name share this parent, so SplashSceneManager hides both by switching off
    // the one object.
    RectTransform& logo = UiFactory::CreateRect("logo", root, {1200.0f, 760.0f});
    Image& art = UiFactory::CreatePanel("LogoArt", logo.gameObject(), {760.0f, 520.0f}, Color::White());
    art.sprite = "art/splash/logo.svg";
    // The picture keeps its proportions inside the 760 by 520 box instead of stretching to fill
    // it.
    art.preserveAspect = true;
    art.rectTransform().SetAnchoredPosition({0.0f, 100.0f});
    Text& name =
        UiFactory::CreateText("GameName", logo.gameObject(), {1200.0f, 180.0f}, "Tikkel Nights", 150.0f);
    name.rectTransform().SetAnchoredPosition({0.0f, -250.0f});
    name.SetColor(palette::kLampWarm);
    name.effect = TextEffect::Outline;
    name.effectSize = 6.0f;

    const Modal consentPanel = ModalPanel("gdpr", root, {1160.0f, 640.0f}, "Before the night shift",
                                          "We would like to use your data to choose the ads you see. You can "
                                          "change your mind later in the settings.");
    // This component sits on the panel itself, so it is inactive along with it until
    // SplashSceneManager shows the panel.
    GDPRPopup* consent = consentPanel.panel->AddComponent<GDPRPopup>();
    // Buttons are 380 wide, so centres at 210 and -210 leave a gap of 40 units between the pair.
    consent->acceptButton =
        &CardButton("acceptButton", *consentPanel.card, "Accept", palette::kTikkelGreen, 210.0f, -210.0f);
    consent->declineButton =
        &CardButton("declineButton", *consentPanel.card, "No thanks", palette::kPanelLight, -210.0f, -210.0f);

    // The manager goes on a holder that stays active and only the child panel is hidden, so hiding
    // the panel does not switch off the component that has to show it again.
    GameObject* network = CreateGameObject("NetworkManager", &root);
    network->AddComponent<RectTransform>()->Stretch();
    const Modal offlinePanel = ModalPanel("panel", *network, {1000.0f, 600.0f}, "No connection",
                                          "Tikkel Nights needs the network to start. Check your connection "
                                          "and try again.");
    NetworkManager* offline = network->AddComponent<NetworkManager>();
    offline->panel = offlinePanel.panel;
    offline->retryButton =
        &CardButton("retryButton", *offlinePanel.card, "Retry", palette::kCoinGold, 0.0f, -200.0f);

    // Same arrangement as the network panel: an active holder with the component, and a hidden
    // child it controls.
    GameObject* att = CreateGameObject("ATTPopup", &root);
    att->AddComponent<RectTransform>()->Stretch();
    const Modal attPanel = ModalPanel("attPreObject", *att, {1000.0f, 600.0f}, "A quick question",
                                      "Next, your device asks whether apps may follow you. Your answer keeps "
                                      "the game free either way.");
    ATTPopup* attPopup = att->AddComponent<ATTPopup>();
    attPopup->attPreObject = attPanel.panel;
    // This button is wired here rather than through a field. The captured popup lives on the
    // card's ancestor, so button and popup belong to the same object tree.
    CardButton("NextButton", *attPanel.card, "Next", palette::kCoinGold, 0.0f, -200.0f)
        .onClick.AddListener([attPopup] { attPopup->NextClick(); });

    // Created outside the canvas, after the logo and consent panel it refers to.
    SplashSceneManager* splash = CreateGameObject("SplashSceneManager")->AddComponent<SplashSceneManager>();
    splash->logo = &logo.gameObject();
    splash->gdpr = consentPanel.panel;
}

}  // namespace tikkel
