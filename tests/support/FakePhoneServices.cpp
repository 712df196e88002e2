/*
 * Lets a test decide when a held account or achievement request is answered, and turns sharing and
 * analytics calls into one line of text each. A finish method empties its pending slot and calls
 * what was in it; with an empty slot it does nothing.
 */
#include "support/FakePhoneServices.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace mrv::test {

bool CallLog::called(const std::string& call) const { return count(call) > 0; }

// Compares whole strings, so a call matches only with its arguments, spelled and ordered as
// recorded.
std::size_t CallLog::count(const std::string& call) const {
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
}

std::string FakeAds::num(double v) { return fmt::format("{}", v); }

void FakeGameServices::finishSilent(std::optional<GameAccount> account, GameServicesFailure failure) {
    // The slot is emptied before the callback runs, so a request the callback makes in turn can
    // fill it again without being wiped afterwards.
    auto done = std::exchange(pendingSilent, nullptr);
    if (done) done(std::move(account), failure);
}

void FakeGameServices::finishSignIn(std::optional<GameAccount> account, GameServicesFailure failure) {
    auto done = std::exchange(pendingSignIn, nullptr);
    if (done) done(std::move(account), failure);
}

void FakeGameServices::finishSignOut(bool ok) {
    auto done = std::exchange(pendingSignOut, nullptr);
    if (done) done(ok, {});
}

void FakeGameServices::finishConnect(std::optional<std::string> displayName, GameServicesFailure failure) {
    auto done = std::exchange(pendingConnect, nullptr);
    if (done) done(std::move(displayName), failure);
}

void FakeGameServices::finishAchievements(int status, std::vector<PlatformAchievement> list,
                                          const std::string& message) {
    auto done = std::exchange(pendingAchievements, nullptr);
    if (done) done(status, std::move(list), message);
}

void FakeSharing::shareItems(const std::vector<std::string>& items) {
    std::string call = "shareItems";
    for (const auto& i : items)
        call += " " + i;
    record(call);
}

void FakeSharing::logSocialEvent(const std::string& name, double valueToSum,
                                 const std::map<std::string, std::string>& parameters) {
    std::string call = fmt::format("logSocialEvent {} {}", name, valueToSum);
    // The map iterates in key order, so parameters b=2 and a=1 always read " a=1 b=2", however
    // they were added.
    for (const auto& [k, v] : parameters)
        call += " " + k + "=" + v;
    record(call);
}

void FakeAnalytics::designEvent(const std::string& id, std::optional<double> value) {
    // Tests presence, not the number: a value of 0 is still written.
    record(value ? fmt::format("designEvent {} {}", id, *value) : "designEvent " + id);
}

void FakeAnalytics::businessEvent(const std::string& currency, double amount, const std::string& itemId) {
    record(fmt::format("businessEvent {} {} {}", currency, amount, itemId));
}

} // namespace mrv::test
