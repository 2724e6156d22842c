/*
 * Turns JSON text into a tree of JsonValue nodes that remember their line. The parser of
 * nlohmann/json reads a stream and calls the builder for each event; Add hangs a node under the
 * innermost open container, or makes it the root, and Open and Close keep the stack of open ones.
 * A false return from an event ends the parse. ParseJson gives out the finished tree, and
 * ParseJsonResource adds the loading and the content error.
 */
#include "engine/io/JsonValue.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/io/Resources.h"

namespace korvel {
namespace {

constexpr size_t maxDepth = 64;

/// Builds the tree from the parser's events, and takes lines from how far the parser has read.
class ValueBuilder : public nlohmann::json::json_sax_t {
public:
    explicit ValueBuilder(std::string_view text) : text(text), stream(std::string(text)) {}

    bool Parse() { return nlohmann::json::sax_parse(stream, this); }

    bool null() override { return Add(Kind::Null, ""); }
    bool boolean(bool value) override { return Add(Kind::Boolean, value ? "true" : "false"); }
    bool number_integer(int64_t value) override {
        return Add(Kind::Integer, std::to_string(value));
    }
    bool number_unsigned(uint64_t value) override {
        return Add(Kind::Integer, std::to_string(value));
    }
    bool number_float(double, const std::string& digits) override {
        // The digits are kept rather than the double, so that a reader converts them to its own
        // type without rounding twice.
        return Add(Kind::Real, digits);
    }
    bool string(std::string& value) override { return Add(Kind::String, value); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Kind::Object); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Kind::List); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        nextKey = name;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& fault) override {
        const std::string_view message = fault.what();
        const size_t colon = message.find(": ");
        error = {Line(), std::string(colon == message.npos ? message : message.substr(colon + 2))};
        return false;
    }

    JsonValue root;
    JsonError error;

private:
    using Kind = JsonValue::Kind;

    /// The last character read is left out, since the parser looks one beyond a number.
    int Line() {
        const auto read =
            static_cast<size_t>(stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in));
        // counted only moves forward, so each character is looked at once. When a 2 at the end of
        // a line is reported, its line break has been read already; counting it would put the 2
        // one line too low.
        for (; counted + 1 < read; ++counted) line += text[counted] == '\n';
        return line;
    }

    bool Add(Kind kind, std::string content) {
        JsonValue& value = open.empty() ? root : open.back()->children.emplace_back();
        // Taking nextKey also clears it, so list elements and the root get no key.
        value = {kind, std::exchange(nextKey, {}), std::move(content), {}, Line()};
        return true;
    }

    bool Open(Kind kind) {
        // 64 containers may be open at once; the next one inside them is refused.
        if (open.size() == maxDepth) {
            error = {Line(), "nested too deeply"};
            return false;
        }
        Add(kind, "");
        // The pointers stay good because children are added only to the innermost container, so no
        // vector that holds an open node grows.
        open.push_back(open.empty() ? &root : &open.back()->children.back());
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    std::string_view text;
    std::istringstream stream;
    size_t counted = 0;
    int line = 1;
    std::string nextKey;
    std::vector<JsonValue*> open;
};

}  // namespace

const JsonValue* JsonValue::Find(std::string_view name) const {
    if (kind != Kind::Object) return nullptr;
    const auto member = std::ranges::find(children, name, &JsonValue::key);
    return member == children.end() ? nullptr : &*member;
}

std::optional<JsonValue> ParseJson(std::string_view text, JsonError* error) {
    ValueBuilder builder(text);
    if (builder.Parse()) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::optional<JsonValue> ParseJsonResource(const std::string& file) {
    JsonError error{1, "there is no such file"};
    const std::optional<std::string> text = Resources::Read(file);
    std::optional<JsonValue> root = text ? ParseJson(*text, &error) : std::nullopt;
    if (!root) ContentError({file, error.line}, "JSON", error.reason);
    return root;
}

}  // namespace korvel
