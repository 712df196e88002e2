#pragma once
// The pre-initialisation stage between the entry stage and the game. Once the application's code is in, the entry
// stage makes it by name from the class registry with the loading info; it creates the game with the same info,
// hands the game to the application and is done.

#include "core/factory/Injectable.hpp"
#include "game/app/MRVGame.hpp"

#include <memory>

namespace mrv {

class PreInit final : public Injectable {
public:
    /// The name the entry stage looks the class up by.
    static constexpr const char* NAME = "PreInit";

    explicit PreInit(const LoadingInfo& info)
        : info_(info) {}

    /// Creates the game, which on Android starts the attribution service before anything else.
    std::unique_ptr<MRVGame> createGame() const { return std::make_unique<MRVGame>(info_); }

private:
    LoadingInfo info_;
};

} // namespace mrv
