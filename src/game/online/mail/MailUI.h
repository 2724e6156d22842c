#pragma once

#include <optional>

#include "game/menu/popups/PopupBase.h"
#include "game/online/mail/MailDataInfos.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

class Button;
class GiftStrip;
class RecyclingList;
class Text;

/// The mailbox. Mail may arrive while it is open, so each change goes straight to the file.
class MailUI : public PopupBase {
public:
    void Fields(FieldVisitor& field) override;
    void Operations(OperationVisitor& operation) override;

private:
    void OnEnable() override;

    void WatchIntake();
    void CheckNotice();
    void LoadData();
    void SelectFirst();
    void Select(MailDataInfo mail);
    void ShowLetter(const MailDataInfo& mail);
    void OnClickClaim();
    void OnClickDelete();

    Ref<RecyclingList> listView;
    Ref<Button> btnClaim;
    Ref<Text> txtTitle;
    Ref<Text> txtContentMail;
    Ref<GiftStrip> gridItem;
    Ref<Node> goContent;
    Ref<Node> goEmpty;
    /// The badge on the map.
    Ref<Node> notice;

    /// Newest first.
    std::vector<MailDataInfo> listMails;
    std::optional<MailDataInfo> selected;
};

}  // namespace korvel
