/*
 * Checks text from its letters up to typing: line breaking, glyph metrics, markup, translated
 * terms and text fields. Set lays out markup without any node, and LinesOf turns the result back
 * into a string that can be compared. The other tests go through Text and TextField nodes, where a
 * Step may be needed before a change shows in the node's size. Faulty terms are checked by the
 * errors they report.
 */
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include "engine/ui/TextField.h"
#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/Utf8.h"
#include "support/UiTest.h"

namespace korvel {
namespace {

using testing::HasSubstr;
using TextTest = UiTest;

TextLayout Set(std::string_view markup, Vec2 room, TextStyle style = {.size = 30}) {
    return TextLayout::Of(ParseMarkup(markup), style, room);
}

// A change in the pen's height marks a new line, written as a bar.
std::string LinesOf(const TextLayout& layout) {
    std::u32string codes;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
        if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) codes += '|';
        codes += layout.letters[i].letter.code;
    }
    return EncodeUtf8(codes);
}

TEST_F(TextTest, WrapsThenShrinksThenCuts) {
    const struct {
        const char* text;
        Vec2 room;
        const char* lines;
        bool shrunk;
        bool cut;
    } cases[] = {
        {"Light the towers", {400, 40}, "Light the towers", false, false},
        {"Light the towers", {150, 80}, "Light the|towers", false, false},
        {"Light the towers", {150, 30}, "Light the towers", true, false},
        {"Light the towers", {90, 20}, "Light the…", true, true},
        {"¿Año\nnuevo?", {400, 80}, "¿Año|nuevo?", false, false},
        {"Unbreakable", {120, 200}, "Unbreakable", true, false},
        {"mmmmmm", {45, 200}, "mmm|mmm", true, false},
        {"", {1, 40}, "", false, false},
    };
    // A long word shrinks before it is broken, even with height to spare, as Unbreakable shows.
    // The row of m is broken because it does not fit at the smallest size either, which does not
    // count as cut.
    for (const auto& c : cases) {
        const TextLayout layout = Set(c.text, c.room);
        EXPECT_EQ(LinesOf(layout), c.lines);
        EXPECT_EQ(layout.size < 30, c.shrunk) << c.lines;
        EXPECT_EQ(layout.overflowed, c.cut) << c.lines;
        EXPECT_GE(layout.size, 17) << c.lines;
        EXPECT_LE(layout.extent.x, c.room.x) << c.lines;
    }
}

TEST_F(TextTest, TitlesAreKernedAndBorrowTheirDigits) {
    const TextLayout layout = Set("AV7", {400, 40}, {.font = Font::title, .size = 30});
    // The V starts more than one unit before the A's advance ends.
    EXPECT_LT(layout.letters[1].pen.x, layout.letters[0].advance - 1);
    EXPECT_EQ(layout.letters[2].font, Font::number);
    EXPECT_NEAR(Fonts::Face(Font::body).Kerning('f', 'i'), 0, 0.01f) << "no ligature is drawn";
}

TEST_F(TextTest, GlyphsStandOnTheBaselineInsideTheirOutline) {
    for (const char32_t code : {U'H', U'Ñ', U'Á'}) {
        const Rect letter = Fonts::GlyphOf(Font::title, code, 40, 0).rect;
        const Rect outline = Fonts::GlyphOf(Font::title, code, 40, 4).rect;
        EXPECT_NEAR(letter.min.y, 0, 0.04f);
        // Glyph rectangles are in parts of the font size, so an outline of 4 at size 40 adds 0.1
        // on each side.
        EXPECT_NEAR(letter.min.x - outline.min.x, 0.1f, 0.001f);
        EXPECT_NEAR(outline.max.y - letter.max.y, 0.1f, 0.001f);
    }
}

TEST_F(TextTest, MarkupNestsAndLeavesTheRestAlone) {
    const std::vector<Letter> letters =
        ParseMarkup("<color=#FF0000FF>a<b><color=#00ff00>b</color>c</b></color>d<icon=x/y>");
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_EQ(letters[1].color, Color::Parse("#00ff00"));
    EXPECT_EQ(letters[2].color, Color::Parse("#ff0000"));
    EXPECT_TRUE(letters[2].bold);
    EXPECT_FALSE(letters[3].bold || letters[3].color);
    EXPECT_EQ(letters[4].icon.Name(), "x/y");

    Show("<node name='Text'><Text/></node>");
    Text& text = The<Text>("Text");
    // Closing tags without an opening one vanish, but unknown, invalid or unfinished tags stay as
    // text. The lone byte is not valid UTF-8 and becomes the replacement character.
    text.SetText("</b></color>1 < 2 <i> <color=red> \xc3 <b");
    EXPECT_EQ(text.PlainText(), "1 < 2 <i> <color=red> \uFFFD <b");
    text.SetPlainText("<b><<icon=x>😀<");
    EXPECT_EQ(text.PlainText(), "<b><<icon=x>😀<");
}

TEST_F(TextTest, TermsFollowTheLanguageWhichIsRemembered) {
    Terms::Merge("a.terms", R"({"Gate {[N]}": {"es": "Puertecita {[N]}"},
                               "GateKey": {"en": "Open?", "es": "¿Abrir?"}})");
    Show("<node name='Text'><Text/></node>");
    Text& text = The<Text>("Text");
    // The value contains the placeholder itself, which must be put in once and not filled again.
    text.SetTerm("Gate {[N]}", {{"N", "{[N]}3"}});
    Step();
    const float englishWidth = At("Text").size.x;
    EXPECT_EQ(text.PlainText(), "Gate {[N]}3");
    EXPECT_EQ(Tr("GateKey"), "Open?");

    Terms::SetLanguage(Language::Spanish);
    Step();
    EXPECT_GT(At("Text").size.x, englishWidth);
    // The layout is read without a Step in between, so it must take the new parameter at once.
    text.SetParameter("N", "4");
    EXPECT_EQ(LinesOf(text.Layout()), "Puertecita 4");
    // An unknown term serves as its own text, with its parameters filled in.
    EXPECT_EQ(Tr("No such {[X]}", {{"X", "term"}}), "No such term");

    Relaunch();
    EXPECT_EQ(Terms::CurrentLanguage(), Language::Spanish);
}

TEST_F(TextTest, FaultyTermsAreReportedWithTheirLine) {
    Terms::Merge("a.terms", R"({"Gate": {"es": "Puerta"}})");
    const std::pair<const char*, const char*> cases[] = {
        {R"("Gate": {"es": "Verja"})", "b.terms:2: Gate: differs from a.terms:1"},
        {R"("Wall": {})", "b.terms:2: Wall: has no Spanish"},
        {R"("{[N]} walls": {"es": "{[M]} muros"})", "other parameters"},
        {R"("Moat": {"es": "Foso", "fr": "Douve"})", "b.terms:2: Moat"},
        {R"("Keep")", "b.terms:2"},
        // A term that is its own English text shows that text, exactly: only a term that is a
        // name, such as "GateKey" or "gate.key", may give English of its own.
        {R"("Bought it!": {"en": "Bought!", "es": "¡Comprado!"})",
         "b.terms:2: Bought it!: is its own English text"},
        {R"("success": {"en": "Success", "es": "Hecho"})", "b.terms:2: success: is its own"},
        {R"("Tower": {"en": "Tall tower", "es": "Torre"})", "b.terms:2: Tower: is its own"},
        {R"("Tower {[N]}": {"en": "Tower {[N]}", "es": "Torre {[N]}"})", "Tower {[N]}: is its own"},
    };
    for (const auto& [entry, error] : cases) {
        Terms::Merge("b.terms", fmt::format("{{\n{}}}", entry));
        EXPECT_THAT(TakeErrors(), HasSubstr(error));
    }
    // Repeating a term is fine as long as it agrees with the earlier file.
    Terms::Merge("c.terms", R"({"Gate": {"es": "Puerta"}, "gate.key": {"en": "Key", "es": "Llave"},
                               "P1S1": {"en": "Strikes", "es": "Golpea"}})");
    EXPECT_EQ(TakeErrors(), "");
}

class TextFieldTest : public UiTest {
protected:
    using Kind = TypingEvent::Kind;

    TextFieldTest() {
        Define("field", R"(<node size="200 50"><TextField label="Value" caret="Caret"/>
              <node name="Value" anchor="left"><Text/><node name="Caret" anchor="left"/></node>
            </node>)");
        Show(R"(<node name="Name" use="field"><TextField limit="5"/></node>
            <node name="Unused" use="field" active="false"/>
            <node name="Password" use="field" position="0 -100"><TextField masked="true"/></node>)");
    }

    void Type(std::initializer_list<TypingEvent> events) {
        // All events of a call are handled in one frame, in the order given.
        for (const TypingEvent& event : events) Input::Post(event);
        Step();
    }
};

TEST_F(TextFieldTest, EditsWholeCharactersUpToTheLimit) {
    // Nothing has the focus yet, so this text goes nowhere.
    Type({{.text = "lost"}});
    Tap({0, 0});
    // The line break is dropped and the limit of 5 leaves no room for the last bracket. What
    // remains is shown as typed, not read as markup.
    Type({{.text = "añ\nó<b>"}});
    EXPECT_EQ(The<Text>("Name/Value").PlainText(), "añó<b");
    // The caret goes back to just after ó. Backspace removes that, Delete removes the bracket, and
    // é is put between ñ and b.
    Type({{Kind::Left}, {Kind::Left}, {Kind::Backspace}, {Kind::Delete}, {.text = "é"}});
    // Erasing backwards at the start and forwards at the end changes nothing.
    Type({{Kind::Home}, {Kind::Left}, {Kind::Backspace}, {Kind::End}, {Kind::Delete}});
    EXPECT_EQ(The<TextField>("Name").Value(), "añéb");

    // A tap at the left edge puts the caret before the first letter. The later tap outside takes
    // the focus away, so Backspace erases nothing.
    Tap({-99, 0});
    Type({{.text = "¡"}});
    Tap({400, 0});
    Type({{Kind::Backspace}});
    EXPECT_EQ(The<TextField>("Name").Value(), "¡añéb");
}

TEST_F(TextFieldTest, TabLeadsToAMaskedFieldThatShowsOnlyDots) {
    TextField& password = The<TextField>("Password");
    std::string submitted;
    password.submitted.Connect(password, [&] { submitted += password.Value(); });
    Tap({0, 0});
    Type({{.text = "Ana"}, {Kind::Tab}, {.text = "seña"}, {Kind::Enter}});
    EXPECT_EQ(The<TextField>("Name").Value(), "Ana");
    EXPECT_EQ(submitted, "seña");
    // One dot per character, four here, although ñ takes two bytes.
    EXPECT_EQ(The<Text>("Password/Value").PlainText(), "••••");

    // Far wider than the field, which ends at 100, so the text must shift to keep the caret at
    // that edge.
    password.SetValue(std::string(60, 'x'));
    password.Focus();
    Step();
    EXPECT_NEAR(At("Password/Caret").WorldPosition().x, 100, 0.1f) << "the caret stays in sight";
    // Hiding a field also takes the focus from it.
    At("Password").SetActive(false);
    EXPECT_EQ(TextField::Focused(), nullptr);
}

}  // namespace
}  // namespace korvel
