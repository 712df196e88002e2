/*
 * Turns the callback-driven HttpClient into a blocking call by polling a private client until its
 * completion callback fills a local answer. The source loaders wrap that call and each keep a copy
 * of the policy, so they do not depend on the caller's object.
 */
#include "platform/net/FetchUrl.hpp"

#include "platform/display/AssetManager.hpp"

namespace mrv {

std::optional<std::vector<std::uint8_t>> fetchUrl(const UrlPolicy& policy, const std::string& address,
                                                  std::string* error, std::size_t maxBytes,
                                                  std::int64_t stallTimeoutMs) {
    // A client of its own: HttpClient belongs to one thread.
    HttpClient client(policy);
    std::optional<HttpResponse> answer;
    HttpRequest request;
    request.url = address;
    request.maxBytes = maxBytes;
    request.stallTimeoutMs = stallTimeoutMs;
    request.onComplete = [&](HttpResponse& r) { answer = std::move(r); };
    // The handle must live through the loop, because destroying it cancels the request and the
    // answer would never come.
    HttpHandle handle = client.send(std::move(request));
    while (!answer) {
        client.poll();
        if (!answer) client.wait(100);
    }
    if (!answer->ok()) {
        if (error) *error = answer->message;
        return std::nullopt;
    }
    // Status 0 is a file answer, which has no HTTP status to check.
    if (answer->status != 0 && (answer->status < 200 || answer->status >= 300)) {
        if (error) *error = address + ": status " + std::to_string(answer->status);
        return std::nullopt;
    }
    return std::move(answer->body);
}

UrlSourceLoader urlSourceLoader(UrlPolicy policy, std::size_t maxBytes) {
    return [policy = std::move(policy), maxBytes](const std::string& address, std::string* error) {
        return fetchUrl(policy, address, error, maxBytes);
    };
}

void addUrlSources(AssetManager& assets, const UrlPolicy& policy) {
    assets.setSourceLoader("https", urlSourceLoader(policy));
    assets.setSourceLoader("http", urlSourceLoader(policy));
}

} // namespace mrv
