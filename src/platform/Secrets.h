#pragma once

#include <string>

/// Storage for what must never be in the preferences. Each data folder has secrets of its own.
namespace korvel::Secrets {

/// Prefers the desktop's keyring for the rest of this run. Without this, or where no keyring
/// runs, each secret is a file that only its owner can read.
void UseKeyring();

/// Empty when there is none.
std::string Get(const std::string& name);
void Set(const std::string& name, const std::string& value);

}  // namespace korvel::Secrets
