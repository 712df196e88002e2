#pragma once
// Synchronous loading of an address for worker threads (the asset manager's loaders): the same
// policy, redirects and size cap as HttpClient, blocking until the answer is in.

#include "platform/net/HttpClient.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class AssetManager;

/// How long a blocking fetch waits for the next byte before it gives up: a stalled download must
/// end, since nothing can cancel a worker that waits.
inline constexpr std::int64_t kFetchStallTimeoutMs = 20000;

/// The body of a 2xx answer (or of the file a relative address names), or nullopt with `error`
/// set. Blocks the calling thread: never call it on the event thread.
std::optional<std::vector<std::uint8_t>> fetchUrl(const UrlPolicy& policy, const std::string& address,
                                                  std::string* error = nullptr,
                                                  std::size_t maxBytes = kDefaultMaxResponseBytes,
                                                  std::int64_t stallTimeoutMs = kFetchStallTimeoutMs);

/// The cap for what the asset manager loads from an address: asset bundles are large.
inline constexpr std::size_t kMaxAssetSourceBytes = 256u * 1024u * 1024u;

/// fetchUrl under one policy, in the form of the asset manager's source loaders.
using UrlSourceLoader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string&, std::string*)>;
UrlSourceLoader urlSourceLoader(UrlPolicy policy, std::size_t maxBytes = kMaxAssetSourceBytes);

/// Lets `assets` load http and https addresses under `policy`.
void addUrlSources(AssetManager& assets, const UrlPolicy& policy);

} // namespace mrv
