#pragma once

#include "engine/render/Picture.h"

/// The pictures that a player can be shown by: the built-in ones, and after them the profile
/// picture of a social login.
namespace korvel::Avatars {

inline constexpr int builtInCount = 10;
/// In the data folder.
inline constexpr const char* profileFile = "avatarFb";

/// A built-in avatar; the first for an index that has none.
Picture Of(int index);
/// Empty until it has been downloaded.
Picture Profile();

int IndexAvatar();
void SetIndexAvatar(int index);
/// The player's own.
Picture Chosen();

bool IsSocialLogin();

}  // namespace korvel::Avatars
