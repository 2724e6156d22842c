#pragma once

#include "engine/base/Callback.h"
#include "engine/base/RunLocal.h"
#include "engine/io/http/Form.h"
#include "engine/scene/Component.h"
#include "game/online/client/SeasonClock.h"
#include "game/online/protocol/Records.h"
#include "game/online/protocol/ServerConfig.h"
#include "game/online/protocol/Status.h"

namespace korvel {

/// The hero that fights for the player in other people's arenas.
struct HeroCard {
    /// Counted from 0.
    int hero = 0;
    int skin = 0;
    int level = 0;
    int damage = 0;
    int hp = 0;
    int pet = 0;
};

/// The only client of the game's server. Every request returns at once and answers later. The
/// texts that callbacks get are terms, except where sign-up passes on the server's own words.
class ServerManager : public Component {
public:
    using Rows = std::vector<LeaderboardInfo>;
    using ArenaRows = std::vector<LeaderboardArenaInfo>;
    using OwnRow = std::optional<LeaderboardArenaInfo>;

    using OnStatus = Callback<int /*status*/, const std::string& /*text*/>;
    using OnOutcome = Callback<bool /*ok*/, const std::string& /*text*/>;
    using OnBoard = Callback<int /*status*/, const Rows&>;
    using OnArenaBoard = Callback<int /*status*/, const ArenaRows&, const OwnRow&>;
    using OnSeason = Callback<int /*season*/, const std::string& /*start*/,
                              const std::string& /*end*/, const std::string& /*now*/>;
    using OnWinners = Callback<int /*status*/, const std::vector<SeasonInfo>&>;

    /// How many seconds a board's answer is reused.
    static constexpr int MaxTimeLeaderBoardRequest = 30;

    static inline Ref<ServerManager> Instance;
    /// Set where the program is put together. With no domain, no request is ever answered.
    static inline RunLocal<ServerConfig> serverConfig;

    // Accounts. These always call back, and show the overlay meanwhile.
    void SendSignUp(const std::string& provider, const std::string& username,
                    const std::string& email, const std::string& pass, OnStatus onComplete,
                    const std::string& idSocial = {});
    /// Stores the account's name, id and key, but leaves `Account::IsLogin` to the caller.
    void SendLogin(const std::string& provider, const std::string& username,
                   const std::string& email, const std::string& pass, OnOutcome onComplete,
                   const std::string& idSocial = {});
    void SendChangePass(const std::string& pass, OnStatus onComplete);
    void SendForgotPass(const std::string& email, OnOutcome onComplete);
    void BackupData(const std::string& data, Callback<bool> onComplete);
    /// The text is the backup.
    void RestoreData(OnOutcome onComplete);

    // Boards. With no answer they give `Status::noAnswer` and what is cached; a refusal calls
    // nobody.
    void GetLeaderBoard(OnBoard onComplete, bool isLoading);
    void GetLeaderBoardArena(OnArenaBoard onComplete, bool isLoading);
    /// Pays for a fight that was left by closing the game, or else refreshes the arena's board.
    void GetLeaderBoardArena();
    /// Always calls back.
    void GetFindMatch(Callback<int, const OwnRow&> onComplete, bool isLoading);

    // The rest call back only on success.

    /// `eloMe` is a signed change. With no callback, the answer is cached and settles the fight.
    void SetEloArena(int eloMe, OnArenaBoard onComplete = {});
    void SetEloArena(int eloMe, int eloEnemy, const std::string& idEnemy,
                     OnArenaBoard onComplete = {});
    void SetEloArena(int eloMe, const HeroCard& card, OnArenaBoard onComplete = {});
    void SetLeaderBoard(int score, int hero, int skin, int level, int wave,
                        OnBoard onComplete = {});

    // These leave the clocks below alone.
    void GetLeaderboardTime(OnSeason onComplete);
    /// The arena's season.
    void CountTimeTournament(OnSeason onComplete);
    void GetTime(Callback<const std::string&> onComplete);

    void GetHallOfFame(OnWinners onComplete);
    void SetHallOfFame(const std::string& winnerId, int rate, OnWinners onComplete = {});

    // These two pass on a refusal as well.
    void GetReward(Callback<int, const std::optional<std::vector<ServerMessage>>&> onComplete);
    void SetReward(const std::string& listId, OnStatus onComplete);

    /// The term for a status. Looking up an expired login signs the player out.
    std::string GetErrorCode(int status, Status::Subject index = Status::Subject::None);

    SeasonClock tournament;
    SeasonClock arena;
    std::optional<Rows> leaderboardData;
    std::optional<ArenaRows> leaderboardArenaData;
    OwnRow userInfo;
    std::vector<SeasonInfo> seasoninfos;
    bool isMaintain = false;

    /// The overlay that makes the player wait should show, or go.
    Signal<bool> loading;
    Signal<> loggedIn;
    /// The tournament's season has become known.
    Signal<> seasonKnown;

private:
    /// What came back. Without an envelope the status is `Status::noAnswer`.
    template <class Data>
    struct Answer : Envelope<Data> {
        bool missing = false;
        bool unreadable = false;

        bool Arrived() const { return !missing && !unreadable; }
        bool IsOk() const { return this->status == Status::ok; }
    };

    struct Manner {
        /// What to set the overlay to until the answer, if the request uses it.
        std::optional<bool> overlay = {};
        bool looksUpStatus = true;
        /// Writes the raw answer to the developer log after this.
        const char* logAnswerAs = nullptr;
    };

    void OnCreate() override;
    void Start() override;

    template <class Data>
    void Post(const std::string& path, Form fields, Manner manner,
              std::function<void(const Answer<Data>&)> onAnswer);
    std::string FailureText(const Answer<DataResults>& answer,
                            Status::Subject subject = Status::Subject::None);
    void PostRating(Form fields, OnArenaBoard onComplete);
    OnArenaBoard CallbackLeaderboardArena();
    void CompleteTime(int season, const std::string& start, const std::string& end,
                      const std::string& now);

    // The game times until which the cached boards are reused.
    double boardFreshUntil = 0;
    double arenaBoardFreshUntil = 0;
};

}  // namespace korvel
