// The in-process server hands its answers to the client while its handler runs. A fault of the client's while it
// reads one of them is the client's own: it reaches the application's uncaught-error report, and the server's
// handler goes on with what follows the answer (here the second answer of a bot's creation).
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "support/AppFixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace mrv {
namespace {

class OfflineAnswers : public test::AppFixture {};

TEST_F(OfflineAnswers, AClientFaultInAnAnswerIsReportedAndTheServerHandlerGoesOn) {
    if (!assetsBuilt("levels/warehouse/phys.json")) GTEST_SKIP() << "the asset build is off";
    startToMenu();
    ASSERT_FALSE(HasFatalFailure());
    hearLog();
    auto socket = driver->game().contextFactory().get<ISocketCommunicatorModel>();
    ASSERT_TRUE(socket);
    std::vector<std::int32_t> heard;
    bool thrown = false;
    const ListenerToken token = socket->addMessageListener(SocketCommunicatorModelMessage::RESPONSE, [&](IMessage&) {
        const std::int32_t id = socket->responseActionId();
        heard.push_back(id);
        if (id == SocketAction::CREATE_BOT.id() && !thrown) {
            thrown = true;
            throw std::runtime_error("a fault of the client");
        }
    });
    road->enterPractice(1);
    EXPECT_TRUE(waitFor([&] { return thrown; }, 30)) << "the practice round asks for its bots";
    driver->advance(1);
    socket->removeMessageListener(token);

    const auto created = std::find(heard.begin(), heard.end(), SocketAction::CREATE_BOT.id());
    ASSERT_NE(created, heard.end());
    EXPECT_NE(std::find(created, heard.end(), SocketAction::BOT_JOINED.id()), heard.end())
        << "the server's handler sent what follows the answer";
    EXPECT_TRUE(logged("Uncaught error: a fault of the client"));
    EXPECT_FALSE(logged("failed and was dropped")) << "the server took the client's fault for its own";
}

} // namespace
} // namespace mrv
