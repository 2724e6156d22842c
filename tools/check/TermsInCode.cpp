/*
 * Searches source files as plain text for `Tr(` and logs an error for each call whose literal text
 * is not a term. CheckTermsInCode walks the folder, CheckFile finds the candidates,
 * LiteralArgument puts the text together and IsCall drops what is no call.
 */
#include "check/TermsInCode.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Strings.h"
#include "engine/io/Files.h"
#include "engine/ui/Terms.h"

namespace korvel::check {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view call = "Tr(";

bool IsCall(std::string_view before) {
    // Without an earlier newline, rfind gives npos, and adding 1 wraps to 0: the first line is
    // taken from its start.
    const std::string_view line = before.substr(before.rfind('\n') + 1);
    if (Trim(line).starts_with("//")) return false;
    // A letter or digit just before means the end of a longer name, such as `StrTr(`.
    return line.empty() || !std::isalnum(static_cast<unsigned char>(line.back()));
}

/// Takes a string literal off the front, and adds its text.
void TakeLiteral(std::string_view& code, std::string& text) {
    size_t i = 1;
    // Stopping one short of the end keeps the character after a backslash within range.
    for (; i + 1 < code.size() && code[i] != '"'; ++i) {
        const bool escaped = code[i] == '\\';
        if (escaped) ++i;
        // An escaped n becomes a newline; any other escape yields the character after the
        // backslash, so `\"` gives a quote.
        text += escaped && code[i] == 'n' ? '\n' : code[i];
    }
    code = Trim(code.substr(std::min(i + 1, code.size())));
}

/// Nothing unless the first argument is made of string literals alone.
std::optional<std::string> LiteralArgument(std::string_view code) {
    code = Trim(code);
    if (!code.starts_with('"')) return std::nullopt;
    std::string text;
    while (code.starts_with('"')) TakeLiteral(code, text);
    // Adjacent literals have been joined by now, so `"a" "b")` gives `ab`. After `"a" + name` the
    // text is not known here, so there is nothing to judge.
    return code.starts_with(',') || code.starts_with(')') ? std::optional(text) : std::nullopt;
}

void CheckFile(const std::string& file, std::string_view code) {
    for (size_t at = code.find(call); at != code.npos; at = code.find(call, at + 1)) {
        const std::string_view before = code.substr(0, at);
        const std::optional<std::string> term = LiteralArgument(code.substr(at + call.size()));
        if (!IsCall(before) || !term || Terms::Has(*term)) continue;
        const auto line = 1 + std::ranges::count(before, '\n');
        Log::Error("src/{}:{}: Tr: there is no term \"{}\"", file, line, *term);
    }
}

}  // namespace

void CheckTermsInCode(const fs::path& folder) {
    for (const fs::path& path : fs::recursive_directory_iterator(folder)) {
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        CheckFile(path.lexically_relative(folder), ReadFile(path).value_or(""));
    }
}

}  // namespace korvel::check
