/*
 * Drives HttpClient, fetchUrl and resolveUrl mostly against servers on the loopback interface, so
 * real sockets are exercised without relying on an outside host. A transfer advances while
 * client.poll() is pumped, so a test sends, pumps until a captured variable changes, and then
 * checks it. The handle returned by a send owns the transfer: dropping it cancels, release() lets
 * it run on. The fixture adds an application folder for relative addresses, while the last test
 * checks the address rules alone, with no transfer.
 */
#include "platform/net/HttpClient.hpp"
#include "platform/net/FetchUrl.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/LoopbackTlsServer.hpp"
#include "support/Pump.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace mrv {
namespace {

using test::HttpTestRequest;
using test::HttpTestResponse;
using test::LoopbackHttpServer;
using test::pumpUntil;

// The order of the members matters: client is built from appFolder, so the folder path has to be
// declared first.
struct HttpFixture : ::testing::Test {
    // The process id and the test's name keep concurrent runs, and tests within one run, out of
    // each other's folders.
    std::filesystem::path appFolder =
        std::filesystem::temp_directory_path() / ("mrv-http-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // With false as the second policy field, plain http is accepted for loopback hosts only, which
    // is enough for the servers used here.
    HttpClient client{UrlPolicy{appFolder, false}};

    // This runs after the members are built, so the client receives its policy before the folder
    // exists on disk.
    void SetUp() override { std::filesystem::create_directories(appFolder / "data"); }
    void TearDown() override { std::filesystem::remove_all(appFolder); }

    /// Sends and waits for the completion.
    std::optional<HttpResponse> run(HttpRequest request, int timeoutMs = 5000) {
        std::optional<HttpResponse> result;
        request.onComplete = [&](HttpResponse& r) { result = std::move(r); };
        // The handle must stay in scope while pumping, since dropping it cancels the transfer.
        // When the wait runs out, that same cancelling on return keeps the callback from writing
        // to a result that no longer exists.
        HttpHandle handle = client.send(std::move(request));
        // The outcome of the wait is not looked at here: after a time-out the result is simply
        // empty, which callers catch with ASSERT_TRUE before they dereference it.
        pumpUntil([&] { return result.has_value(); }, [&] { client.poll(); }, timeoutMs);
        return result;
    }
    std::optional<HttpResponse> get(const std::string& url) {
        HttpRequest r;
        r.url = url;
        return run(std::move(r));
    }
};

/// The process's address space in megabytes, as the kernel counts it.
double virtualMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The label is 7 characters long, and stod skips the blanks after it and stops at the unit.
    // The kernel counts in kB, so a line with 204800 yields 200.
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0) return std::stod(line.substr(7)) / 1024.0;
    return 0;
}

// The loopback server serves each connection on a thread of its own; one left unjoined after its answer keeps its
// stack, so that the long runs against the stand-in grew by megabytes a request.
TEST_F(HttpFixture, LoopbackServerKeepsNoStacksOfAnsweredRequests) {
    LoopbackHttpServer server([](const HttpTestRequest&) { return HttpTestResponse{200, {}, "ok"}; });
    // One request goes ahead of the measurement so that whatever is set up once, on first use, is
    // already part of the baseline.
    ASSERT_TRUE(get(server.url("/warm")));
    const double before = virtualMegabytes();
    for (int i = 0; i < 200; ++i) {
        auto answer = get(server.url("/n" + std::to_string(i)));
        ASSERT_TRUE(answer && answer->ok()) << i;
    }
    // The limit allows 1 MB for each of the 200 requests, an eighth of one stack, which leaves
    // room for ordinary growth of the address space.
    EXPECT_LT(virtualMegabytes() - before, 200.0) << "200 answered requests at 8 MB of stack each would be 1600 MB";
    // The warm-up request counts too: 1 + 200 = 201.
    EXPECT_EQ(server.requests().size(), 201u);
}

TEST_F(HttpFixture, GetReportsBodyStatusAndProgress) {
    std::string big(300000, 'x');
    LoopbackHttpServer server([&](const HttpTestRequest& r) {
        if (r.path == "/big") return HttpTestResponse{200, {}, big};
        return HttpTestResponse{404, {}, "missing"};
    });
    std::vector<HttpProgress> progress;
    HttpRequest r;
    r.url = server.url("/big");
    r.onProgress = [&](const HttpProgress& p) { progress.push_back(p); };
    auto ok = run(std::move(r));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->ok());
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->text(), big);
    // Calling back() on an empty vector is undefined, so this has to end the test rather than
    // merely record a failure.
    ASSERT_FALSE(progress.empty());
    // The last report must cover the whole body: loaded and total both reach 300000.
    EXPECT_EQ(progress.back().loaded, big.size());
    EXPECT_EQ(progress.back().total, big.size());

    // An error page is an answer: the transport worked, and the status tells the rest.
    auto missing = get(server.url("/nothing"));
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->ok());
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->text(), "missing");
    EXPECT_EQ(client.activeCount(), 0u);
}

TEST_F(HttpFixture, PostsFormsAndJson) {
    // The server echoes the request body, so the text of each answer is exactly what the client
    // encoded and sent.
    LoopbackHttpServer server([](const HttpTestRequest& r) { return HttpTestResponse{200, {}, r.body}; });
    std::optional<HttpResponse> form, json;
    // Both handles stay alive through the pumping, so the two posts are in flight at the same time
    // and either may finish first.
    HttpHandle a = client.postForm(server.url("/service/support"), {{"json", "{\"a\":1} & more"}, {"x", "ż"}},
                                   [&](HttpResponse& r) { form = std::move(r); });
    HttpHandle b =
        client.postJson(server.url("/statistics"), R"({"k":[1,2]})", [&](HttpResponse& r) { json = std::move(r); });
    ASSERT_TRUE(pumpUntil([&] { return form && json; }, [&] { client.poll(); }));
    // Inside a value the ampersand becomes %26, while the one between the fields stays bare. A
    // space becomes %20 rather than a plus sign, and the last value is encoded as its two UTF-8
    // bytes, C5 BC.
    EXPECT_EQ(form->text(), "json=%7B%22a%22%3A1%7D%20%26%20more&x=%C5%BC");
    EXPECT_EQ(json->text(), R"({"k":[1,2]})");
    auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // The requests may reach the server in either order, so the expected type is chosen by path
    // and not by index.
    for (const auto& s : seen) {
        EXPECT_EQ(s.method, "POST");
        // Names are looked up in lower case, and at() throws when the header is absent, which
        // fails the test as well.
        EXPECT_EQ(s.headers.at("content-type"),
                  s.path == "/statistics" ? "application/json" : "application/x-www-form-urlencoded");
    }
}

TEST_F(HttpFixture, SizeCapTimeOutAndNetworkErrors) {
    LoopbackHttpServer server([](const HttpTestRequest& r) {
        HttpTestResponse out{200, {}, std::string(5000, 'y')};
        // 400 ms is well past the 100 ms limit set on the request below, yet far inside the 5000
        // ms that run() waits, so it is the client's own time-out that ends the transfer.
        if (r.path == "/slow") out.delayMs = 400;
        return out;
    });
    HttpRequest capped;
    capped.url = server.url("/x");
    // The body has 5000 bytes, so this cap is exceeded by a single byte, the smallest overrun
    // there is.
    capped.maxBytes = 4999;
    auto tooLarge = run(std::move(capped));
    ASSERT_TRUE(tooLarge);
    EXPECT_EQ(tooLarge->error, HttpError::TooLarge);
    // Exceeding the cap must not hand over the part that had already arrived.
    EXPECT_TRUE(tooLarge->body.empty());

    HttpRequest slow;
    slow.url = server.url("/slow");
    slow.timeoutMs = 100;
    auto timedOut = run(std::move(slow));
    ASSERT_TRUE(timedOut);
    EXPECT_EQ(timedOut->error, HttpError::TimedOut);

    // A port nobody listens on: bind one, then close it.
    int closedPort = 0;
    {
        LoopbackHttpServer gone([](const HttpTestRequest&) { return HttpTestResponse{}; });
        closedPort = gone.port();
    }
    auto refused = get("http://127.0.0.1:" + std::to_string(closedPort) + "/");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->error, HttpError::Network);
    EXPECT_FALSE(refused->message.empty());
}

TEST_F(HttpFixture, CancelStopsATransferAndItsCallbacks) {
    LoopbackHttpServer server([](const HttpTestRequest&) {
        HttpTestResponse out{200, {}, std::string(100000, 'z')};
        // The server holds back the rest after 1000 of the 100000 bytes, so the transfer cannot
        // finish by itself before it is cancelled.
        out.stallAfter = 1000;
        return out;
    });
    bool completed = false;
    std::uint64_t loaded = 0;
    HttpRequest r;
    r.url = server.url("/stall");
    r.onProgress = [&](const HttpProgress& p) { loaded = p.loaded; };
    r.onComplete = [&](HttpResponse&) { completed = true; };
    HttpHandle handle = client.send(std::move(r));
    // Waiting for the first 1000 bytes proves that the transfer is really running, so the cancel
    // below interrupts it midway and not before it began.
    ASSERT_TRUE(pumpUntil([&] { return loaded >= 1000; }, [&] { client.poll(); }));
    EXPECT_TRUE(handle.active());
    handle.cancel();
    EXPECT_FALSE(handle.active());
    EXPECT_EQ(client.activeCount(), 0u);
    // The extra polling gives a completion that was wrongly left queued the chance to show up.
    test::pumpFor(50, [&] { client.poll(); });
    EXPECT_FALSE(completed);

    // Dropping the handle cancels too; a completion may start the next transfer.
    {
        // The handle dies at the closing brace, before any poll. This callback sets the same flag
        // as the one above, so the check at the end of the test covers both cancelled transfers.
        HttpHandle dropped = client.get(server.url("/stall"), [&](HttpResponse&) { completed = true; });
    }
    EXPECT_EQ(client.activeCount(), 0u);
    LoopbackHttpServer quick([](const HttpTestRequest& q) { return HttpTestResponse{200, {}, q.path}; });
    std::string chained;
    // Declared outside the callback on purpose: a handle local to the callback would cancel the
    // chained transfer as soon as the callback returned.
    HttpHandle second;
    HttpHandle first = client.get(quick.url("/1"), [&](HttpResponse&) {
        second = client.get(quick.url("/2"), [&](HttpResponse& r2) { chained = r2.text(); });
    });
    ASSERT_TRUE(pumpUntil([&] { return !chained.empty(); }, [&] { client.poll(); }));
    EXPECT_EQ(chained, "/2");

    // A released transfer runs on unowned, as a statistics post that nobody waits for.
    std::string unowned;
    {
        HttpHandle fireAndForget = client.get(quick.url("/3"), [&](HttpResponse& r) { unowned = r.text(); });
        // Without this call, leaving the block would cancel the transfer. The callback still
        // refers to the string declared outside the block, which therefore has to live until the
        // answer is in.
        fireAndForget.release();
    }
    ASSERT_TRUE(pumpUntil([&] { return !unowned.empty(); }, [&] { client.poll(); }));
    EXPECT_EQ(unowned, "/3");
    EXPECT_FALSE(completed);
}

TEST(HttpClientLifetime, ACallbackMayDestroyTheClient) {
    LoopbackHttpServer server([](const HttpTestRequest& r) { return HttpTestResponse{200, {}, r.path}; });
    // The client is held by pointer here, not taken from the fixture, so that a callback can
    // destroy it.
    auto client = std::make_unique<HttpClient>(UrlPolicy{});
    int completions = 0;
    std::vector<HttpHandle> handles;
    for (const char* path : {"/a", "/b", "/c"})
        handles.push_back(client->get(server.url(path), [&](HttpResponse&) {
            ++completions;
            // This runs inside the client's own poll(), which therefore must not touch the client
            // once the callback returns.
            client.reset();
        }));
    ASSERT_TRUE(pumpUntil([&] { return client == nullptr; },
                          [&] {
                              if (client) client->poll();
                          }));
    // Three transfers were started, but the first completion removes the client, so the other two
    // must end without calling back.
    EXPECT_EQ(completions, 1);
    handles.clear(); // handles outliving their client cancel nothing and do no harm
}

TEST_F(HttpFixture, RedirectsKeepTheirSchemeAndPassThePolicy) {
    LoopbackHttpServer server([&](const HttpTestRequest& r) -> HttpTestResponse {
        if (r.path == "/hop") return {302, {{"Location", "/final"}}, ""};
        // The target would be acceptable if asked for directly; what gets it refused is the change
        // of scheme during a redirect.
        if (r.path == "/to-https") return {302, {{"Location", "https://127.0.0.1:1/secure"}}, ""};
        if (r.path == "/to-outside") return {301, {{"Location", "http://example.com/x"}}, ""};
        if (r.path == "/to-file") return {302, {{"Location", "file:///etc/passwd"}}, ""};
        return {200, {}, "final:" + r.method};
    });
    auto hop = get(server.url("/hop"));
    ASSERT_TRUE(hop);
    EXPECT_EQ(hop->text(), "final:GET");
    // The response carries the address that finally answered, with the relative Location resolved
    // against the server's address.
    EXPECT_EQ(hop->url, server.url("/final"));
    for (const char* path : {"/to-https", "/to-outside", "/to-file"}) {
        auto refused = get(server.url(path));
        ASSERT_TRUE(refused) << path;
        // Refused, as opposed to Network, shows that the policy stopped the hop and not a
        // connection that failed.
        EXPECT_EQ(refused->error, HttpError::Refused) << path;
    }
}

TEST_F(HttpFixture, RelativeAddressesLoadFromTheApplicationFolder) {
    // The temporary stream is closed at the end of this statement, so the content is on disk
    // before the request reads it.
    std::ofstream(appFolder / "data" / "config.json") << R"({"a":1})";
    auto file = get("./data/config.json");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->ok());
    EXPECT_EQ(file->text(), R"({"a":1})");
    // The query is not part of the file name, and a parent step is fine as long as the path stays
    // within the folder: this one ends at data/config.json.
    auto queried = get("data/../data/config.json?v=3");
    ASSERT_TRUE(queried);
    EXPECT_EQ(queried->text(), R"({"a":1})");

    auto missing = get("./data/none.json");
    ASSERT_TRUE(missing);
    // A file missing inside the folder is NotFound, whereas an address that leaves the folder, has
    // another scheme or is empty is Refused.
    EXPECT_EQ(missing->error, HttpError::NotFound);
    for (const char* refusedAddress : {"../outside", "/etc/passwd", "file:///etc/passwd", "ftp://127.0.0.1/x", ""}) {
        auto refused = get(refusedAddress);
        ASSERT_TRUE(refused) << refusedAddress;
        EXPECT_EQ(refused->error, HttpError::Refused) << refusedAddress;
    }
}

TEST_F(HttpFixture, HttpsVerifiesThePeer) {
    test::LoopbackTlsServer untrusted;
    auto answer = get(untrusted.url("/secret"));
    ASSERT_TRUE(answer);
    // A failed verification is reported with the same code as a closed port, and no part of an
    // answer comes with it.
    EXPECT_EQ(answer->error, HttpError::Network) << answer->text();
    EXPECT_TRUE(answer->body.empty());
    EXPECT_EQ(untrusted.requestsServed(), 0) << "no request goes to an unverified server";
}

TEST_F(HttpFixture, FetchUrlBlocksOnAWorkerThread) {
    LoopbackHttpServer server([](const HttpTestRequest& r) -> HttpTestResponse {
        // After the body come the stall position and the delay in milliseconds: this answer
        // arrives whole after 50 ms, while the next one sends its headers but none of its 100 body
        // bytes.
        if (r.path == "/ok") return {200, {}, "bytes", std::nullopt, 50};
        if (r.path == "/stall") return {200, {}, std::string(100, 's'), 0};
        return {404, {}, "missing"};
    });
    std::ofstream(appFolder / "data" / "local.txt") << "local";
    std::optional<std::vector<std::uint8_t>> ok, local, missing, refused, stalled;
    std::string missingWhy, refusedWhy, stalledWhy;
    // The worker fills the variables above without a lock; they may be read only after join(),
    // which orders its writes before the checks.
    std::thread worker([&] {
        UrlPolicy policy{appFolder, false};
        ok = fetchUrl(policy, server.url("/ok"));
        local = fetchUrl(policy, "data/local.txt");
        missing = fetchUrl(policy, server.url("/gone"), &missingWhy);
        refused = fetchUrl(policy, "http://example.org/x", &refusedWhy);
        // The final argument limits how long a silent server is waited for; the size cap before it
        // is the default, spelled out only to reach that position.
        stalled = fetchUrl(policy, server.url("/stall"), &stalledWhy, kDefaultMaxResponseBytes, 1000);
    });
    worker.join();
    EXPECT_FALSE(stalled) << "a stalled download ends";
    EXPECT_FALSE(stalledWhy.empty());
    ASSERT_TRUE(ok);
    EXPECT_EQ(std::string(ok->begin(), ok->end()), "bytes");
    ASSERT_TRUE(local);
    EXPECT_EQ(std::string(local->begin(), local->end()), "local");
    // This differs from HttpClient, where a 404 still counts as ok(): fetchUrl returns nothing and
    // puts the status into the reason.
    EXPECT_FALSE(missing) << "an error page is no content";
    EXPECT_NE(missingWhy.find("404"), std::string::npos);
    EXPECT_FALSE(refused);
    EXPECT_FALSE(refusedWhy.empty());
}

TEST(UrlPolicy, DecidesBySchemeHostAndFolder) {
    struct Case {
        const char* address;
        bool plainHttpAllowed;
        std::optional<UrlTarget::Kind> expected;
    };
    using K = UrlTarget::Kind;
    const Case cases[] = {
        {"https://static.example.org/static/config/a.json", false, K::Http},
        {"http://static.example.org/", false, std::nullopt},
        {"http://static.example.org/", true, K::Http},
        {"http://127.0.0.1:8080/x", false, K::Http},
        {"http://127.1.2.3/x", false, K::Http},
        {"http://localhost/x", false, K::Http},
        {"http://[::1]:81/x", false, K::Http},
        {"http://127.0.0.1.example.org/x", false, std::nullopt},
        {"http://user@evil.example.org/127.0.0.1", false, std::nullopt},
        {"HTTPS://Example.org/", false, K::Http},
        {"javascript:alert(1)", true, std::nullopt},
        {"file:///etc/passwd", true, std::nullopt},
        {"//example.org/x", true, std::nullopt},
        {"./static/music/a.mp3", false, K::File},
        {".", false, K::File},
        {"a/../../b", false, std::nullopt},
        {"/abs/path", false, std::nullopt},
    };
    for (const Case& c : cases) {
        std::string why;
        auto target = resolveUrl(UrlPolicy{"/app", c.plainHttpAllowed}, c.address, &why);
        // A mismatch has to stop here, because the branch below dereferences both optionals.
        ASSERT_EQ(target.has_value(), c.expected.has_value()) << c.address << ": " << why;
        if (target)
            EXPECT_EQ(target->kind, *c.expected) << c.address;
        else
            EXPECT_FALSE(why.empty()) << c.address;
    }
    // User info, query and fragment are dropped, since they can carry credentials; scheme, host,
    // port and path remain. An @ after the first slash of the path is no user info, so the third
    // address stays as it is.
    EXPECT_EQ(addressForLog("https://user:pw@api.example.org:8080/service/x?authKey=s3cret#f"),
              "https://api.example.org:8080/service/x");
    EXPECT_EQ(addressForLog("./assets/version?v=1"), "./assets/version");
    EXPECT_EQ(addressForLog("https://host/a@b"), "https://host/a@b");
    auto file = resolveUrl(UrlPolicy{"/app", false}, "./static//music/../music/a.mp3");
    ASSERT_TRUE(file);
    // The doubled slash and the parent step are folded away before the path is joined to the
    // folder.
    EXPECT_EQ(file->file, std::filesystem::path("/app/static/music/a.mp3"));
}

} // namespace
} // namespace mrv
