#pragma once
// The small markup that the client's own text templates use: <b>, <i>, <font color="#RRGGBB">,
// <br> and the five XML entities. Nothing else is interpreted: any other tag stays in the text as
// written, and nothing ever loads or links. Text from other players is never read as markup.

#include "platform/text/TextFormat.hpp"

#include <string_view>
#include <vector>

namespace mrv {

/// Splits markup into runs, starting from the format's colour and styles. Unclosed tags end with the text.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base);
/// The whole text as one literal run.
std::vector<TextRun> plainRuns(std::string_view text, const TextFormat& base);
/// Escapes <, >, & and quotes so that a literal text can be spliced into a markup template.
std::string escapeMarkup(std::string_view text);

} // namespace mrv
