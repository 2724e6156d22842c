/*
 * Draws a face between a back and a front frame. A view shows the player's own avatar until Show
 * gives it another, and Choose stores a new choice before RefreshAll redraws the live views of
 * that kind.
 */
#include "game/menu/avatars/AvatarView.h"

#include "engine/io/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/menu/avatars/Avatars.h"

namespace korvel {
namespace {

constexpr const char* rankKey = "Rank_Session";
constexpr int lastFramedRank = 3;

}  // namespace

void AvatarView::Fields(FieldVisitor& field) {
    field("imgHero", imgHero);
    field("imgFrameAvatar1", imgFrameAvatar1);
    field("imgFrameAvatar2", imgFrameAvatar2);
}

void AvatarView::Show(Picture picture, int rank) {
    // From here on OnEnable and RefreshAll pass this view by.
    isOwn = false;
    imgHero->image = std::move(picture);
    ShowFrame(rank);
}

void AvatarView::Choose(int index, const Picture& picture) {
    Avatars::SetIndexAvatar(index);
    *chosen = picture;
    RefreshAll();
}

void AvatarView::RefreshAll() {
    Scene::Root().ForEach([](Node& node) {
        AvatarView* view = node.Get<AvatarView>();
        // A view that is not live can be skipped, since OnEnable redraws it when it appears.
        if (view && view->isOwn && view->IsLive()) view->ShowOwn();
    });
}

void AvatarView::OnEnable() {
    if (isOwn) ShowOwn();
}

void AvatarView::ShowOwn() {
    // Index 10, one past the built-in pictures, means the profile picture. The copy in memory goes
    // first, because Avatars::Chosen gives a built-in face once the login has ended.
    const bool keepsProfile = *chosen && Avatars::IndexAvatar() == Avatars::builtInCount;
    imgHero->image = keepsProfile ? *chosen : Avatars::Chosen();
    if (Prefs::GetInt(rankKey) > lastFramedRank) Prefs::SetInt(rankKey, 0);
    ShowFrame(Prefs::GetInt(rankKey));
}

void AvatarView::ShowFrame(int rank) {
    // Rank 2 gives back2 and front2, while 0, 4 or -1 give back0 and front0.
    const std::string number = std::to_string(rank > 0 && rank <= lastFramedRank ? rank : 0);
    imgFrameAvatar1->image = Picture("menu/avatars/frames/back" + number);
    imgFrameAvatar2->image = Picture("menu/avatars/frames/front" + number);
}

REGISTER_COMPONENT(AvatarView);

}  // namespace korvel
