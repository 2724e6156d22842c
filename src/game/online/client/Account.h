#pragma once

#include <string>

#include "engine/io/Prefs.h"

/// The player's account as this device remembers it: `Account::IsLogin()` reads a value afresh and
/// `Account::IsLogin.Set(true)` stores it.
namespace korvel::Account {

struct StoredText {
    std::string operator()() const { return Prefs::GetString(key, fallback); }
    void Set(std::string_view value) const { Prefs::SetString(key, value); }

    const char* key;
    const char* fallback = "";
};

struct StoredNumber {
    int operator()() const { return Prefs::GetInt(key, fallback); }
    void Set(int value) const { Prefs::SetInt(key, value); }

    const char* key;
    int fallback = 0;
};

struct StoredFlag {
    bool operator()() const { return Prefs::GetInt(key) == 1; }
    void Set(bool value) const { Prefs::SetInt(key, value ? 1 : 0); }

    const char* key;
};

inline constexpr StoredText User_Id{"User_Id"};
inline constexpr StoredText User_Name{"User_Name", "User Name"};
inline constexpr StoredFlag IsLogin{"LoginUser"};

// Of the social account.
inline constexpr StoredFlag IsLoginFb{"IsLoginFb"};
inline constexpr StoredText User_Id_FB{"User_Id_FB"};
inline constexpr StoredText Email{"Email_Fb"};

/// The place in the last tournament, which frames the avatar.
inline constexpr StoredNumber rank{"Rank_Session"};
/// Of the selected hero, counted from 0.
inline constexpr StoredNumber Level{"LevelHero"};
inline constexpr StoredNumber EloMe{"EloMe", 1};
inline constexpr StoredNumber RankArena{"RankArena", 1};
// The last seasons that the player has seen.
inline constexpr StoredNumber Season{"Count_Session", 1};
inline constexpr StoredNumber SeasonArena{"Count_Session_Arena", 1};

/// Reward messages that were taken in, and whose acknowledgement is not confirmed yet.
inline constexpr StoredText DATA_REWARD_WATING{"DataRewardWating"};

std::string Login_Key();
void SetLoginKey(const std::string& key);

/// Made up at its first use, and the same ever after.
std::string Device_Id();

// For developers.
/// Forgets the account and its mail.
void Delete();
/// Forgets only the mail.
void Delete1();

}  // namespace korvel::Account
