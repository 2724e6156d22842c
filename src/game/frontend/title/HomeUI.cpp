/*
 * Brings in the title screen step by step and sends Play on to the story or the map. Start hides
 * the logo and locks Play, then sets two routines going side by side: Reveal shows the logo and
 * the buttons, and BecomePlayable starts the music and unlocks Play. LateUpdate decides anew each
 * time whether the screen needs to be drawn at all.
 */
#include "engine/animation/AnimatedFigure.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "game/core/services/EventDispatcher.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/Onboarding.h"

namespace korvel {
namespace {

constexpr float logoDelay = 0.5f;
constexpr float playDelay = 1;
constexpr float sideFadeSeconds = 0.5f;
constexpr float bottomSlideSeconds = 0.4f;
constexpr float bottomHeight = -220;

}  // namespace

/// The title screen. It stays active beneath the map, and starts the music in every Menu scene.
class HomeUI : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("btnPlay", btnPlay);
        field("ani", ani);
        field("aniStart", aniStart);
        field("logo", logo);
        field("effectLogo", effectLogo);
        field("buttonLeft", buttonLeft);
        field("btnBot", btnBot);
        field("story", story);
        field("view", view);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickPlay", [this] { OnClickPlay(); });
        operation("OnClickRate", [] { OpenStore(CanvasMenu::RateGame); });
        operation("OnClickMore", [] { OpenStore(CanvasMenu::MoreGame); });
        // Only reports the quest event; unlike OnClickRate it opens no store page.
        operation("SendEventRate",
                  [] { EventDispatcher::PostEvent(EventID::Quest, TypeQuest::RateGame); });
    }

private:
    void Start() override {
        // Returns to normal speed whatever scale was set before this scene.
        Time::SetScale(1);
        btnPlay->interactable = false;
        effectLogo->SetActive(false);
        logo->SetActive(false);
        ani->Play(0, aniStart, true);
        Run(Reveal());
        // Both delays count from here, not one after the other: the logo appears at 0.5 seconds
        // and Play unlocks at 1, half a second later.
        Run(BecomePlayable());
    }

    /// Spares the renderer a whole screen that nobody can see.
    void LateUpdate() override {
        // Switches view and not this component's own node, so that LateUpdate goes on running and
        // can bring the drawing back once the map and the story are closed.
        view->SetActive(!CanvasMenu::Ins->selectLevel->IsActive() && !story->IsActive());
    }

    Routine Reveal() {
        co_await Seconds(logoDelay);
        logo->SetActive(true);
        for (const Ref<Group>& button : buttonLeft) {
            button->node().SetActive(true);
            // Starts the fade from nothing, whatever alpha the scene gave the button.
            button->alpha = 0;
            Tween::Fade(*button, 1, sideFadeSeconds);
        }
        // The bar slides from wherever the scene placed it to this local height.
        Tween::LocalMoveY(*btnBot, bottomHeight, bottomSlideSeconds);
    }

    Routine BecomePlayable() {
        co_await Seconds(playDelay);
        effectLogo->SetActive(true);
        SoundManager::PlayMusic(TypeClip::musicMenu);
        // Until now taps on Play had no effect, so the player cannot leave before the title has
        // come in.
        btnPlay->interactable = true;
    }

    void OnClickPlay() {
        const bool isFirstPlay = CurrentOnboarding() == Onboarding::freshInstall;
        // On a fresh install the story opens and the map stays as it is. Otherwise the story is
        // switched off and the map is shown.
        story->SetActive(isFirstPlay);
        if (!isFirstPlay) CanvasMenu::Ins->selectLevel->SetActive(true);
    }

    // Takes the page to open as a plain function, so both store buttons share the click sound.
    static void OpenStore(void (*openPage)()) {
        SoundManager::PlayClip(TypeClip::click);
        openPage();
    }

    Ref<Button> btnPlay;
    Ref<AnimatedFigure> ani;
    std::string aniStart;
    Ref<Node> logo;
    Ref<Node> effectLogo;
    std::vector<Ref<Group>> buttonLeft;
    Ref<Node> btnBot;
    Ref<Node> story;
    /// All that it draws.
    Ref<Node> view;
};

REGISTER_COMPONENT(HomeUI);

}  // namespace korvel
