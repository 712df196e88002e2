// The one JSON parser that outside text goes through.
#include "platform/data/Json.hpp"

#include <gtest/gtest.h>
#include <string>

namespace mrv {
namespace {

// The bound the parser keeps to.
constexpr int kMaxJsonDepth = 128;

std::string nested(int depth, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

// A text of brackets alone parses in a loop but is copied, compared and written back by recursion: nested past the
// bound, it is refused as a whole rather than left to run the stack out later.
TEST(Json, NestingPastTheBoundIsRefusedWhileBracketsInStringsDoNotCount) {
    const std::string quoted = "\"" + std::string(5000, '[') + "\\\"{" + std::string(5000, '{') + "\"";
    const struct {
        std::string text;
        bool parses;
    } cases[] = {
        {nested(kMaxJsonDepth, "[", "", "]"), true},
        {nested(kMaxJsonDepth, "{\"a\":", "1", "}"), true},
        {nested(kMaxJsonDepth / 2, "[{\"k\":", "0", "}]"), true},
        {nested(kMaxJsonDepth + 1, "[", "", "]"), false},
        {nested(kMaxJsonDepth / 2 + 1, "[{\"k\":", "0", "}]"), false},
        {nested(100000, "[", "", "]"), false},
        {"[" + quoted + "," + quoted + "]", true},
        {"{\"a\\\\\":" + nested(kMaxJsonDepth, "[", "", "]") + "}", false},
    };
    for (const auto& c : cases) {
        const std::optional<Json> value = parseJson(c.text);
        EXPECT_EQ(value.has_value(), c.parses) << c.text.substr(0, 40);
        if (value) {
            EXPECT_EQ(*parseJson(value->dump()), *value);
        }
    }
}

} // namespace
} // namespace mrv
