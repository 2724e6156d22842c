/*
 * Walks a parsed JSON tree in step with a record's fields and copies each value that fits into the
 * record. The reader keeps a stack of cursors: entering a field or element pushes one, Leave pops
 * it, and values are read from the top. A value that does not fit leaves the record's own as it
 * was and marks the whole reading unsound, but the walk goes on, so one pass can find several
 * faults. JsonReader stays silent about outside text; TableReader reports each fault with its line
 * and also rejects unknown and repeated members.
 */
#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/io/Json.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Mention.h"

namespace korvel {
namespace {

using Kind = JsonValue::Kind;

/// Fills fields from text that came from outside, and remembers whether anything was wrong.
class JsonReader : public FieldVisitor {
public:
    explicit JsonReader(const JsonValue& root) : cursors{{&root, "table"}} {}

    bool IsReading() const override { return true; }

    bool EnterField(std::string_view name) override {
        const JsonValue* member = Here().Find(name);
        // Nothing is pushed on false, so Leave must not follow it.
        if (!member) return false;
        // Noted before the null check, so that EndRecord does not take a null member for an
        // unknown one.
        cursors.back().membersRead.push_back(member);
        if (member->kind == Kind::Null) return false;
        cursors.push_back({member, member->key});
        return true;
    }
    void EnterElement(size_t index) override {
        // An element has no key, so a fault in it is reported under the name of the list's field.
        cursors.push_back({&Here().children[index], cursors.back().field});
    }
    void Leave() override { cursors.pop_back(); }

    bool BeginRecord() override { return Expect(Kind::Object, "a record in braces"); }
    void EndRecord() override {}
    size_t BeginList(size_t /*length*/) override {
        return Expect(Kind::List, "a list") ? Here().children.size() : 0;
    }

    void Value(bool& value) override {
        if (Expect(Kind::Boolean, "true or false")) value = Here().text == "true";
    }
    void Value(int64_t& value) override {
        if (Expect(Kind::Integer, "a whole number")) ReadNumber(value);
    }
    void Value(float& value) override {
        // A whole number such as 3 will do for a float; the opposite, 3.0 for an integer, is
        // refused.
        if (Here().kind == Kind::Integer || Expect(Kind::Real, "a number")) ReadNumber(value);
    }
    void Value(std::string& value, Names /*names*/) override {
        if (Expect(Kind::String, "a text")) value = Here().text;
    }
    void Value(int& value, const EnumNames& names) override {
        if (Here().kind != Kind::String) return VisitField(*this, value);
        const std::optional<int> named = names.ValueOf(Here().text);
        if (!named) return Fail(fmt::format("its enumeration has no \"{}\"", Here().text));
        value = *named;
    }
    void Fail(std::string_view /*reason*/) override { sound = false; }

    bool IsSound() const { return sound; }

protected:
    struct Cursor {
        const JsonValue* value;
        std::string_view field;
        std::vector<const JsonValue*> membersRead = {};
    };

    const JsonValue& Here() const { return *cursors.back().value; }

    std::vector<Cursor> cursors;

private:
    bool Expect(Kind kind, std::string_view expected) {
        if (Here().kind != kind) Fail(fmt::format("expected {}", expected));
        return Here().kind == kind;
    }

    template <class T>
    void ReadNumber(T& value) {
        const std::optional<T> number = ParseNumber<T>(Here().text);
        // The parser lets through whole numbers up to 18446744073709551615, more than an int64_t
        // holds.
        if (!number) return Fail("the number is out of range");
        value = *number;
    }

    bool sound = true;
};

/// Reads a shipped table, which is held to more, and tells its author of each fault.
class TableReader : public JsonReader {
public:
    TableReader(const JsonValue& root, std::string file)
        : JsonReader(root), file(std::move(file)) {}

    void EndRecord() override {
        const std::vector<const JsonValue*>& read = cursors.back().membersRead;
        for (const JsonValue& member : Here().children) {
            // Members are compared by address, since keys may repeat. With "id", "id" and a
            // misspelt "nam", Find yields the first "id", so the second counts as given twice, and
            // "nam" as no such field.
            if (std::ranges::find(read, &member) != read.end()) continue;
            const bool repeated = Here().Find(member.key) != &member;
            Report(member, member.key, repeated ? "is given twice" : "there is no such field");
        }
    }

    using JsonReader::Value;
    void Value(std::string& value, Names names) override {
        JsonReader::Value(value, names);
        Mention::Note(names, value, {file, Here().line}, cursors.back().field);
    }
    void Value(int& value, const EnumNames& names) override {
        JsonReader::Value(value, names);
        // A name was already checked by the base class; a bare integer was taken unseen and is
        // checked here.
        if (Here().kind == Kind::Integer && names.NameOf(value).empty())
            Fail(fmt::format("its enumeration has no value {}", value));
    }
    void Fail(std::string_view reason) override { Report(Here(), cursors.back().field, reason); }

private:
    void Report(const JsonValue& value, std::string_view field, std::string_view reason) {
        JsonReader::Fail(reason);
        ContentError({file, value.line}, field, reason);
    }

    std::string file;
};

const JsonValue* ChildAt(const JsonValue& parent, std::string_view step) {
    if (parent.kind != Kind::List) return parent.Find(step);
    const std::optional<size_t> index = ParseNumber<size_t>(step);
    return index && *index < parent.children.size() ? &parent.children[*index] : nullptr;
}

}  // namespace

bool detail::ReadJson(std::string_view text, const Visit& visit) {
    const std::optional<JsonValue> root = ParseJson(text);
    if (!root) return false;
    JsonReader reader(*root);
    visit(reader);
    return reader.IsSound();
}

bool detail::ReadTable(const std::string& name, const Visit& visit) {
    const std::string file = name + ".json";
    const std::optional<JsonValue> root = ParseJsonResource(file);
    if (!root) return false;
    TableReader reader(*root, file);
    visit(reader);
    return reader.IsSound();
}

Place PlaceInTable(const std::string& name, std::string_view path) {
    const std::string file = name + ".json";
    const std::optional<JsonValue> root = ParseJson(Resources::Read(file).value_or(""));
    if (!root) return {file, 1};
    const JsonValue* value = &*root;
    // For "items/3/id" this goes to the member "items", its fourth element and that element's
    // "id"; if there is no "id", the line of the element is the answer.
    for (const std::string_view step : Split(path, "/")) {
        const JsonValue* child = ChildAt(*value, step);
        if (!child) break;
        value = child;
    }
    return {file, value->line};
}

}  // namespace korvel
