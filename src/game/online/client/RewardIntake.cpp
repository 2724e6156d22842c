/*
 * Moves reward messages from the server into the saved mailbox and then acknowledges them. A list
 * of messages that were saved but not yet confirmed is kept in `DATA_REWARD_WATING`; it is written
 * after the mailbox, cleared on confirmation, and acknowledged again before the next fetch.
 */
#include "game/online/client/RewardIntake.h"

#include "engine/base/Environment.h"
#include "engine/io/Json.h"
#include "game/core/services/LongLived.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"
#include "game/online/mail/MailDataInfos.h"

namespace korvel {

REGISTER_COMPONENT(RewardIntake);

namespace {

struct ServerMessages {
    void Fields(FieldVisitor& field) { field("reward", reward); }

    std::vector<ServerMessage> reward;
};

}  // namespace

void RewardIntake::OnCreate() {
    BecomeLongLived(Ins, *this);
}

void RewardIntake::CheckRewardLeaderboard() {
    // Fetching first could bring the same messages again and add them twice. If this
    // acknowledgement is refused or gets no answer, nothing is fetched, and the next call tries
    // again.
    if (const auto pending = FromJson<ServerMessages>(Account::DATA_REWARD_WATING())) {
        Acknowledge(pending->reward, [this] { FetchMessages(); });
    } else {
        FetchMessages();
    }
}

void RewardIntake::FetchMessages() {
    ServerManager::Instance->GetReward({*this, [this](int status, const auto& messages) {
                                            if (status != Status::ok) return;
                                            if (messages) return CheckMail(*messages);
                                            if (const auto standIn =
                                                    FromJson<ServerMessages>(dataServerMessage))
                                                CheckMail(standIn->reward);
                                        }});
}

void RewardIntake::CheckMail(const std::vector<ServerMessage>& messages) {
    const std::string today = ServerTime{Environment::Current().LocalSeconds()}.MonthFirst();
    MailDataInfos mailbox = MailDataInfos::Load();
    for (const ServerMessage& message : messages) {
        // A tournament result is kept for showing and makes no mail. With several in one answer
        // the last one wins, and unreadable content gives an empty reward.
        if (message.title == ServerMessage::resultTitle) {
            tournamentResult = {message.rank,
                                FromJson<GiftCodeInfor>(message.content).value_or(GiftCodeInfor{})};
        } else {
            mailbox.Add({.rank = message.rank,
                         .title = message.title,
                         .des = message.description,
                         .content = message.content,
                         .dateTime = today});
        }
    }
    // What could not be saved is not acknowledged, so the server offers it again.
    if (!mailbox.Save()) return;
    // Stored between saving and acknowledging: any earlier, a failed save would leave lost mail to
    // be acknowledged; any later, a game closed in between would forget what it had taken in.
    if (!messages.empty()) Account::DATA_REWARD_WATING.Set(ToJson(ServerMessages{messages}));
    Acknowledge(messages, {});
    mailArrived.Emit();
}

void RewardIntake::Acknowledge(const std::vector<ServerMessage>& messages, Action onConfirmed) {
    std::string ids;
    // Every id is followed by a comma, the last one too: 4 and 9 become "4,9,".
    for (const ServerMessage& message : messages) ids += fmt::format("{},", message.id);
    ServerManager::Instance->SetReward(
        ids, {*this, [onConfirmed = std::move(onConfirmed)](int status, const std::string&) {
                  if (status != Status::ok) return;
                  Account::DATA_REWARD_WATING.Set("");
                  if (onConfirmed) onConfirmed();
              }});
}

}  // namespace korvel
