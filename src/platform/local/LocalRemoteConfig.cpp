/*
 * Turns a JSON resource into texts and passes them through the stages of a remote configuration.
 * Values go from `published` to `fetched` in a successful fetch, and to `active` when activated.
 * `Get` reads only the active values and the defaults.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "engine/base/Environment.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"

namespace korvel {
namespace {

using Kind = JsonValue::Kind;

// Writes a value back as compact JSON, calling itself for children: a list of the text x and a
// null becomes ["x",null].
std::string Written(const JsonValue& value) {
    if (value.kind == Kind::Null) return "null";
    if (value.kind == Kind::String) return ToJson(value.text);
    if (value.kind != Kind::List && value.kind != Kind::Object) return value.text;

    const bool isObject = value.kind == Kind::Object;
    std::string members;
    for (const JsonValue& child : value.children) {
        // `members` is empty only before the first child, so no comma leads the list.
        if (!members.empty()) members += ',';
        if (isObject) members += ToJson(child.key) + ':';
        members += Written(child);
    }
    return isObject ? '{' + members + '}' : '[' + members + ']';
}

// A text at the top level is taken as it stands, without quotes; other kinds go through `Written`.
// A resource that gives no value yields an empty map.
RemoteConfig::Values ReadPublished() {
    RemoteConfig::Values values;
    const JsonValue file = ParseJsonResource("platform/remote.json").value_or(JsonValue{});
    for (const JsonValue& value : file.children)
        values[value.key] = value.kind == Kind::String ? value.text : Written(value);
    return values;
}

const ContentRule remoteValuesRead([] { ReadPublished(); });

}  // namespace

void LocalRemoteConfig::OnCreate() {
    published = ReadPublished();
}

void LocalRemoteConfig::CheckDependencies(Callback<bool> onAnswer) {
    Later([this, onAnswer] { onAnswer(outcome != Outcome::none); });
}

void LocalRemoteConfig::Fetch(Callback<FetchStatus> onDone) {
    Later([this, onDone] {
        // A failure leaves `fetched` alone, so `Activate` still applies the last successful fetch.
        if (outcome == Outcome::fail || !Environment::Current().IsReachable())
            return onDone(FetchStatus::error);
        fetched = published;
        onDone(FetchStatus::success);
    });
}

std::string LocalRemoteConfig::Get(const std::string& key) const {
    if (active.contains(key)) return active.at(key);
    return defaults.contains(key) ? defaults.at(key) : "";
}

REGISTER_COMPONENT(LocalRemoteConfig);

}  // namespace korvel
