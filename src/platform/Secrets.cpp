#include "platform/Secrets.h"

#include <libsecret/secret.h>

#include <filesystem>
#include <map>

#include "engine/base/RunLocal.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"

namespace korvel::Secrets {
namespace {

RunLocal<bool> useKeyring;
/// Asking the keyring is too slow to do for every request.
RunLocal<std::map<std::string, std::string>> known;

const SecretSchema schema{
    "game.korvel.Secret", SECRET_SCHEMA_NONE, {{"path", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

std::string FileOf(const std::string& name) {
    return "secrets/" + name;
}

/// The keyring files a secret under the place where its file would be.
std::string PathOf(const std::string& name) {
    return std::filesystem::absolute(DataFolder::PathOf(FileOf(name))).lexically_normal();
}

/// Left in the data folder when the keyring has the secret, so that nobody else's is asked for.
std::string MarkerOf(const std::string& name) {
    return FileOf(name) + ".in-keyring";
}

std::string Read(const std::string& name) {
    if (!*useKeyring || !DataFolder::Has(MarkerOf(name)))
        return ReadFile(PathOf(name)).value_or("");
    gchar* found = secret_password_lookup_sync(&schema, nullptr, nullptr, "path",
                                               PathOf(name).c_str(), nullptr);
    std::string value = found ? found : "";
    secret_password_free(found);
    return value;
}

void Remove(const std::string& file) {
    std::error_code ignored;
    std::filesystem::remove(DataFolder::PathOf(file), ignored);
    std::filesystem::remove(DataFolder::PathOf(file + ".bak"), ignored);
}

}  // namespace

void UseKeyring() {
    *useKeyring = true;
}

std::string Get(const std::string& name) {
    if (!known->contains(name)) (*known)[name] = Read(name);
    return known->at(name);
}

void Set(const std::string& name, const std::string& value) {
    (*known)[name] = value;
    const bool inKeyring =
        *useKeyring &&
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, "Korvel", value.c_str(),
                                   nullptr, nullptr, "path", PathOf(name).c_str(), nullptr);
    Remove(inKeyring ? FileOf(name) : MarkerOf(name));
    DataFolder::Write(inKeyring ? MarkerOf(name) : FileOf(name), inKeyring ? "" : value,
                      DataFolder::Access::OwnerOnly);
}

}  // namespace korvel::Secrets
