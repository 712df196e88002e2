#pragma once
// Every text the player reads, by key and language, parsed once from the locale table (a CSV of quoted cells:
// a header naming the language columns, then one row per key). `get` answers in the current language.

#include "core/mvc/model/Model.hpp"

#include <string>
#include <unordered_map>
#include <vector>

namespace mrv {

struct LocaleModelMessage {
    static constexpr MessageType LOCALE_CHANGED{"LOCALE_CHANGED"};
};

class LocaleModel final : public AbstractModel {
public:
    using LocaleMap = std::unordered_map<std::string, std::string>;

    void init() override;

    const std::vector<std::string>& localeCodes() const { return codes_; }
    /// The key-to-text map of a usable language, or null.
    const LocaleMap* getLocaleMapByCode(const std::string& code) const;
    /// The text in the current language; the empty text when the key has none.
    const std::string& get(const std::string& key) const;
    const std::string& currentLocaleCode() const { return current_; }

    /// Goes to the next usable language (after the last, the first) and announces it.
    LocaleModel& switchLocale();
    /// Goes to a usable language; an unknown or excluded code changes nothing.
    LocaleModel& setCurrentLocaleCode(const std::string& code);
    void dispose() override;

private:
    Autowired<std::string> csv_{this, "csv"};
    Autowired<Json> excluded_{this, "excluded", orElse(Json::array())};

    std::unordered_map<std::string, LocaleMap> maps_;
    std::vector<std::string> codes_;
    std::string current_;
};

using ILocaleModel = LocaleModel;
using ILocaleModelImmutable = const LocaleModel;

} // namespace mrv
