#pragma once

#include <deque>
#include <map>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "game/core/publisher/AppStore.h"
#include "game/online/publisher/MoregameInfor.h"

namespace korvel {

class MoregameItemUi;

/// Deals the publisher's other games out to the tiles that advertise them, and keeps their icons.
class MoregameManager : public Component {
public:
    static inline Ref<MoregameManager> Instance;

    static std::string GetKey() { return "moregameInfor_android"; }

    void Fields(FieldVisitor& field) override;

    bool IsMoregameLoaded() const { return loaded; }
    /// No game comes up twice before all have been shown.
    void GetGame(MoregameItemUi& tile);
    void OnClick(const MoregameItemUi& tile) const;

private:
    /// An icon that comes with the game, and so is never downloaded.
    struct ShippedIcon {
        void Fields(FieldVisitor& field) {
            field("package", package);
            field("image", image);
        }

        std::string package;
        Picture image;
    };

    void OnCreate() override;
    void LoadMoregame();
    std::string GetPackage(const MoregameInfor& game) const;
    std::optional<MoregameInfor> Draw();
    void TryLoadGame(MoregameItemUi& tile);
    /// The first picture that was stored for a package stays. Empty for unreadable bytes.
    Picture KeepIcon(const std::string& package, std::string_view bytes);

    MoregameInfors AndroidMoregameInfors;
    std::vector<ShippedIcon> shippedIcons;

    AppStore store;
    bool loaded = false;
    MoregameInfor feature;
    std::vector<MoregameInfor> canUse;
    /// Oldest first.
    std::deque<MoregameInfor> used;
    std::map<std::string, Picture> MoregameLoaded;
};

}  // namespace korvel
