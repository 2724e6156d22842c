/*
 * Reads markup in one pass, giving each character the boldness and colour in force where it
 * stands. A `<` that opens no known tag becomes a plain letter, and reading resumes behind it, so
 * real tags further on still work.
 */
#include "engine/ui/text/Markup.h"

#include "engine/ui/text/Utf8.h"

namespace korvel {
namespace {

class MarkupReader {
public:
    void Read(std::string_view markup) {
        for (size_t open; (open = markup.find('<')) != std::string_view::npos;) {
            AddPlain(markup.substr(0, open));
            markup.remove_prefix(open + 1);
            const size_t close = markup.find('>');
            if (close != std::string_view::npos && ApplyTag(markup.substr(0, close))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            AddPlain("<");
            // In `<<b>` the tag read is `<b`, which is unknown, so one `<` is written, the second
            // is dropped here, and `b>` follows as text.
            if (markup.starts_with('<')) markup.remove_prefix(1);
        }
        AddPlain(markup);
    }

    std::vector<Letter> letters;

private:
    void AddPlain(std::string_view text) {
        const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
        for (const char32_t code : DecodeUtf8(text)) {
            // Dropping carriage returns leaves one line break for each CR LF pair.
            if (code != '\r') letters.push_back({code, boldDepth > 0, color});
        }
    }

    bool ApplyTag(std::string_view tag) {
        // Without a `=` this is the whole tag, but only branches that have matched a `=` use it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            // A stray closing tag must not go below zero, or it would cancel the next `<b>`.
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag.starts_with("color=") && Color::Parse(value)) {
            colors.push_back(*Color::Parse(value));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag.starts_with("icon=") && !value.empty()) {
            letters.push_back({.icon = Picture(std::string(value))});
        } else {
            return false;
        }
        return true;
    }

    std::vector<Color> colors;
    int boldDepth = 0;
};

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view markup) {
    MarkupReader reader;
    reader.Read(markup);
    return std::move(reader.letters);
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char byte : text) escaped.append(byte == '<' ? 2 : 1, byte);
    return escaped;
}

}  // namespace korvel
