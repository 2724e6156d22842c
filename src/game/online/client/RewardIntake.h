#pragma once

#include "engine/scene/Component.h"
#include "game/online/protocol/Records.h"
#include "game/online/rewards/GiftCodeInfor.h"

namespace korvel {

struct TournamentResult {
    int rank = 0;
    /// Only to be shown: a mail pays it.
    GiftCodeInfor reward;
};

/// Turns the server's reward messages into mail, each exactly once however the network behaves.
class RewardIntake : public Component {
public:
    static inline Ref<RewardIntake> Ins;

    void Fields(FieldVisitor& field) override { field("dataServerMessage", dataServerMessage); }

    /// Fetches the new messages, after acknowledging any that an earlier run took in.
    void CheckRewardLeaderboard();

    /// Once it has arrived, every start of the menu in this run shows it.
    std::optional<TournamentResult> tournamentResult;
    /// The mailbox file has been written.
    Signal<> mailArrived;

private:
    void OnCreate() override;

    void FetchMessages();
    void CheckMail(const std::vector<ServerMessage>& messages);
    void Acknowledge(const std::vector<ServerMessage>& messages, Action onConfirmed);

    /// Messages as JSON, which stand in for an answer that carries no list.
    std::string dataServerMessage;
};

}  // namespace korvel
