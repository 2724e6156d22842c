/*
 * Keeps the login key in `Secrets` and the rest of the account in preferences, and makes the
 * device's id on demand.
 */
#include "game/online/client/Account.h"

#include <random>

#include "game/online/mail/MailDataInfos.h"
#include "platform/Secrets.h"

namespace korvel::Account {
namespace {

constexpr const char* loginKeyName = "login_key";
constexpr StoredText deviceId{"Device_Id"};

}  // namespace

std::string Login_Key() {
    return Secrets::Get(loginKeyName);
}

void SetLoginKey(const std::string& key) {
    Secrets::Set(loginKeyName, key);
}

std::string Device_Id() {
    // Four random 32-bit numbers, each padded to 8 hex digits, give an id of 32 characters.
    if (deviceId().empty()) {
        std::random_device random;
        deviceId.Set(
            fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return deviceId();
}

void Delete() {
    for (const StoredText& text : {User_Id, User_Name, Email}) text.Set("");
    SetLoginKey("");
    IsLogin.Set(false);
    Delete1();
}

// Drops the waiting acknowledgements too, then overwrites the saved mailbox with an empty one.
void Delete1() {
    DATA_REWARD_WATING.Set("");
    MailDataInfos{}.Save();
}

}  // namespace korvel::Account
