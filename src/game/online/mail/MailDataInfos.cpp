/*
 * Reads and writes the whole mailbox under one data key and numbers new mail.
 */
#include "game/online/mail/MailDataInfos.h"

#include "game/core/Config.h"
#include "game/core/saves/SaveFiles.h"

namespace korvel {

MailDataInfos MailDataInfos::Load() {
    return MyUtils::LoadGameData<MailDataInfos>(Config::DATA_MAIL);
}

bool MailDataInfos::Save() const {
    return MyUtils::SaveData(Config::DATA_MAIL, *this);
}

void MailDataInfos::Add(MailDataInfo mail) {
    // Ids 7 and 3 give 8, whatever their order; an empty mailbox starts at 0.
    mail.id = mails.empty() ? 0 : std::ranges::max(mails, {}, &MailDataInfo::id).id + 1;
    mails.push_back(std::move(mail));
}

}  // namespace korvel
