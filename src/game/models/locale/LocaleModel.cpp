/*
 * Parses a semicolon-separated table of texts into one key-to-text map per language and serves
 * texts in the current language. init() needs csv_ and excluded_ to be set, and fills maps_ and
 * codes_ in the header's column order. The first code kept becomes current; get() reads that
 * language's map, and the two switching methods change it and send LOCALE_CHANGED.
 */
#include "game/models/locale/LocaleModel.hpp"

#include "platform/runtime/Log.hpp"

#include <algorithm>

namespace mrv {

namespace {

// `s` with every `from` replaced by `to`, copied a run at a time.
std::string replaced(std::string_view s, std::string_view from, std::string_view to) {
    // The searched text must not be empty, or the search would find the same place forever.
    std::string out;
    out.reserve(s.size());
    size_t start = 0;
    for (size_t at = s.find(from); at != std::string_view::npos; at = s.find(from, start)) {
        out.append(s, start, at - start).append(to);
        start = at + from.size();
    }
    return out.append(s, start);
}

std::string withoutQuotes(std::string_view s) { return replaced(s, "\"", ""); }

std::string withLineBreaks(std::string_view s) { return replaced(s, "<br>", "\n"); }

// The parts are views into the given text, which must outlive them. There is at least one part,
// and empty ones are kept: "a;;b" gives "a", "" and "b".
std::vector<std::string_view> split(std::string_view s, std::string_view separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
        parts.push_back(s.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(s.substr(start));
    return parts;
}

} // namespace

void LocaleModel::init() {
    std::string text = *csv_;
    // The UTF-8 byte order mark has to go first, because the header is cut by position below.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    // Line ends of any kind become one \n.
    const std::string normalised = replaced(replaced(text, "\r\n", "\n"), "\r", "\n");
    // The text after the last line separator is never read: the file ends with one.
    std::vector<std::string_view> lines = split(normalised, "\n");
    if (lines.empty()) return;
    // Drops a one-character first column and its separator: k;"en";"de" leaves the codes en and
    // de.
    std::string_view header = lines[0].size() >= 2 ? lines[0].substr(2) : std::string_view();
    const std::string headerText = withoutQuotes(header);
    std::vector<std::string> allCodes;
    for (std::string_view code : split(headerText, ";"))
        allCodes.emplace_back(code);

    std::vector<std::string> excluded;
    if (excluded_->is_array())
        for (const Json& code : *excluded_)
            if (code.is_string()) excluded.push_back(code.get<std::string>());
    auto isExcluded = [&](const std::string& code) {
        return std::find(excluded.begin(), excluded.end(), code) != excluded.end();
    };

    // Each line is cut into its cells once, whatever the number of languages.
    struct Row {
        std::string key;
        // Views into normalised, so rows cannot outlive this call.
        std::vector<std::string_view> cells;
    };
    std::vector<Row> rows;
    rows.reserve(lines.size());
    for (size_t line = 1; line + 1 < lines.size(); ++line) {
        // Cutting at quote, semicolon, quote keeps a lone semicolon inside a text. The line
        // "ok";"Yes";"Ja" still has its outer quotes on the first and last cells, which
        // withoutQuotes() removes.
        std::vector<std::string_view> cells = split(lines[line], "\";\"");
        rows.push_back({withoutQuotes(cells[0]), std::move(cells)});
    }
    for (size_t n = 0; n < allCodes.size(); ++n) {
        // Skipping by index keeps n counting excluded columns too, so code n still matches cell n
        // + 1.
        if (isExcluded(allCodes[n])) continue;
        LocaleMap& map = maps_[allCodes[n]];
        for (size_t r = 0; r < rows.size(); ++r) {
            const Row& row = rows[r];
            if (n + 1 < row.cells.size()) {
                map[row.key] = withLineBreaks(withoutQuotes(row.cells[n + 1]));
            } else {
                logd("LocaleModel", "Missing cell on line: {}, on param: {}", r + 2, row.key);
                // A short line falls back to the first language column, or to empty text if it has
                // only a key.
                map[row.key] = row.cells.size() > 1 ? withLineBreaks(withoutQuotes(row.cells[1])) : std::string();
            }
        }
        codes_.push_back(allCodes[n]);
    }
    if (!codes_.empty()) current_ = codes_.front();
}

const LocaleModel::LocaleMap* LocaleModel::getLocaleMapByCode(const std::string& code) const {
    // Uses find because indexing would add an empty map for an unknown code.
    auto it = maps_.find(code);
    return it == maps_.end() ? nullptr : &it->second;
}

const std::string& LocaleModel::get(const std::string& key) const {
    // Static, so that a reference to it stays valid after the return.
    static const std::string empty;
    const LocaleMap* map = getLocaleMapByCode(current_);
    if (map) {
        auto it = map->find(key);
        if (it != map->end()) {
            if (it->second.empty()) logd("LocaleModel", "WARNING: missing locale key: {}", key);
            return it->second;
        }
    }
    logd("LocaleModel", "WARNING: missing locale key: {}", key);
    return empty;
}

LocaleModel& LocaleModel::switchLocale() {
    if (!codes_.empty()) {
        auto it = std::find(codes_.begin(), codes_.end(), current_);
        // Wraps round: with en and de, de is followed by en. A current code not in the list leads
        // to the first. The message below is sent even if the code stays the same.
        size_t next = it == codes_.end() ? 0 : size_t(it - codes_.begin()) + 1;
        current_ = codes_[next < codes_.size() ? next : 0];
    }
    notify(LocaleModelMessage::LOCALE_CHANGED);
    return *this;
}

LocaleModel& LocaleModel::setCurrentLocaleCode(const std::string& code) {
    if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) {
        logd("LocaleModel", "Warning: invalid locale code: {}", code);
        return *this;
    }
    // Choosing the current language again sends no message.
    if (code == current_) return *this;
    current_ = code;
    notify(LocaleModelMessage::LOCALE_CHANGED);
    return *this;
}

void LocaleModel::dispose() {
    // The current code is kept, but with its map gone get() returns empty text for every key.
    maps_.clear();
    codes_.clear();
    AbstractModel::dispose();
}

} // namespace mrv
