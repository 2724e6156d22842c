/*
 * Builds a grid of avatars from the built-in pictures and, where there is one, the player's social
 * profile picture. AddCell keeps the avatars list and the grid's children in step, so one index
 * stands for a picture, its cell and the choice. A missing profile picture is requested by Start,
 * and its cell is appended when the answer has been decoded and saved.
 */
#include "engine/io/Settings.h"
#include "engine/io/http/Http.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/Button.h"
#include "game/core/saves/SavedPictures.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/avatars/AvatarView.h"
#include "game/menu/avatars/Avatars.h"
#include "game/menu/popups/PopupBase.h"
#include "game/online/client/Account.h"
#include "platform/SocialLogin.h"

namespace korvel {
namespace {

struct SocialSettings {
    void Fields(FieldVisitor& field) { field("graphHost", graphHost); }

    /// Where profile pictures are. Without one, the social login itself is asked.
    std::string graphHost;
};

}  // namespace

/// The avatar chooser.
class CanvasUIAvatar : public PopupBase {
public:
    void Fields(FieldVisitor& field) override {
        PopupBase::Fields(field);
        field("grid", grid);
        field("imgPrefab", imgPrefab);
        field("goSelect", goSelect);
    }

    void Operations(OperationVisitor& operation) override {
        operation("OnClickClose", [this] { OnClickClose(); });
    }

private:
    void Start() override {
        // The built-in pictures come first, so their indexes do not depend on whether a profile
        // picture exists.
        for (int i = 0; i < Avatars::builtInCount; ++i) AddCell(Avatars::Of(i));
        if (const Picture profile = Avatars::Profile()) {
            // A picture saved earlier is used as it is, without asking for it again.
            AddCell(profile);
        } else if (Avatars::IsSocialLogin()) {
            LoadAvatarFb();
        }
        const int stored = Avatars::IndexAvatar();
        // An index without a cell falls back to the first one: with eight cells, 0 to 7 are kept,
        // while 8 and -1 become 0.
        OnClickBtn(stored >= 0 && stored < std::ssize(avatars) ? stored : 0);
    }

    void AddCell(const Picture& picture) {
        // Taken before the push, so it is the index of the new entry. The node's name counts from
        // one: index 0 becomes "Avatar1".
        const int index = static_cast<int>(avatars.size());
        avatars.push_back(picture);
        Node& cell = Scene::Instantiate(imgPrefab, grid.get());
        cell.name = "Avatar" + std::to_string(index + 1);
        cell.Get<AvatarView>()->Show(picture);
        cell.Get<Button>()->clicked.Connect(*this, [this, index] { OnClickBtn(index); });
    }

    void OnClickBtn(int index) {
        AvatarView::Choose(index, avatars.at(index));
        // Takes the child number for the avatar index, so the grid must hold nothing ahead of the
        // cells.
        goSelect->SetParent(&grid->Child(index));
    }

    void LoadAvatarFb() {
        const std::string host = ReadSettings<SocialSettings>().graphHost;
        if (host.empty()) {
            const auto keep = [this](const std::string& bytes) { KeepProfile(bytes); };
            return SocialLogin::Current().FetchPicture(Account::User_Id_FB(), 100, {*this, keep});
        }
        // The id is encoded so that no character in it can alter the path or the query.
        const std::string address =
            host + "/" + PercentEncode(Account::User_Id_FB()) + "/picture?width=100&height=100";
        Log::Info("{}", address);
        Http::Get(address, *this, [this](const HttpAnswer& answer) {
            if (answer.IsSuccess()) KeepProfile(answer.body);
        });
    }

    void KeepProfile(const std::string& bytes) {
        const auto bitmap = Bitmap::Decode(bytes);
        // Bytes that do not decode, or a file that cannot be written, add no cell. The picture is
        // then fetched through Avatars::Profile, the same way Start gets it.
        if (!bitmap || !MyUtils::SaveTextureToFile(*bitmap, Avatars::profileFile)) return;
        if (const Picture profile = Avatars::Profile()) AddCell(profile);
    }

    void OnClickClose() {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    }

    Ref<Node> grid;
    Template imgPrefab;
    Ref<Node> goSelect;
    std::vector<Picture> avatars;
};

REGISTER_COMPONENT(CanvasUIAvatar);

}  // namespace korvel
