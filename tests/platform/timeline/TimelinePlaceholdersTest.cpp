// Text field placeholders and the pivot layer.

#include "platform/timeline/TimelinePlaceholders.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

TEST(TextFieldPlaceholder, ColonFormGivesPiecesInOrder) {
    // After the name, pieces are told apart by position alone: size, colour, font, alignment,
    // style, text, auto size. The colour is decimal here, and 16777215 equals 0xFFFFFF.
    const TextFieldSettings s = parseTextFieldPlaceholder("@tf:score:#24#16777215#Arial#center#bold#0#true");
    EXPECT_EQ(s.name, "score");
    EXPECT_EQ(s.size, 24);
    EXPECT_EQ(s.color, 0xFFFFFFu);
    EXPECT_EQ(s.font, "Arial");
    EXPECT_EQ(s.align, "center");
    EXPECT_TRUE(s.bold());
    EXPECT_EQ(s.text, "0");
    EXPECT_TRUE(s.autoSize);
    EXPECT_FALSE(s.glow);

    const TextFieldSettings bare = parseTextFieldPlaceholder("@tf:title");
    EXPECT_EQ(bare.name, "title");
    EXPECT_EQ(bare.size, 12);
    EXPECT_EQ(bare.color, 0u);
    EXPECT_EQ(bare.font, "Arial");
    EXPECT_EQ(bare.align, "left");
    EXPECT_FALSE(bare.bold());
    EXPECT_EQ(bare.text, "text");
    EXPECT_FALSE(bare.autoSize);

    // Numbers may also be hexadecimal: 0x20 is 2 * 16 = 32.
    const TextFieldSettings partial = parseTextFieldPlaceholder("@tf:hp:#0x20#0xFF0000");
    EXPECT_EQ(partial.size, 32);
    EXPECT_EQ(partial.color, 0xFF0000u);
    EXPECT_EQ(partial.font, "Arial") << "missing pieces keep their defaults";
}

TEST(TextFieldPlaceholder, JsonFormReadsEveryKeyAndSurvivesJunk) {
    const TextFieldSettings s = parseTextFieldPlaceholder(
        R"(@tf|{"n":"nick","s":18,"c":"0x3695FF","fn":"Roboto","a":"right","st":"bold","t":"Player","au":true,"g":["0x000000",0.8,4,2]})");
    EXPECT_EQ(s.name, "nick");
    EXPECT_EQ(s.size, 18);
    EXPECT_EQ(s.color, 0x3695FFu);
    EXPECT_EQ(s.font, "Roboto");
    EXPECT_EQ(s.align, "right");
    EXPECT_TRUE(s.bold());
    EXPECT_EQ(s.text, "Player");
    EXPECT_TRUE(s.autoSize);
    ASSERT_TRUE(s.glow);
    // The glow is a list read by position: alpha is its second entry and strength its fourth.
    EXPECT_EQ(s.glow->alpha, 0.8);
    EXPECT_EQ(s.glow->strength, 2.0);

    // Cut-off text, an array in place of an object and values of the wrong type must not throw. A
    // glow list with too few entries gives no glow at all.
    for (const char* junk : {"@tf|", "@tf|{", "@tf|[1,2]", R"(@tf|{"s":"big","c":true,"g":[1]})"}) {
        const TextFieldSettings j = parseTextFieldPlaceholder(junk);
        EXPECT_EQ(j.font, "Arial") << junk;
        EXPECT_FALSE(j.glow) << junk;
    }
    // A size that is present but unreadable becomes 0; the default of 12 is for a missing one.
    EXPECT_EQ(parseTextFieldPlaceholder(R"(@tf|{"s":"big"})").size, 0) << "text that is no number gives 0";
}

TEST(TextFieldPlaceholder, RecognisesNamesAndIntegers) {
    EXPECT_TRUE(isTextFieldPlaceholder("@tf:score"));
    // The mark is also accepted further inside a name, not just at its start.
    EXPECT_TRUE(isTextFieldPlaceholder("@x@tf"));
    EXPECT_FALSE(isTextFieldPlaceholder("tf:score"));
    EXPECT_FALSE(isTextFieldPlaceholder("@score"));
    // The whole text has to be a number: "12px" gives 0 and not 12, and "0x" has no digits to
    // read.
    const struct {
        const char* text;
        std::int64_t value;
    } cases[] = {{"24", 24}, {"0x1F", 31}, {"-3", -3}, {"", 0}, {"0x", 0}, {"12px", 0}, {"abc", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(parsePlaceholderInteger(c.text), c.value) << c.text;
}

} // namespace
} // namespace mrv
