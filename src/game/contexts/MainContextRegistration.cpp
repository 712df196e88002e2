#include "game/contexts/MainContextRegistration.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/contexts/game/IGameContext.hpp"
#include "game/contexts/lobby/ILobbyContext.hpp"
#include "game/models/config/ConfigModels.hpp"
#include "game/models/config/payments/PaymentsConfigModel.hpp"
#include "game/models/videoLimit/VideoLimitModel.hpp"

namespace mrv {

void registerMainContextClasses(ClassRegistry& r) {
    // The module contexts are asked for by interface; their owners register "LobbyContext" and "GameContext"
    // beside these names, and the factory finds them by dropping the leading "I".
    r.add<ILobbyContext>("com.tarvo.mrv.contexts.lobby.ILobbyContext");
    r.add<IGameContext>("com.tarvo.mrv.contexts.game.IGameContext");

    r.add<AdsConfigModel>("com.tarvo.mrv.models.config.ads.IAdsConfigModel");
    r.add<AdsConfigModel>("com.tarvo.mrv.models.config.ads.AdsConfigModel");
    r.add<PaymentsConfigModel>("com.tarvo.mrv.models.config.payments.IPaymentsConfigModel");
    r.add<PaymentsConfigModel>("com.tarvo.mrv.models.config.payments.PaymentsConfigModel");
    r.add<VideoLimitModel>("com.tarvo.mrv.models.videoLimit.IVideoLimitModel");
    r.add<VideoLimitModel>("com.tarvo.mrv.models.videoLimit.VideoLimitModel");
}

} // namespace mrv
