/*
 * Shows the mailbox and applies what the player does to it. Rows come from listMails and the open
 * letter from selected, both copies of what the file held when they were taken. Mark and Erase
 * therefore read the file again, find the mail by id and write the result back. Changes appear in
 * the rows once LoadData runs, and on the badge once CheckNotice does.
 */
#include "game/online/mail/MailUI.h"

#include <algorithm>

#include "engine/io/Json.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/toolbox/Buttons.h"
#include "game/core/toolbox/Texts.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/avatars/AvatarView.h"
#include "game/online/client/Account.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/client/ServerText.h"
#include "game/online/mail/MailUIInfo.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/GiftStrip.h"
#include "game/online/rewards/ResultPopup.h"

namespace korvel {
namespace {

MailDataInfos LoadNewestFirst() {
    MailDataInfos mailbox = MailDataInfos::Load();
    // Mark and Erase also write this order back, which Add allows because it searches for the
    // highest id.
    std::ranges::stable_sort(mailbox.mails, std::greater{}, &MailDataInfo::id);
    return mailbox;
}

/// True only if the flag was clear, and is now set in the file.
bool Mark(int id, bool MailDataInfo::*flag) {
    // Reading again here keeps mail that arrived after listMails was filled; saving the old copy
    // would drop it.
    MailDataInfos mailbox = LoadNewestFirst();
    const auto mail = std::ranges::find(mailbox.mails, id, &MailDataInfo::id);
    if (mail == mailbox.mails.end() || (*mail).*flag) return false;
    (*mail).*flag = true;
    // A failed save counts as no change, so a claim whose flag was not stored pays nothing.
    return mailbox.Save();
}

void Erase(int id) {
    MailDataInfos mailbox = LoadNewestFirst();
    const auto mail = std::ranges::find(mailbox.mails, id, &MailDataInfo::id);
    if (mail != mailbox.mails.end()) mailbox.mails.erase(mail);
    mailbox.Save();
}

std::optional<GiftCodeInfor> RewardOf(const MailDataInfo& mail) {
    return FromJson<GiftCodeInfor>(mail.content);
}

std::string BodyOf(const MailDataInfo& mail) {
    std::string body;
    // Places go in after translation, so a term's own text may hold "@" too: with rank 3, "Place
    // @" becomes "Place 3".
    for (const char letter : ServerText(mail.des))
        body += letter == '@' ? std::to_string(mail.rank) : std::string(1, letter);
    return body;
}

}  // namespace

void MailUI::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("listView", listView);
    field("btnClaim", btnClaim);
    field("txtTitle", txtTitle);
    field("txtContentMail", txtContentMail);
    field("gridItem", gridItem);
    field("goContent", goContent);
    field("goEmpty", goEmpty);
    field("notice", notice);
}

void MailUI::Operations(OperationVisitor& operation) {
    operation("WatchIntake", [this] { WatchIntake(); });
    operation("OnClickClaim", [this] { OnClickClaim(); });
    operation("OnClickDelete", [this] { OnClickDelete(); });
    operation("OnClose", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void MailUI::OnEnable() {
    PopupBase::OnEnable();
    LoadData();
    if (!selected) SelectFirst();
}

void MailUI::WatchIntake() {
    // The badge is updated even while the popup is hidden; the rows can wait, since OnEnable
    // reloads them.
    RewardIntake::Ins->mailArrived.Connect(*this, [this] {
        CheckNotice();
        if (!IsShown()) return;
        LoadData();
        if (!selected) SelectFirst();
    });
}

void MailUI::CheckNotice() {
    // An empty mailbox counts as all open, which turns the badge off.
    notice->SetActive(!std::ranges::all_of(MailDataInfos::Load().mails, &MailDataInfo::isOpen));
}

void MailUI::LoadData() {
    listMails = LoadNewestFirst().mails;
    listView->Fill<MailUIInfo>(listMails.size(), [this](MailUIInfo& row, int index) {
        const MailDataInfo& mail = listMails.at(index);
        row.Show(mail, selected && selected->id == mail.id,
                 [this, index] { Select(listMails.at(index)); });
    });
}

void MailUI::SelectFirst() {
    // Cleared first, so that an empty mailbox leaves nothing for claim or delete to act on.
    selected.reset();
    goContent->SetActive(!listMails.empty());
    goEmpty->SetActive(listMails.empty());
    listView->ScrollToItem(0);
    if (!listMails.empty()) Select(listMails.front());
}

// Takes a copy because the mail passed in sits in listMails, which LoadData replaces. The
// selection is set before that reload so the new rows highlight the right one.
void MailUI::Select(MailDataInfo mail) {
    ShowLetter(mail);
    if (Mark(mail.id, &MailDataInfo::isOpen)) CheckNotice();
    selected = std::move(mail);
    LoadData();
}

void MailUI::ShowLetter(const MailDataInfo& mail) {
    txtTitle->SetText(ServerText(Extension::RemoveDigits(mail.title)));
    txtContentMail->SetText(BodyOf(mail));
    const std::optional<GiftCodeInfor> reward = RewardOf(mail);
    gridItem->Show(reward ? GiftControl::GetGift(*reward) : GiftCells{});
    btnClaim->node().SetActive(reward.has_value());
    Extension::HideButton(*btnClaim, !mail.isClaim, 0.5f);
}

void MailUI::OnClickClaim() {
    const std::optional<GiftCodeInfor> reward = selected ? RewardOf(*selected) : std::nullopt;
    if (!reward) return;
    // The popup's callback holds its own id and reward, as the selection may change or the mailbox
    // may be gone by the time it runs. The gift is saved only when Mark newly sets isClaim, so a
    // second run pays nothing.
    CanvasMenu::Screen<ResultPopup>().Init(
        GiftControl::GetGift(*reward), [mailbox = Ref<MailUI>(this), id = selected->id, reward] {
            if (Mark(id, &MailDataInfo::isClaim)) GiftControl::SaveGift(*reward);
            if (mailbox && mailbox->IsLive()) mailbox->LoadData();
        });
    if (selected->rank > 0) {
        Account::rank.Set(selected->rank);
        AvatarView::RefreshAll();
    }
    Extension::HideButton(*btnClaim, false, 0.5f);
}

void MailUI::OnClickDelete() {
    if (selected) Erase(selected->id);
    LoadData();
    SelectFirst();
    CheckNotice();
}

REGISTER_COMPONENT(MailUI);

}  // namespace korvel
