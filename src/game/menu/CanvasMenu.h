#pragma once

#include <string>
#include <vector>

#include "engine/base/RunLocal.h"
#include "engine/scene/Scene.h"
#include "game/menu/store/Wallet.h"

namespace korvel {

class DialogBuyCoin;
class Text;
class Toast;

/// The hub of the Menu scene. See "The menu" in docs/interface.md.
class CanvasMenu : public Component {
public:
    static inline Ref<CanvasMenu> Ins;
    /// The menu has started before in this run, so it opens on the map rather than the title.
    static inline RunLocal<bool> isStartScene;

    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

    /// The scene's one `T`, hidden or not: `CanvasMenu::Screen<Shop>().Show()`.
    template <class T>
    static T& Screen() {
        return *Ref<T>(Scene::Find<T>());
    }

    /// Shows a toast, translated if it is a term. Outside the menu it does nothing.
    static void LogMessage(std::string_view content);
    static void HideMessage();
    /// Whether there is a network. If not, a toast says so.
    static bool RequireNetwork();

    /// Whether the balance covers a price in coins, gems or tickets. If not, the buy-more dialog
    /// opens.
    static bool CanAfford(Currency currency, int64_t price);
    /// The same, and takes the price: `if (!CanvasMenu::Pay(Currency::gem, 50)) return;`
    static bool Pay(Currency currency, int64_t price);
    /// See `PackShop`.
    static void ShowPacks(int subTab, bool playClick);

    /// Covers the menu with the loading overlay, and then leaves for the scene.
    static void LoadScene(std::string name);
    /// Takes the loading overlay away again.
    static void HideLoading() { Ins->loading->SetActive(false); }

    // These open the app store, on the page of the game and on that of its maker.
    static void RateGame();
    static void MoreGame();

    // The stack that the back key works through. A `PopupBase` keeps its own entry.
    void Push(Node& popup) { listPopup.emplace_back(popup); }
    /// Removes the top entry and hides its node.
    void Pop();
    void Forget(const Node& popup);
    bool HasPopup() const { return !listPopup.empty(); }

    /// Completes a rewarded video.
    void CallBackVideo(bool isCheck);

    Ref<Node> home;
    Ref<Node> selectLevel;
    Ref<Node> goIntro;
    Ref<DialogBuyCoin> dialogBuyCoin;

private:
    void OnCreate() override;
    void Start() override;

    void ReturnToMap();
    Routine LeaveFor(std::string scene);

    /// What hears the back key.
    Ref<Node> exit;
    Ref<Node> loading;
    Ref<Node> dialogVideo;
    Ref<Text> txtVer;
    Ref<Toast> successfull;
    std::vector<Ref<Node>> listPopup;
};

}  // namespace korvel
