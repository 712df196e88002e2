/*
 * Checks how the locale model reads a quoted, semicolon-separated table and answers lookups in the
 * current language. The parse helper hands each test's table to the model as a string through a
 * factory, and the tests then look up keys, switch languages and count change messages.
 */
#include "game/models/locale/LocaleModel.hpp"
#include "core/factory/AppFactory.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

std::shared_ptr<LocaleModel> parse(const std::string& csv, Json excluded = Json::array()) {
    AppFactory f;
    f.mapToValue(typeKey<std::string>(), csv, "csv");
    f.mapToValue(typeKey<JsonKind>(), excluded, "excluded");
    return f.get<LocaleModel>();
}

TEST(LocaleModel, CellsFallBackOnlyWhenMissing) {
    auto m = parse(";\"en\";\"ru\"\r\n"
                   "\"k\";\"A\";\"B\"\r\n"
                   "\"only\";\"A\"\r\n"
                   "\"keyonly\"\r\n"
                   "\"empty\";\"\";\"B\"\r\n"
                   "\"lines\";\"one<br>two\";\"x\"\r\n"
                   "\"unterminated\";\"A\";\"B\"");
    EXPECT_EQ(m->localeCodes(), (std::vector<std::string>{"en", "ru"}));
    EXPECT_EQ(m->currentLocaleCode(), "en");
    EXPECT_EQ(m->get("k"), "A");
    EXPECT_EQ(m->get("lines"), "one\ntwo");
    // A cell that is present but empty counts as an answer and stays empty; a missing one, such as
    // the ru cell of "only", takes the en text "A".
    EXPECT_EQ(m->get("empty"), "");
    EXPECT_EQ(m->get("unterminated"), "") << "a last row without a line separator is not read";
    EXPECT_EQ(m->get("no_such_key"), "");
    m->setCurrentLocaleCode("ru");
    EXPECT_EQ(m->get("k"), "B");
    EXPECT_EQ(m->get("only"), "A");
    EXPECT_EQ(m->get("keyonly"), "");
    EXPECT_EQ(m->get("empty"), "B");
}

TEST(LocaleModel, LineEndsOfEveryKindEndARow) {
    // \r\n, a lone \r and \n each end one row.
    auto m = parse(";\"en\"\r\"a\";\"1\"\r\n\"b\";\"2\"\n\"c\";\"3\"\r\r\n\"d\";\"4\"\r");
    // The "\r\r\n" after "3" ends two rows, the second of them blank, and "d" must still be found
    // behind it.
    for (auto [key, text] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}})
        EXPECT_EQ(m->get(key), text) << key;
}

TEST(LocaleModel, ExcludedLanguagesAndSwitching) {
    auto m = parse(";\"en\";\"ja\";\"de\"\n\"k\";\"A\";\"J\";\"D\"\n", Json{"ja"});
    EXPECT_EQ(m->localeCodes(), (std::vector<std::string>{"en", "de"}));
    int changes = 0;
    m->addMessageListener(LocaleModelMessage::LOCALE_CHANGED, [&](IMessage&) { ++changes; });
    // Neither call counts as a change: ja was excluded and en is already current.
    m->setCurrentLocaleCode("ja");
    m->setCurrentLocaleCode("en");
    EXPECT_EQ(changes, 0);
    m->switchLocale();
    // Leaving out ja must not shift the columns: de reads "D", not "J".
    EXPECT_EQ(m->get("k"), "D");
    m->switchLocale();
    EXPECT_EQ(m->currentLocaleCode(), "en");
    EXPECT_EQ(changes, 2);
}

TEST(LocaleModel, TableWithoutLanguagesAnswersEmpty) {
    auto m = parse("");
    EXPECT_EQ(m->get("anything"), "");
    EXPECT_NO_THROW(m->switchLocale());
}

} // namespace
} // namespace mrv
