/*
 * Checks the text code from the bytes up: UTF-8 decoding and case mapping, markup split into runs
 * of one format, then the layout of such runs into quads and measures. The layout tests share one
 * engine, on which the fixture registers the game's faces once before the first of them. Nothing
 * here takes a face or bitmap font off that engine again, so a test that adds one uses a name of
 * its own. Runs come from plainRuns or parseMarkup and go to layout with a base format and a box.
 */
#include "platform/text/BitmapFont.hpp"
#include "platform/text/GameFaces.hpp"
#include "platform/text/Markup.hpp"
#include "platform/text/TextEngine.hpp"
#include "platform/text/Utf8.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(Utf8, CaseMappingIsUnicodeAware) {
    struct Case {
        const char* in;
        const char* upper;
        const char* lower;
    };
    // Polish and Russian letters take two bytes each in UTF-8, so a mapping that works byte by
    // byte on ASCII would leave them as they were.
    const Case cases[] = {
        {"Zażółć gęślą", "ZAŻÓŁĆ GĘŚLĄ", "zażółć gęślą"},
        {"Привет, мир", "ПРИВЕТ, МИР", "привет, мир"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toLowerUtf8(c.in), c.lower) << c.in;
        EXPECT_EQ(toUpperUtf8(c.in), c.upper) << c.in;
    }
}

TEST(Utf8, CountsAndCutsCharactersNotBytes) {
    EXPECT_EQ(utf8Length("ЖЖЖ"), 3u);
    // The two characters kept take four bytes; a cut after two bytes would give only the first
    // letter. A limit beyond the end, as in the next check, returns the whole text.
    EXPECT_EQ(utf8Prefix("ЖыA€", 2), "Жы");
    EXPECT_EQ(utf8Prefix("ab", 9), "ab");
    // Broken bytes read as one replacement character each and never run past the end.
    auto broken = decodeUtf8("a\xC3\xff\xE2\x82");
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(broken[0], U'a');
    // C3 lacks its continuation byte, FF is never valid in UTF-8, and E2 82 starts a three-byte
    // character that the end cuts off. The loop starts at 1 because the "a" before them must
    // survive.
    for (std::size_t i = 1; i < broken.size(); ++i)
        EXPECT_EQ(broken[i], U'\uFFFD');
    EXPECT_EQ(encodeUtf8(decodeUtf8("Łódź")), "Łódź");
}

TEST(Markup, ReadsOnlyTheSmallSubset) {
    TextFormat base;
    base.color = 0x112233;
    auto runs = parseMarkup("a<b>b<i>c</i></b><font color=\"#FF0000\">d</font>&lt;e&gt;<img src=x>", base);
    // A run ends where the format changes: "a", bold "b", bold italic "c", red "d", and the tail,
    // which is back in the base colour once the font tag closes.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, U"a");
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, U"b");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_TRUE(runs[2].bold && runs[2].italic);
    EXPECT_EQ(runs[3].text, U"d");
    EXPECT_EQ(runs[3].color, 0xFF0000u);
    // Entities are decoded; an unknown tag stays as literal text.
    EXPECT_EQ(runs[4].text, U"<e><img src=x>");
    EXPECT_EQ(runs[4].color, 0x112233u);

    // Unclosed tags end with the text; a bad colour keeps the current one.
    auto open = parseMarkup("<b>x<font color='zz'>y", base);
    // The bad colour changes nothing, so "x" and "y" have the same format and join into one run
    // although a tag stood between them.
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].text, U"xy");
    EXPECT_TRUE(open[0].bold);

    // Literal text goes in untouched; escaping makes it safe to splice into a template.
    EXPECT_EQ(plainRuns("<b>x</b>", base)[0].text, U"<b>x</b>");
    // Without the escaping, the inner tags would be read as markup and split or restyle the name.
    // With it, they come back as characters of one bold run.
    auto spliced = parseMarkup("<b>" + escapeMarkup("<i>nick&</i>") + "</b>", base);
    ASSERT_EQ(spliced.size(), 1u);
    EXPECT_EQ(spliced[0].text, U"<i>nick&</i>");
}

class TextEngineTest : public ::testing::Test {
protected:
    // Runs once for the suite, and the count must match exactly: a face that fails to register
    // would otherwise show up only as odd measures in later tests.
    static void SetUpTestSuite() { ASSERT_EQ(registerGameFaces(TextEngine::shared().fonts()), 6); }
    TextEngine& engine = TextEngine::shared();
    TextFormat format(double size = 16) {
        TextFormat f;
        f.font = "Futura PT Medium";
        f.size = size;
        f.color = 0xFFFFFF;
        return f;
    }
};

TEST_F(TextEngineTest, GameFacesCoverTheirLanguagesAndOnlyInstalledFamiliesRegister) {
    auto& fonts = engine.fonts();
    for (const GameFace& face : gameFaces) {
        EXPECT_TRUE(fonts.hasGlyphs(face.name, "Zażółć gęślą jaźń ĄĘŁŃŚŹŻ")) << face.name;
        EXPECT_TRUE(fonts.hasGlyphs(face.name, "Съешь же ещё этих мягких булок ЁЪ")) << face.name;
        // A Han character is outside these faces, which shows that hasGlyphs can also answer no
        // and the two checks above mean something.
        EXPECT_FALSE(fonts.hasGlyphs(face.name, "漢")) << face.name;
    }
    EXPECT_FALSE(fonts.hasGlyphs("No Such Face", "a"));
    EXPECT_FALSE(fonts.registerInstalled("Nope", "Definitely Not Installed Sans"));
    EXPECT_FALSE(fonts.isRegistered("Nope"));
    EXPECT_FALSE(fonts.registerFile("Nope", "/nonexistent/font.ttf"));
}

TEST_F(TextEngineTest, MissingGlyphsFallBackOneByOne) {
    auto& fonts = engine.fonts();
    // A geometric face without Cyrillic: each Cyrillic letter comes from an installed face that has
    // it, while the Latin letters of the same text stay in the registered face.
    ASSERT_TRUE(fonts.registerInstalled("Geometric", "League Spartan:style=Regular"));
    EXPECT_FALSE(fonts.hasGlyphs("Geometric", "Жук"));
    auto primary = fonts.resolve("Geometric", {}).face;
    EXPECT_EQ(fonts.faceFor(primary, U'A', {}), primary);
    auto fallback = fonts.faceFor(primary, U'Ж', {});
    // The fallback is asked for per character and starts from the primary face: "A" stays in it,
    // and only the Cyrillic letter moves to another face.
    EXPECT_NE(fallback, primary);
    EXPECT_TRUE(fonts.hasChar(fallback, U'Ж'));

    TextFormat f = format();
    f.font = "Geometric";
    auto mixed = engine.layout(plainRuns("AЖ", f), f, {});
    ASSERT_EQ(mixed.quads.size(), 2u);
    // A quad with a real width shows that the fallback letter was laid out with a glyph and not
    // left as an empty place.
    EXPECT_GT(mixed.quads[1].width, 0);
}

TEST_F(TextEngineTest, DeviceFontListsResolveToInstalledFaces) {
    auto& fonts = engine.fonts();
    auto stack = fonts.resolve("Source Sans Pro,Helvetica,_sans", {});
    EXPECT_GE(stack.face, 0);
    auto bold = fonts.resolve("_sans", {true, false});
    // An installed family may lack a bold face. The request is then met by synthetic bold, so
    // either of the two will do.
    EXPECT_TRUE(fonts.faceStyle(bold.face).bold || bold.synthetic.bold);
    // A registered name inside a list wins over the device fonts after it.
    EXPECT_EQ(fonts.resolve("Nothing Here, Futura PT Bold, _sans", {}).face, fonts.resolve("Futura PT Bold", {}).face);
}

TEST_F(TextEngineTest, WrapsWithinTheWidthAndBreaksAtSpaces) {
    TextFormat f = format();
    TextBox box;
    box.width = 80;
    box.wordWrap = true;
    auto one = engine.layout(plainRuns("Word", f), f, box);
    auto many = engine.layout(plainRuns("Word word word word word word", f), f, box);
    EXPECT_EQ(one.lineCount, 1);
    EXPECT_GE(many.lineCount, 3);
    EXPECT_LE(many.textWidth, 80.01);
    // Wrapped lines are stacked at the height of a single one with no extra space between them:
    // four lines are four times as tall as "Word".
    EXPECT_NEAR(many.textHeight, one.textHeight * many.lineCount, 0.01);
    // A word longer than the width is cut between characters rather than overflowing.
    auto longWord = engine.layout(plainRuns("Ооооооооооооооооооооооооооо", f), f, box);
    EXPECT_GE(longWord.lineCount, 2);
    EXPECT_LE(longWord.textWidth, 80.01);
    // Hard line breaks always count.
    EXPECT_EQ(engine.layout(plainRuns("a\nb\n", f), f, {}).lineCount, 3);
}

TEST_F(TextEngineTest, EllipsisCutsALineToTheLimit) {
    TextFormat f = format();
    TextBox box;
    box.maxWidth = 60;
    auto cut = engine.layout(plainRuns("A rather long single line of text", f), f, box);
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.textWidth, 60.01);
    // The lower bound makes sure that the cut keeps as much text as fits: an ellipsis alone would
    // also pass the limit of 60.
    EXPECT_GT(cut.textWidth, 40);
    auto fits = engine.layout(plainRuns("Ok", f), f, box);
    EXPECT_FALSE(fits.truncated);
    // With the ellipsis off, maxWidth no longer cuts the line: it runs past 60 and does not count
    // as truncated.
    box.ellipsis = false;
    auto whole = engine.layout(plainRuns("A rather long single line of text", f), f, box);
    EXPECT_FALSE(whole.truncated);
    EXPECT_GT(whole.textWidth, 60);
    // Wrapped text that is taller than its box ends its last visible line in an ellipsis.
    TextBox tall;
    tall.width = 60;
    tall.height = 20;
    tall.wordWrap = true;
    auto clipped = engine.layout(plainRuns("one two three four five six seven", f), f, tall);
    // Only the lines that are kept count: the seven words need more than one line at this width,
    // but a height of 20 has room for one at size 16.
    EXPECT_EQ(clipped.lineCount, 1);
    EXPECT_TRUE(clipped.truncated);
}

TEST_F(TextEngineTest, AlignsAndScalesWithDevicePixels) {
    TextFormat f = format(12.5);
    f.horizontalAlign = HAlign::Right;
    f.verticalAlign = VAlign::Bottom;
    TextBox box;
    box.width = 200;
    box.height = 50;
    box.pixelsPerPoint = 1.5;
    auto right = engine.layout(plainRuns("Hi", f), f, box);
    ASSERT_FALSE(right.quads.empty());
    double maxX = 0, maxY = 0;
    for (auto& q : right.quads) {
        maxX = std::max(maxX, q.x + q.width);
        maxY = std::max(maxY, q.y + q.height);
        // Vector glyphs sit on whole device pixels.
        EXPECT_NEAR(q.x * 1.5, std::round(q.x * 1.5), 1e-9);
    }
    EXPECT_NEAR(maxX, 200, 3);
    // The box is 50 high and the text only 12.5 in size, so a quad that reaches below 40 must come
    // from the bottom alignment.
    EXPECT_GT(maxY, 40);
    // Fractional sizes change the measure; device pixels do not.
    auto a = engine.layout(plainRuns("Measure", f), format(12.5), {});
    auto b = engine.layout(plainRuns("Measure", f), format(13), {});
    TextBox dense;
    dense.pixelsPerPoint = 3;
    auto c = engine.layout(plainRuns("Measure", f), format(12.5), dense);
    EXPECT_LT(a.textWidth, b.textWidth);
    EXPECT_NEAR(a.textWidth, c.textWidth, 0.5);
    EXPECT_NEAR(a.textHeight, c.textHeight, 0.01);
}

TEST_F(TextEngineTest, BoldAndItalicUseTheirFaces) {
    TextFormat f = format();
    auto plain = engine.layout(parseMarkup("Bold text", f), f, {});
    auto bold = engine.layout(parseMarkup("<b>Bold text</b>", f), f, {});
    EXPECT_GT(bold.textWidth, plain.textWidth);
    auto& fonts = engine.fonts();
    EXPECT_TRUE(fonts.faceStyle(fonts.resolve("Futura PT Medium", {true, false}).face).bold);
    EXPECT_TRUE(fonts.faceStyle(fonts.resolve("Futura PT Medium", {false, true}).face).italic);
}

// Glyph code 50 is the character "2". Glyph "3" reaches from x 60 to 70 on a page 64 wide, and the
// space has an advance but no picture.
constexpr const char* digitsFont = R"(<bitmapFont name="digits" size="20" lineHeight="24" base="18"
    pageWidth="64" pageHeight="32">
  <page file="digits.png"/>
  <glyph char="1" x="0" y="0" width="10" height="20" offsetX="1" offsetY="2" advance="12"/>
  <glyph code="50" x="10" y="0" width="12" height="20" advance="13"/>
  <glyph char=" " x="0" y="0" width="0" height="0" advance="6"/>
  <glyph char="3" x="60" y="0" width="10" height="20"/>
  <kerning first="1" second="2" amount="-2"/>
</bitmapFont>)";

TEST_F(TextEngineTest, BitmapFontsScaleUnsnappedAndKeepTheirColours) {
    auto font = BitmapFont::parse(digitsFont, "digits.xml");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->glyph(U'3'), nullptr); // outside its page: skipped, not read past
    engine.addBitmapFont(std::make_shared<BitmapFont>(*font));
    TextFormat f;
    f.font = "digits";
    f.size = 15; // 0.75 of the drawn size
    f.color = 0xFF0000;
    auto laid = engine.layout(plainRuns("12 31", f), f, {}); // no "3": skipped
    ASSERT_TRUE(laid.bitmapFont);
    // The two "1"s and the "2" give quads. The space only moves the pen, and "3" was dropped when
    // the font was parsed.
    ASSERT_EQ(laid.quads.size(), 3u);
    EXPECT_DOUBLE_EQ(laid.quads[0].x, 0.75);
    EXPECT_DOUBLE_EQ(laid.quads[0].y, 1.5);
    // The advance of "1" is 12 and the kerning pair takes 2 off, so "2" starts at 10 drawn units,
    // or 7.5 at this size. Nothing is rounded to whole pixels.
    EXPECT_DOUBLE_EQ(laid.quads[1].x, (12 - 2) * 0.75);
    EXPECT_DOUBLE_EQ(laid.quads[1].u0, 10.0 / 64);
    // The red of the format is not applied: a bitmap glyph is tinted white, which leaves the
    // colours of its page as drawn.
    EXPECT_EQ(laid.quads[0].color, 0xFFFFFFFFu);
    EXPECT_DOUBLE_EQ(laid.textWidth, (12 - 2 + 13 + 6 + 12) * 0.75);
    EXPECT_DOUBLE_EQ(laid.textHeight, 24 * 0.75);
}

TEST(BitmapFontParse, RejectsWhatIsNotAFont) {
    // In order: text that is not XML, a wrong root element, a size of zero, which could not be
    // scaled from, and a font without a page.
    const char* bad[] = {
        "not xml <",
        "<other/>",
        R"(<bitmapFont name="x" size="0" lineHeight="1" pageWidth="1" pageHeight="1"><page file="a"/></bitmapFont>)",
        R"(<bitmapFont name="x" size="10" lineHeight="1" pageWidth="1" pageHeight="1"/>)",
    };
    for (const char* xml : bad)
        EXPECT_FALSE(BitmapFont::parse(xml, "bad.xml")) << xml;
}

} // namespace
} // namespace mrv
