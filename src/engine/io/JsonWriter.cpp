/*
 * Builds compact JSON text by appending as the visitor is led through a value. Commas come from
 * the last character or the element index, so calls must come in nesting order, with BeginRecord
 * before the first field. The values are only read, which ToJson relies on when it casts const
 * away.
 */
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/io/Json.h"

namespace korvel {
namespace {

std::string Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced, where dump would by default throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// The fewest digits that read back as the same float. JSON has no word for one that is not finite.
std::string FloatText(float value) {
    if (!std::isfinite(value)) return "0.0";
    std::array<char, 64> digits;
    const auto written =
        std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed);
    const std::string text(digits.begin(), written.ptr);
    // 2 becomes 2.0, so that it parses as Real again; Prefs tells floats from ints by that alone.
    return text.find('.') == text.npos ? text + ".0" : text;
}

class JsonWriter : public FieldVisitor {
public:
    bool IsReading() const override { return false; }

    bool EnterField(std::string_view name) override {
        // Right after the brace comes the first field, which takes no comma.
        if (text.back() != '{') text += ',';
        text += Quoted(name) + ':';
        return true;
    }
    void EnterElement(size_t index) override {
        if (index > 0) text += ',';
    }
    void Leave() override {}

    bool BeginRecord() override {
        text += '{';
        return true;
    }
    void EndRecord() override { text += '}'; }
    size_t BeginList(size_t length) override {
        text += '[';
        return length;
    }
    void EndList() override { text += ']'; }

    void Value(bool& value) override { text += value ? "true" : "false"; }
    void Value(int64_t& value) override { text += std::to_string(value); }
    void Value(float& value) override { text += FloatText(value); }
    void Value(std::string& value, Names) override { text += Quoted(value); }
    void Value(int& value, const EnumNames&) override { text += std::to_string(value); }
    void Fail(std::string_view) override {}

    std::string text;
};

}  // namespace

std::string detail::WriteJson(const Visit& visit) {
    JsonWriter writer;
    visit(writer);
    return std::move(writer.text);
}

}  // namespace korvel
