#pragma once

#include "engine/base/RunLocal.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;

/// An avatar in its rank frame; its style is `styles/menu/avatar`. Unless it is told otherwise, it
/// shows the player's own and keeps up with the chooser.
class AvatarView : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Somebody else's. The ranks 1 to 3 have frames of their own.
    void Show(Picture picture, int rank = 0);

    /// Stores the player's choice, and shows its picture wherever their avatar is.
    static void Choose(int index, const Picture& picture);
    /// After the player's rank or login has changed.
    static void RefreshAll();

private:
    void OnEnable() override;

    void ShowOwn();
    void ShowFrame(int rank);

    /// What was chosen in this run, which may be a profile picture whose login has ended.
    static inline RunLocal<Picture> chosen;

    Ref<Image> imgHero;
    Ref<Image> imgFrameAvatar1;
    Ref<Image> imgFrameAvatar2;
    bool isOwn = true;
};

}  // namespace korvel
