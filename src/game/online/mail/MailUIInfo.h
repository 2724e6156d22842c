#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace korvel {

class Button;
class Image;
class Text;
struct MailDataInfo;

/// One row of the mailbox.
class MailUIInfo : public Component {
public:
    void Fields(FieldVisitor& field) override;

    void Show(const MailDataInfo& mail, bool selected, Action onClick);

private:
    Ref<Image> imgGift;
    Ref<Image> imgBg;
    Ref<Text> txtTitle;
    Ref<Text> txtDateTime;
    Ref<Button> btn;
    Ref<Node> select;
    /// Unread with a reward, read with a reward, and without one.
    std::vector<Picture> iconGiftMail;
    /// Unread, then read.
    std::vector<Picture> iconBgMail;
};

}  // namespace korvel
