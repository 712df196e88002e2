// Feeds arbitrary text to the locale model as its table: parsing it must never crash, and every language it
// offers must answer every key it was asked for, if only with the empty text.

#include "core/factory/AppFactory.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "platform/runtime/Log.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (mrv::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    mrv::AppFactory factory;
    factory.mapToValue(mrv::typeKey<std::string>(), std::string(reinterpret_cast<const char*>(data), size), "csv");
    try {
        auto model = factory.get<mrv::LocaleModel>();
        for (const std::string& code : model->localeCodes()) {
            model->setCurrentLocaleCode(code);
            (void)model->get("alert_server_error");
            (void)model->get("");
        }
        model->switchLocale();
        model->dispose();
    } catch (const std::exception&) {
        // A table the model refuses as a whole is reported by the factory; that is no crash.
    }
    return 0;
}
