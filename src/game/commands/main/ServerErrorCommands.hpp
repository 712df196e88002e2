#pragma once
// The player's side of a failing server: the server-error alert after a socket error or a failed API request
// whose service counts its failure as an error, and the warning for an answer to an unknown request.

#include "game/commands/AbstractAppCommand.hpp"
#include "game/commands/net/AbstractCommunicatorCommand.hpp"

namespace mrv {

class LocaleModel;

/// Builds and shows a warning alert with the common title and OK button.
void showWarningAlert(ICommandMapper& mapper, const LocaleModel& locale, const std::string& textKey);

/// A socket input-output or security error: logged out of the API, disconnected, then the server-error alert.
class HandleSocketServerErrorCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<const LocaleModel> localeModel{this};
};

/// A failed HTTP request: for a service whose failure is an error, as for a socket error.
class HandleAPIServerErrorCommand final : public AbstractCommunicatorCommand {
public:
    void execute() override;

private:
    Autowired<const LocaleModel> localeModel{this};
};

/// The answer to a request the server did not know.
class HandleUnknownSocketActionCommand final : public AbstractAppCommand {
public:
    void execute() override;

private:
    Autowired<const LocaleModel> localeModel{this};
    Autowired<ICommandMapper> commandMapper{this};
};

} // namespace mrv
