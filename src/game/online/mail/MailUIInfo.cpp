/*
 * Fills one mailbox row from a mail. Show may run again on the same row for another mail, so it
 * sets each part anew.
 */
#include "game/online/mail/MailUIInfo.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/online/client/ServerText.h"
#include "game/online/mail/MailDataInfos.h"

namespace korvel {

void MailUIInfo::Fields(FieldVisitor& field) {
    field("imgGift", imgGift);
    field("imgBg", imgBg);
    field("txtTitle", txtTitle);
    field("txtDateTime", txtDateTime);
    field("btn", btn);
    field("select", select);
    field("iconGiftMail", iconGiftMail);
    field("iconBgMail", iconBgMail);
}

void MailUIInfo::Show(const MailDataInfo& mail, bool selected, Action onClick) {
    const size_t read = mail.isOpen ? 1 : 0;
    // A mail with content takes picture 0 or 1, and one without takes 2 whether read or not. The
    // list therefore needs three pictures, or at throws.
    imgGift->image = iconGiftMail.at(mail.content.empty() ? 2 : read);
    imgBg->image = iconBgMail.at(read);
    txtTitle->SetText(ServerText(mail.title));
    txtDateTime->SetPlainText(mail.dateTime);
    select->SetActive(selected);
    // Without this, a reused row would also run the action of the mail it showed before.
    btn->clicked.Disconnect(*this);
    btn->clicked.Connect(*this, std::move(onClick));
}

REGISTER_COMPONENT(MailUIInfo);

}  // namespace korvel
