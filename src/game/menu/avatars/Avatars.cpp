/*
 * Keeps the chosen index in Prefs and turns it into a picture, where an index of builtInCount or
 * more asks for the profile picture.
 */
#include "game/menu/avatars/Avatars.h"

#include "engine/io/Prefs.h"
#include "game/core/saves/SavedPictures.h"

namespace korvel::Avatars {
namespace {

constexpr const char* indexKey = "AvatarIndex";

}  // namespace

Picture Of(int index) {
    // File numbers start at 1: index 0 is ava1, 9 is ava10, and 10 or -1 falls back to ava1.
    const int number = index >= 0 && index < builtInCount ? index + 1 : 1;
    return Picture("menu/avatars/faces/ava" + std::to_string(number));
}

Picture Profile() {
    return MyUtils::LoadTexture2D(profileFile);
}

int IndexAvatar() {
    return Prefs::GetInt(indexKey);
}

void SetIndexAvatar(int index) {
    Prefs::SetInt(indexKey, index);
}

Picture Chosen() {
    const int index = IndexAvatar();
    const Picture profile = index >= builtInCount && IsSocialLogin() ? Profile() : Picture();
    // An index of 10 without a login or a stored picture therefore ends up as ava1.
    return profile ? profile : Of(index);
}

bool IsSocialLogin() {
    return Prefs::GetInt("IsLoginFb") == 1;
}

}  // namespace korvel::Avatars
