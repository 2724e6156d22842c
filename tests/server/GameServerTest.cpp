/*
 * Runs the client's account, backup, arena and season calls against a server living in the same
 * process. Requests are asynchronous: a test sends one, settles the engine, and then reads the
 * answer text, the status or the client's updated state. Time is simulated by moving the
 * environment's clock while the server is down and then starting both sides again. Some tests also
 * read the files on disk, to check what is stored and with which permissions.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/LocalServer.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/http/Http.h"
#include "game/online/client/Account.h"
#include "game/online/client/RewardIntake.h"
#include "game/online/client/ServerManager.h"
#include "game/online/mail/MailDataInfos.h"
#include "support/DataFiles.h"
#include "support/GameTest.h"
#include "support/Requests.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The real client against the real server.
class Online : public GameTest {
protected:
    Online() { Connect(); }

    void Connect() {
        // Replaces any server still held; settling then lets the client's opening requests finish
        // before a test begins.
        local.emplace(EngineSetup{.syncWrites = false});
        Settle();
    }

    void RelaunchAfterDays(int days) {
        // The server goes down before the clock moves, so it meets the new date at startup, and
        // the client is relaunched before reconnecting. A day is 86400 seconds.
        local.reset();
        environment.localSeconds += days * 86400.0;
        Relaunch();
        Connect();
    }

    void Settle() { SettleRequests(*engine); }
    static ServerManager& Server() { return *ServerManager::Instance; }

    template <class First>
    Callback<First, const std::string&> Keep() {
        // Keeps just the text and drops the first argument, so one helper serves callbacks that
        // report a bool or an int.
        return {Server(), [this](First, const std::string& text) { said = text; }};
    }

    std::string Said() {
        Settle();
        // Leaves the text empty, so a request that brings no answer reads as "" and not as the
        // previous reply.
        return std::exchange(said, {});
    }

    std::string LogIn(const std::string& who, const std::string& password) {
        Server().SendLogin("Email", who, who, password, Keep<bool>());
        return Said();
    }

    int StatusOf(const std::string& path, const Form& form) {
        int status = 0;
        // The callback writes to a local by reference, so the request has to be settled before
        // this function returns. A body that does not parse gives status 0.
        Http::Post(ServerManager::serverConfig->domain + path, form, Server(),
                   [&](const HttpAnswer& answer) {
                       struct Head {
                           void Fields(FieldVisitor& field) { field("status", status); }
                           int status = 0;
                       };
                       status = FromJson<Head>(answer.body).value_or(Head{}).status;
                   });
        Settle();
        return status;
    }

    static std::string FileText(const std::string& file) {
        // Preferences are flushed first, so the file holds the latest values. A missing file reads
        // as "".
        SettlePrefs();
        return ReadFile(DataFolder::PathOf(file)).value_or("");
    }

    std::optional<LocalServer> local;
    std::string said;
};

TEST_F(Online, AccountsAreUniqueAndAnswerToNameOrAddress) {
    // Mixes SQL syntax, a non-ASCII letter and the characters that separate form fields; the name
    // must come back unchanged after login.
    const std::string name = "Robert'); DROP TABLE players;-- ñ&=%";
    const auto signUp = [&](const std::string& username, const std::string& email) {
        Server().SendSignUp("Email", username, email, "pass word", Keep<int>());
        return Said();
    };
    EXPECT_EQ(signUp(name, "bob@example.org"), "Success");
    // Addresses are compared without regard to case.
    EXPECT_EQ(signUp("other", "BOB@example.org"), "Email has been used");
    EXPECT_EQ(signUp(name, "other@example.org"), "Username has been used");
    // This name is taken although nobody signed up with it here, and below it cannot be logged in
    // to with a blank password either.
    EXPECT_EQ(signUp("Straw Dummy", "other@example.org"), "Username has been used");

    EXPECT_EQ(LogIn("nobody", "pass word"), "Email or username is not correct");
    EXPECT_EQ(LogIn("Straw Dummy", ""), "Email or username is not correct");
    EXPECT_EQ(LogIn(name, "wrong"), "Incorrect password");
    EXPECT_EQ(LogIn("bob@example.org", "pass word"), "Login successfull");
    EXPECT_EQ(Account::User_Name(), name);

    for (const char* file : {"server/server.sqlite", "prefs.json"}) {
        // Without this check a missing file would read as empty and pass the searches below.
        ASSERT_NE(FileText(file), "");
        EXPECT_THAT(FileText(file), Not(HasSubstr("pass word")));
        EXPECT_THAT(FileText(file), Not(HasSubstr(Account::Login_Key())));
    }
}

TEST_F(Online, ASocialSignUpMayBeRepeatedAndGivesWayOnNames) {
    SignUpAndLogIn(*engine, "Ada");
    // The same social id signs up twice and must end as one account. Since Ada is taken it becomes
    // Ada 2, and the repeat does not move it on to another number.
    for (int i = 0; i < 2; ++i) {
        Server().SendSignUp("Facebook", "Ada", "Ada@example.org", "", Keep<int>(), "77");
        EXPECT_EQ(Said(), "Success");
    }
    Server().SendLogin("Facebook", "Ada", "", "", Keep<bool>(), "77");
    EXPECT_EQ(Said(), "Login successfull");
    EXPECT_EQ(Account::User_Name(), "Ada 2");
    // An account made without a password must not open to an empty one.
    EXPECT_EQ(LogIn("Ada 2", ""), "Incorrect password");
}

TEST_F(Online, TheOldPasswordWorksUntilTheRecoveredOneIsUsed) {
    SignUpAndLogIn(*engine);
    Server().SendChangePass("second", Keep<int>());
    EXPECT_EQ(Said(), "Change password successful");
    EXPECT_EQ(LogIn("tester", "secret"), "Incorrect password");

    Server().SendForgotPass("nobody@example.org", Keep<bool>());
    EXPECT_EQ(Said(), "Email does not exist");
    // Recovery has to work for a client whose login key is no longer valid.
    Account::SetLoginKey("stale");
    Server().SendForgotPass("tester@example.org", Keep<bool>());
    EXPECT_EQ(Said(), "The password has been sent to your email");

    const std::string outbox = FileText("server/outbox.txt");
    // The recovered password is the 12 characters after the last space in the outbox, which leaves
    // out whatever follows it.
    const std::string recovered = outbox.substr(outbox.rfind(' ') + 1, 12);
    // The order matters: the old password still works after the recovery mail, and the first login
    // with the recovered one ends it.
    EXPECT_EQ(LogIn("tester", "second"), "Login successfull");
    EXPECT_EQ(LogIn("tester", recovered), "Login successfull");
    EXPECT_EQ(LogIn("tester", "second"), "Incorrect password");

    namespace fs = std::filesystem;
    for (const char* file :
         {"server/outbox.txt", "server/server.sqlite", "server/app-key", "secrets/login_key"}) {
        // 0600 lets the owner alone read and write these files, which hold mail, accounts and
        // keys.
        EXPECT_EQ(fs::status(DataFolder::PathOf(file)).permissions(), fs::perms(0600)) << file;
    }
}

TEST_F(Online, OnlyABadLoginKeyIsForbidden) {
    SignUpAndLogIn(*engine);
    const ServerConfig& config = *ServerManager::serverConfig;
    const auto form = [&](std::string appKey, std::string id, std::string key,
                          std::string data = "x") {
        return Form{{"app_id", config.appId},
                    {"app_key", appKey},
                    {"user_id", id},
                    {"login_key", key},
                    {"data", data}};
    };
    const std::string id = Account::User_Id();
    const std::string key = Account::Login_Key();
    // Asked before any backup is stored, so valid credentials still find nothing to restore.
    EXPECT_EQ(StatusOf(config.pathRestoreData, form(config.appKey, id, key)), Status::noBackup);
    EXPECT_EQ(StatusOf(config.pathBackupData, form("wrong", id, key)), Status::refused);
    // A blank id with a blank key counts as an unknown user, not as a bad key.
    EXPECT_EQ(StatusOf(config.pathBackupData, form(config.appKey, "", "")), Status::notFound);
    EXPECT_EQ(StatusOf(config.pathBackupData, form(config.appKey, id, "wrong")),
              Status::badLoginKey);
    // A genuine key is bound to its own user and fails with another id.
    EXPECT_EQ(StatusOf(config.pathBackupData, form(config.appKey, "1", key)), Status::badLoginKey);
    EXPECT_EQ(
        StatusOf(config.pathBackupData, form(config.appKey, id, key, std::string(600 << 10, 'x'))),
        Status::refused);
    // The credentials are valid, but the form lacks the fields of a rating change.
    EXPECT_EQ(StatusOf(config.pathUpdateElo, form(config.appKey, id, key)), Status::refused);
    // The leaderboard answers even with a wrong login key.
    EXPECT_EQ(StatusOf(config.pathLeaderboard, form(config.appKey, id, "wrong")), Status::ok);
    EXPECT_EQ(StatusOf("/elsewhere", form(config.appKey, id, key)), Status::refused);

    // Plus, slash and equals have special meaning in form encoding; an unescaped plus would come
    // back as a space. The text is 50,003 characters long.
    const std::string backup = std::string(50'000, '+') + "/==";
    Server().BackupData(backup, {});
    Settle();
    Server().RestoreData(Keep<bool>());
    EXPECT_EQ(Said(), backup);
}

TEST_F(Online, RatingsChangeBySignedStepsAndRanksFollowTheTable) {
    SignUpAndLogIn(*engine);
    const auto fight = [&](int change) {
        Server().SetEloArena(change, HeroCard{.hero = 2, .damage = 70, .hp = 900});
        Settle();
        return Server().userInfo.value();
    };
    // The rating stops at 0 instead of going negative, so the later steps give 100 and then 125.
    // The loss still counts as a match, hence 3 matches and 2 wins.
    EXPECT_EQ(fight(-50).elo, 0);
    EXPECT_EQ(fight(100).rank_arena, 1);
    const LeaderboardArenaInfo own = fight(25);
    EXPECT_EQ(std::tuple(own.elo, own.rank_arena, own.total_match, own.total_win, own.damage),
              std::tuple(125, 2, 3, 2, "70"));

    // Repeated because the opponent may differ from call to call. Each time it must be another
    // player within 150 points.
    for (int i = 0; i < 10; ++i) {
        ServerManager::OwnRow opponent;
        Server().GetFindMatch({Server(), [&](int, const auto& found) { opponent = found; }}, false);
        Settle();
        EXPECT_NE(opponent.value().user_id, own.user_id);
        EXPECT_NEAR(opponent->elo, own.elo, 150);
    }
}

TEST_F(Online, AWeeksEndFillsTheHallOfFameAndPaysOnceByMail) {
    EXPECT_EQ(Server().tournament.session, 1);
    // Half a day of the week is already gone at the start, so moving on 7 days passes the end of
    // the season.
    EXPECT_NEAR(Server().tournament.CooldownTime(), 6.5 * 86400, 2);
    SignUpAndLogIn(*engine);
    Server().SetLeaderBoard(1'000'000, 3, 4, 5, 6);
    // A later, lower score must not replace the best one, which is the score the hall of fame
    // shows below.
    Server().SetLeaderBoard(10, 0, 0, 0, 1);
    Server().SetEloArena(25);
    Settle();
    // The local high score belongs to the season and must be cleared when the next one begins.
    Prefs::SetInt("DataHighScore", 1'000'000);

    RelaunchAfterDays(7);
    EXPECT_EQ(Server().arena.session, 2);
    EXPECT_EQ(Prefs::GetInt("DataHighScore"), 0);
    ASSERT_EQ(Server().seasoninfos.size(), 1u);
    const SeasonInfo winner = Server().seasoninfos[0];
    EXPECT_EQ(std::tuple(winner.username, winner.score, winner.hero),
              std::tuple("tester", 1'000'000, 3));
    EXPECT_EQ(RewardIntake::Ins->tournamentResult.value().rank, 1);
    const std::vector<MailDataInfo> mails = MailDataInfos::Load().mails;
    ASSERT_EQ(mails.size(), 2u);
    // The tournament's mail comes first and carries its reward as JSON; the arena's follows.
    EXPECT_EQ(mails[0].content, ToJson(RewardIntake::Ins->tournamentResult->reward));
    EXPECT_THAT(mails[1].content, HasSubstr("war"));

    // Rating the same winner twice from one account counts once, so the rate read at the end is 1.
    for (int i = 0; i < 2; ++i) Server().SetHallOfFame(winner.user_id, 1);
    Settle();
    RelaunchAfterDays(30);
    EXPECT_EQ(MailDataInfos::Load().mails.size(), 2u) << "a season without play pays nothing";
    // The rated winner stood at index 0 before the second relaunch and is now found at index 1.
    EXPECT_EQ(Server().seasoninfos.at(1).rate, 1);
}

}  // namespace
}  // namespace korvel
