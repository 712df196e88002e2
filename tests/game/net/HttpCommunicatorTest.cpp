/*
 * Runs the HTTP model against a local server and records what the model announces. Requests leave
 * through a client that the test polls by hand, so the server's answers arrive while a pump is
 * running. Listeners turn each message into one line of text, and the cases compare those lines
 * with the requests the server saw. make() wires the factory and has to run before http is used;
 * TearDown disposes the model before it empties the factory.
 */
#include "game/commands/guards/net/NetGuards.hpp"
#include "game/commands/guards/response/ResponseGuards.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/http/HTTPService.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/Pump.hpp"

#include <gtest/gtest.h>

namespace mrv {
namespace {

// Members are destroyed in reverse order, so the model and the factory go before the client they
// refer to, and the server goes last. Keep client above factory and http.
struct HttpFixture : testing::Test {
    test::LoopbackHttpServer server{[](const test::HttpTestRequest& r) {
        test::HttpTestResponse answer;
        answer.body = R"({"result":"OK","path":")" + r.path + "\"}";
        // The delay lets a later request overtake this one, and gives close() time to cancel it.
        if (r.path == "/slow") answer.delayMs = 150;
        return answer;
    }};
    HttpClient client{UrlPolicy{".", false}};
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<HTTPCommunicatorModel> http;
    std::vector<std::string> events;

    void make(Json list) {
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        factory->mapToValue(typeKey<HttpClient>(), Value::ref(client));
        factory->mapToValue(typeKey<JsonKind>(), std::move(list), "httpCommunicatorBaseURLList");
        factory->mapToValue(typeKey<std::string>(), server.url(""), "statisticsServerBaseURL");
        factory->mapToValue(typeKey<std::string>(), std::string("k3y"), "leadersAuthKey");
        http = factory->get<HTTPCommunicatorModel>();
        using M = HTTPCommunicatorModelMessage;
        for (const MessageType* type : {&M::PRE_REQUEST, &M::RESPONSE, &M::IO_ERROR, &M::SECURITY_ERROR})
            http->addMessageListener(*type, [this, type](IMessage&) {
                // The url and base address are read when the message is sent, so a line shows what
                // the model reports at that moment.
                events.push_back(std::string(type->name()) + " " + http->url() + " " + http->apiServerBaseURL().url());
            });
    }
    void SetUp() override {
        // Two entries share id 2, so a lookup has to choose; the one listed first is expected.
        make(Json::array({{{"id", 1}, {"type", "PROD"}, {"url", server.url("")}},
                          {{"id", 2}, {"type", "DEV"}, {"url", "http://x"}},
                          {{"id", 2}, {"type", "DEV"}, {"url", "http://y"}}}));
    }
    void TearDown() override {
        http->dispose();
        factory->clear();
    }
    // Counts the answers since events was last cleared, not since the last call: after pumpFor(1),
    // the next request is awaited with pumpFor(2). A SECURITY_ERROR is not counted.
    bool pumpFor(std::size_t responses) {
        return test::pumpUntil(
            [&] {
                std::size_t n = 0;
                for (const auto& e : events)
                    n += e.rfind("RESPONSE", 0) == 0 || e.rfind("IO_ERROR", 0) == 0;
                return n >= responses;
            },
            [&] { client.poll(); });
    }
};

TEST_F(HttpFixture, OneAwaitedRequestAtATimeEachWithItsOwnPathAndBody) {
    EXPECT_EQ(http->getAPIBaseURLById(2)->url(), "http://x");
    EXPECT_EQ(http->getAPIBaseURLById(7), nullptr);
    http->sendRequest2("/service/android/register", {{"user", {{"accountId", "a"}}}});
    EXPECT_TRUE(http->isWaitingForResponse());
    // Sent while the first request is still awaited, so it is dropped: the server sees two
    // requests in this test, not three.
    http->sendRequest("/service/zones");
    ASSERT_TRUE(pumpFor(1));
    EXPECT_FALSE(http->isWaitingForResponse());
    EXPECT_EQ(http->url(), "/service/android/register");
    http->sendRequest("/service/zones");
    ASSERT_TRUE(pumpFor(2));
    EXPECT_EQ(http->data(), R"({"result":"OK","path":"/service/zones"})");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u) << "the send while waiting was dropped";
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "json=%7B%22user%22%3A%7B%22accountId%22%3A%22a%22%7D%7D");
    EXPECT_EQ(requests[1].body, "") << "a path-only send carries no earlier body";
}

TEST_F(HttpFixture, AStatisticsPostRunsBesideTheAwaitedRequest) {
    // The last argument, false, sends without awaiting, which leaves the model free for the
    // request below.
    http->sendRequestWithJsonHeader("/slow", {{"step", 1}}, false);
    EXPECT_FALSE(http->isWaitingForResponse());
    EXPECT_EQ(http->apiServerBaseURL().url(), server.url("")) << "the API address is back";
    http->sendRequest(HTTPService::GET_LEADERS.url());
    ASSERT_TRUE(pumpFor(2));
    // Two PRE_REQUEST lines come first, then the quick answer, then the one held back for 150 ms.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0], "PRE_REQUEST /slow " + server.url(""));
    EXPECT_EQ(events[2], "RESPONSE /service/statistics/top_frags_users?authKey=k3y " + server.url(""));
    EXPECT_EQ(events[3], "RESPONSE /slow " + server.url("")) << "the late answer names its own path";
    for (const auto& r : server.requests())
        if (r.path == "/slow") {
            EXPECT_EQ(r.headers.at("content-type"), "application/json");
            EXPECT_EQ(r.body, R"({"step":1})");
        }
}

TEST_F(HttpFixture, CloseForgetsTheAwaitedRequest) {
    http->close();
    http->sendRequest("/slow");
    http->close();
    EXPECT_FALSE(http->isWaitingForResponse());
    http->sendRequest("/service/zones");
    ASSERT_TRUE(pumpFor(1));
    // 250 ms outlasts the 150 ms delay, so a late answer to /slow would show up as a fourth event.
    test::pumpFor(250, [&] { client.poll(); });
    ASSERT_EQ(events.size(), 3u) << "the cancelled request never answers";
    EXPECT_EQ(events[2], "RESPONSE /service/zones " + server.url(""));
}

TEST_F(HttpFixture, AddressesThePolicyRefusesAndMissingOnes) {
    http->setBaseURL(APIServerBaseURLVo().setURL("ftp://files.example"));
    http->sendRequest("/service/zones");
    // pumpFor() would not see a SECURITY_ERROR, so this waits for two events: the PRE_REQUEST and
    // the refusal.
    ASSERT_TRUE(test::pumpUntil([&] { return events.size() == 2; }, [&] { client.poll(); }));
    EXPECT_EQ(events[1].rfind("SECURITY_ERROR", 0), 0u);
    EXPECT_FALSE(http->isWaitingForResponse());

    // make() maps the same names again, so the old model is disposed and the factory emptied
    // first.
    http->dispose();
    events.clear();
    factory->clear();
    make(Json::array());
    EXPECT_EQ(http->apiServerBaseURL().id(), 0);
    http->sendRequest("/service/zones");
    EXPECT_EQ(events.back(), "IO_ERROR /service/zones ") << "no base address: no file is read instead";
}

TEST_F(HttpFixture, APathOfNoServiceFailsTheGuardsThatLookItUp) {
    factory->mapObject<IHTTPCommunicatorModel>(http);
    // Both listeners below hold this lambda by reference, so the model must send neither message
    // after the test body has returned.
    auto check = [&](auto guard) {
        factory->injectDependencies(*guard);
        try {
            guard->allows();
            ADD_FAILURE() << "a path of no service was looked up";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Invalid enum url: /nowhere");
        }
    };
    http->addMessageListener(HTTPCommunicatorModelMessage::PRE_REQUEST,
                             [&](IMessage&) { check(factory->get<RequestHTTPActionLocksAppGuards>()); });
    http->addMessageListener(HTTPCommunicatorModelMessage::RESPONSE,
                             [&](IMessage&) { check(factory->get<LatestHTTPResponseIsJSONGuards>()); });
    http->sendRequest("/nowhere");
    ASSERT_TRUE(pumpFor(1));
}

TEST(HTTPService, LookupsAndHiddenKeys) {
    HTTPService::setLeadersAuthKey("secretkey");
    EXPECT_EQ(&HTTPService::fromURL("/service/statistics/top_frags_users?authKey=secretkey"),
              &HTTPService::GET_LEADERS);
    EXPECT_EQ(&HTTPService::fromURL("/service/zones"), &HTTPService::GET_SOCKET_SERVERS);
    EXPECT_FALSE(HTTPService::REGISTER.throwErrorOnFail());
    EXPECT_TRUE(HTTPService::REGISTER.lockApp());
    EXPECT_FALSE(HTTPService::LOG_MISSION_PROGRESS.lockApp());
    try {
        // The key differs from the one set above, so nothing matches; the message masks the key's
        // value and keeps the rest of the query.
        HTTPService::fromURL("/service/statistics/top_frags_users?authKey=other&x=1");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Invalid enum url: /service/statistics/top_frags_users?authKey=***&x=1");
    }
    EXPECT_THROW(APIServerBaseURLVo(Json{{"id", 1}, {"type", "LOCAL"}, {"url", "u"}}), std::exception);
    EXPECT_EQ(APIServerBaseURLVo(Json{{"id", 3}, {"type", "DEV"}, {"url", "u"}}).type(), &APIServerType::DEV);
}

} // namespace
} // namespace mrv
