// The eighteen requests: what each one sends, and what it makes of the answer.

#include "engine/base/Time.h"
#include "engine/io/Json.h"
#include "engine/io/http/Http.h"
#include "game/online/client/Account.h"
#include "game/online/client/ServerManager.h"

namespace korvel {
namespace {

using std::to_string;

/// The player's id and key, and then the request's own fields.
Form Signed(Form fields = {}) {
    // The id and key are read at each call, so a request made after a login carries the new ones.
    // `Post` later puts the app's two fields ahead of these.
    fields.insert(fields.begin(),
                  {{"user_id", Account::User_Id()}, {"login_key", Account::Login_Key()}});
    return fields;
}

Form AccountForm(const std::string& provider, const std::string& username, const std::string& email,
                 const std::string& pass, const std::string& idSocial) {
    Form form{{"email", email}, {"username", username}};
    // The password goes out only with the email provider and `idSocial` only with the Facebook
    // one; for other providers both arguments are ignored.
    if (provider == ServerConfig::EmailProvider) form.emplace_back("password", pass);
    form.emplace_back("provider", provider);
    if (provider == ServerConfig::FbProvider) form.emplace_back("facebook_id", idSocial);
    return form;
}

template <class T>
T OrEmpty(const std::optional<T>& value) {
    // Lets a callback receive a plain value where the answer carried none.
    return value.value_or(T{});
}

}  // namespace

// The one way out to the server. It adds the app's fields, sends the form, and turns the reply
// into an `Answer` before calling `onAnswer`. An empty body sets `missing`, a body that doesn't
// parse sets `unreadable`, and both keep `Status::noAnswer`; otherwise the envelope's own status
// counts. `onAnswer` is called in all three cases, so each request decides for itself which
// outcomes its caller hears about.
template <class Data>
void ServerManager::Post(const std::string& path, Form fields, Manner manner,
                         std::function<void(const Answer<Data>&)> onAnswer) {
    fields.insert(fields.begin(),
                  {{"app_id", serverConfig->appId}, {"app_key", serverConfig->appKey}});
    // Three cases: true shows the overlay, false hides it at once, and no value leaves it alone,
    // both here and when the answer comes.
    if (manner.overlay) loading.Emit(*manner.overlay);
    // The lambda copies the path, the manner and the handler, because `Post` has already returned
    // when the answer arrives.
    Http::Post(serverConfig->domain + path, std::move(fields), *this,
               [=, this](const HttpAnswer& http) {
                   // Only a null pointer turns this off; the text is merely put in front of the
                   // body.
                   if (manner.logAnswerAs) Log::Debug("{}{}", manner.logAnswerAs, http.body);
                   Answer<Data> answer{{.status = Status::noAnswer}};
                   if (http.body.empty()) {
                       answer.missing = true;
                   } else if (auto envelope = FromJson<Envelope<Data>>(http.body)) {
                       // Replaces the whole answer, so the status is now the server's and both
                       // flags are false.
                       answer = {std::move(*envelope)};
                   } else {
                       // The body stays out of the log, since it may hold a key.
                       answer.unreadable = true;
                       Log::Warning("The server's answer to {} cannot be read", path);
                   }
                   // Called for its effects on the login and maintenance flags, and the text is
                   // dropped. It runs before `onAnswer`, so the handler already sees those flags
                   // updated.
                   if (manner.looksUpStatus) GetErrorCode(answer.status);
                   // First, since the caller may go on to a request that shows the overlay again.
                   if (manner.overlay) loading.Emit(false);
                   onAnswer(answer);
               });
}

// A missing answer gets the term for `Status::noAnswer`, while an unreadable one gets a fixed
// word. The subject lets the same status be worded differently for a login or an email.
std::string ServerManager::FailureText(const Answer<DataResults>& answer, Status::Subject subject) {
    return answer.unreadable ? "error" : GetErrorCode(answer.status, subject);
}

void ServerManager::SendSignUp(const std::string& provider, const std::string& username,
                               const std::string& email, const std::string& pass,
                               OnStatus onComplete, const std::string& idSocial) {
    const bool isSocial = provider == ServerConfig::FbProvider;
    // The lookup is off, so a refused sign-up doesn't touch the login or maintenance flags.
    Post<DataResults>(
        isSocial ? serverConfig->pathRegisterSocial : serverConfig->pathRegisterAccount,
        AccountForm(provider, username, email, pass, idSocial),
        {.overlay = true, .looksUpStatus = false},
        [=, this, onComplete = std::move(onComplete)](const auto& answer) {
            // Once an envelope has arrived its own message is passed on, for a refusal as well as
            // a success. The caller has to tell them apart by the status.
            onComplete(answer.status, answer.Arrived() ? answer.message : FailureText(answer));
        });
}

void ServerManager::SendLogin(const std::string& provider, const std::string& username,
                              const std::string& email, const std::string& pass,
                              OnOutcome onComplete, const std::string& idSocial) {
    const auto onAnswer = [=, this,
                           onComplete = std::move(onComplete)](const Answer<DataResults>& answer) {
        if (!answer.IsOk()) return onComplete(false, FailureText(answer));
        // With nobody to tell, the answer is dropped: no account is stored and `loggedIn` stays
        // silent.
        if (!onComplete) return;
        const DataResults account = OrEmpty(answer.data);
        // Name, id and key are all stored before the signal and the callback, so whatever those
        // start can already send signed requests as the new player.
        Account::User_Name.Set(account.user_name);
        Account::User_Id.Set(account.user_id);
        Account::SetLoginKey(account.login_key);
        loggedIn.Emit();
        onComplete(true, "Login successfull");
    };
    // `{true}` sets only the overlay; the status lookup stays on and nothing is logged.
    Post<DataResults>(serverConfig->pathLoginNormal,
                      AccountForm(provider, username, email, pass, idSocial), {true}, onAnswer);
}

void ServerManager::SendChangePass(const std::string& pass, OnStatus onComplete) {
    Post<DataResults>(serverConfig->pathChangePass, Signed({{"password", pass}}), {true},
                      [=, this, onComplete = std::move(onComplete)](const auto& answer) {
                          // The caller gets the raw status along with the text, unlike a login,
                          // which reports only success or failure.
                          onComplete(answer.status,
                                     answer.IsOk() ? "Change password successful"
                                                   : FailureText(answer, Status::Subject::Login));
                      });
}

void ServerManager::SendForgotPass(const std::string& email, OnOutcome onComplete) {
    Post<DataResults>(serverConfig->pathForgotPass, Signed({{"ForgotPassword", email}}),
                      {.overlay = true, .logAnswerAs = ""},
                      [=, this, onComplete = std::move(onComplete)](const auto& answer) {
                          onComplete(answer.IsOk(),
                                     answer.IsOk() ? "The password has been sent to your email"
                                                   : FailureText(answer, Status::Subject::Email));
                      });
}

void ServerManager::BackupData(const std::string& data, Callback<bool> onComplete) {
    // Refusal, silence and an unreadable answer all reach the caller as false.
    Post<DataResults>(
        serverConfig->pathBackupData, Signed({{"data", data}}), {true},
        [=, onComplete = std::move(onComplete)](const auto& answer) { onComplete(answer.IsOk()); });
}

void ServerManager::RestoreData(OnOutcome onComplete) {
    // The envelope's data is the backup text itself, not a `DataResults`. An ok answer without
    // data gives true and an empty text, so the caller must be ready for that.
    Post<std::string>(serverConfig->pathRestoreData, Signed(), {true},
                      [=, onComplete = std::move(onComplete)](const auto& answer) {
                          onComplete(answer.IsOk(), OrEmpty(answer.data));
                      });
}

void ServerManager::GetLeaderBoard(OnBoard onComplete, bool isLoading) {
    // A fresh board is handed over before this method returns, with no request and no overlay. An
    // answer that came at game time 100 serves calls until 130.
    if (leaderboardData && Time::PreciseNow() < boardFreshUntil)
        return onComplete(Status::ok, *leaderboardData);
    const auto onAnswer = [=, this,
                           onComplete = std::move(onComplete)](const Answer<DataResults>& answer) {
        // Offline, the old board is shown however stale it is, or an empty one if there was none.
        // The status tells the caller which kind of board it got.
        if (!answer.Arrived()) return onComplete(Status::noAnswer, OrEmpty(leaderboardData));
        if (!answer.IsOk()) return;
        // An ok answer without a board empties the cache and calls nobody. The check for a stored
        // board at the top then makes the next call ask again, even within the 30 seconds.
        leaderboardData = OrEmpty(answer.data).leaderboard;
        if (!leaderboardData) return;
        boardFreshUntil = Time::PreciseNow() + MaxTimeLeaderBoardRequest;
        onComplete(Status::ok, *leaderboardData);
    };
    Log::Debug("Device_Id ={}", Account::Device_Id());
    // `Device_Id` makes and stores an id if there is none yet, so this may be the call that
    // creates it.
    Post<DataResults>(serverConfig->pathLeaderboard, Signed({{"device_id", Account::Device_Id()}}),
                      {.overlay = isLoading, .logAnswerAs = "leader board "}, onAnswer);
}

void ServerManager::GetLeaderBoardArena(OnArenaBoard onComplete, bool isLoading) {
    // Works like the tournament's board, with the player's own row kept beside it. The row has no
    // time limit of its own and is reused together with the board.
    if (leaderboardArenaData && Time::PreciseNow() < arenaBoardFreshUntil)
        return onComplete(Status::ok, *leaderboardArenaData, userInfo);
    const auto onAnswer = [=, this,
                           onComplete = std::move(onComplete)](const Answer<DataResults>& answer) {
        if (!answer.Arrived())
            return onComplete(Status::noAnswer, OrEmpty(leaderboardArenaData), userInfo);
        if (!answer.IsOk()) return;
        const DataResults board = OrEmpty(answer.data);
        leaderboardArenaData = board.leaderboardarena;
        // Replaced even when the answer has no board, so the row can become empty while the
        // callback stays silent.
        userInfo = board.user_info;
        if (!leaderboardArenaData) return;
        arenaBoardFreshUntil = Time::PreciseNow() + MaxTimeLeaderBoardRequest;
        onComplete(Status::ok, *board.leaderboardarena, board.user_info);
    };
    Post<DataResults>(serverConfig->pathLeaderboardAnera,
                      Signed({{"device_id", Account::Device_Id()}}), {isLoading}, onAnswer);
}

void ServerManager::GetFindMatch(Callback<int, const OwnRow&> onComplete, bool isLoading) {
    // Status and row are passed on as they came. The caller has to check both, since a refusal
    // also ends up here and an ok answer may carry no opponent.
    Post<LeaderboardArenaInfo>(serverConfig->pathFindmatch, Signed(), {isLoading},
                               [=, onComplete = std::move(onComplete)](const auto& answer) {
                                   onComplete(answer.status, answer.data);
                               });
}

void ServerManager::SetEloArena(int eloMe, OnArenaBoard onComplete) {
    // The three overloads differ only in the fields they send; `PostRating` signs them and handles
    // the answer.
    PostRating({{"elo_me", to_string(eloMe)}}, std::move(onComplete));
}

void ServerManager::SetEloArena(int eloMe, int eloEnemy, const std::string& idEnemy,
                                OnArenaBoard onComplete) {
    // Both changes travel in one request, so the two players' ratings are reported together.
    PostRating({{"user_id_enemy", idEnemy},
                {"elo_me", to_string(eloMe)},
                {"elo_enemy", to_string(eloEnemy)}},
               std::move(onComplete));
}

void ServerManager::SetEloArena(int eloMe, const HeroCard& card, OnArenaBoard onComplete) {
    PostRating({{"elo_me", to_string(eloMe)},
                {"hero_arena", to_string(card.hero)},
                {"skin_arena", to_string(card.skin)},
                {"damage", to_string(card.damage)},
                {"hp", to_string(card.hp)},
                {"level", to_string(card.level)},
                {"pet", to_string(card.pet)}},
               std::move(onComplete));
}

void ServerManager::PostRating(Form fields, OnArenaBoard onComplete) {
    // The default handler stores the player's row and clears the stamp of a fight that was left. A
    // caller with its own callback has to do that itself where it is needed.
    if (!onComplete) onComplete = CallbackLeaderboardArena();
    Post<DataResults>(serverConfig->pathUpdateElo, Signed(std::move(fields)), {},
                      [=, this](const auto& answer) {
                          if (!answer.IsOk()) return;
                          const DataResults board = OrEmpty(answer.data);
                          // Updates the cached board but not its time limit, so the next
                          // `GetLeaderBoardArena` asks the server again once the earlier limit has
                          // passed. An answer without a board empties the cache.
                          leaderboardArenaData = board.leaderboardarena;
                          // Called even without a board, then with an empty list, whereas
                          // `GetLeaderBoardArena` stays silent in that case.
                          onComplete(Status::ok, OrEmpty(board.leaderboardarena), board.user_info);
                      });
}

void ServerManager::SetLeaderBoard(int score, int hero, int skin, int level, int wave,
                                   OnBoard onComplete) {
    const Form run{{"score", to_string(score)},
                   {"hero", to_string(hero)},
                   {"skin", to_string(skin)},
                   {"level", to_string(level)},
                   {"wave", to_string(wave)}};
    Post<DataResults>(serverConfig->pathPostScore, Signed(run), {},
                      [=, this, onComplete = std::move(onComplete)](const auto& answer) {
                          // An ok answer without data is treated like a refusal, and the callback
                          // isn't called.
                          if (!answer.IsOk() || !answer.data) return;
                          boardFreshUntil = Time::PreciseNow() + MaxTimeLeaderBoardRequest;
                          onComplete(Status::ok, OrEmpty(answer.data->leaderboard));
                      });
}

void ServerManager::GetLeaderboardTime(OnSeason onComplete) {
    // Not signed, so the season can be asked for before anyone has logged in.
    Post<DataResults>(serverConfig->pathTimeLeaderboard, {}, {},
                      [=, onComplete = std::move(onComplete)](const auto& answer) {
                          const auto& data = answer.data;
                          if (answer.IsOk() && data)
                              onComplete(data->session, data->timeStart, data->timeEnd,
                                         data->timestamp);
                      });
}

void ServerManager::CountTimeTournament(OnSeason onComplete) {
    Post<DataResults>(serverConfig->pathGettimeArena, {}, {},
                      [=, onComplete = std::move(onComplete)](const auto& answer) {
                          const auto& data = answer.data;
                          // The times come in the same fields as the tournament's; only the
                          // season's number has a field of its own, `session_arena`.
                          if (answer.IsOk() && data)
                              onComplete(data->session_arena, data->timeStart, data->timeEnd,
                                         data->timestamp);
                      });
}

void ServerManager::GetTime(Callback<const std::string&> onComplete) {
    Post<DataResults>(serverConfig->pathTimeServer, {}, {},
                      [=, onComplete = std::move(onComplete)](const auto& answer) {
                          // Reads `timeNow`, whereas the two season requests take the current time
                          // from `timestamp`.
                          if (answer.IsOk() && answer.data) onComplete(answer.data->timeNow);
                      });
}

void ServerManager::GetHallOfFame(OnWinners onComplete) {
    Post<std::vector<SeasonInfo>>(serverConfig->pathHallOfFame, {}, {},
                                  [=, onComplete = std::move(onComplete)](const auto& answer) {
                                      // An ok answer without data becomes an empty list of
                                      // winners.
                                      if (answer.IsOk())
                                          onComplete(Status::ok, OrEmpty(answer.data));
                                  });
}

void ServerManager::SetHallOfFame(const std::string& winnerId, int rate, OnWinners onComplete) {
    // Built by hand, because `Signed` would put in the player's own id, and here `user_id` is the
    // winner's. The key is still that of the player on this device.
    const Form form{
        {"user_id", winnerId}, {"login_key", Account::Login_Key()}, {"rate", to_string(rate)}};
    Post<std::vector<SeasonInfo>>(serverConfig->pathPostHallOfFame, form, {},
                                  [=, onComplete = std::move(onComplete)](const auto& answer) {
                                      if (answer.IsOk())
                                          onComplete(Status::ok, OrEmpty(answer.data));
                                  });
}

void ServerManager::GetReward(
    Callback<int, const std::optional<std::vector<ServerMessage>>&> onComplete) {
    Post<std::vector<ServerMessage>>(serverConfig->pathMyReward, Signed(), {},
                                     [=, onComplete = std::move(onComplete)](const auto& answer) {
                                         // The optional is passed on as it is, because
                                         // `RewardIntake` treats an absent list differently from
                                         // an empty one. Silence calls nobody, so the messages
                                         // wait for the next check.
                                         if (answer.Arrived())
                                             onComplete(answer.status, answer.data);
                                     });
}

void ServerManager::SetReward(const std::string& listId, OnStatus onComplete) {
    Post<std::string>(serverConfig->pathReceiverReward, Signed({{"reward_id", listId}}), {},
                      [=, onComplete = std::move(onComplete)](const auto& answer) {
                          // Without an answer nobody is called, and with a refusal the caller sees
                          // the status. Either way `RewardIntake` keeps its list of unconfirmed
                          // messages and can send the ids again.
                          if (answer.Arrived()) onComplete(answer.status, OrEmpty(answer.data));
                      });
}

}  // namespace korvel
