/*
 * Turns a console value into a URL and makes it the HTTP client's base address, as a server record
 * of the custom type.
 */
#include "game/commands/main/DebugSettingCommands.hpp"

#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/http/HTTPService.hpp"

namespace mrv {

std::string customApiAddress(const std::string& value) {
    std::string out;
    out.reserve(value.size() + 3);
    int replaced = 0;
    for (char c : value) {
        if (c == '_' && replaced < 2)
            out += replaced++ == 0 ? "://" : ":";
        else
            out += c;
    }
    return out;
}

void SetAPIServerURLCommand::execute() {
    APIServerBaseURLVo record;
    record.setId(CUSTOM_ID).setType(&APIServerType::CUSTOM).setURL(customApiAddress(*value));
    httpCommunicator->setBaseURL(std::move(record));
}

} // namespace mrv
