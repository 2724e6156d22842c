#pragma once

#include <string>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

class Image;
class Text;

/// The notice of a new arena rank. It holds the menu's back key for as long as it shows.
class UIRankUp : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Opens the notice.
    void Init(const Picture& icon, std::string rank);

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Image> ImgRank;
    Ref<Text> txtRank;
};

}  // namespace korvel
