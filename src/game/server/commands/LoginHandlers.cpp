#include "game/server/commands/LoginHandlers.hpp"

#include "core/common/WeakRef.hpp"
#include "game/enums/Mod.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecModel.hpp"
#include "game/models/gameItemsSpec/GameItemsSpecVo.hpp"
#include "platform/display/AssetManager.hpp"

#include <stdexcept>

namespace mrv {

const SocketAction& HandleLoginRequestCommand::getAction() const { return SocketAction::LOGIN; }

void HandleLoginRequestCommand::writeResponse() {
    // An id of no mode throws "Invalid enum id: " and is refused; the mode stays.
    const Mod& mod = Mod::fromId(JsonReader(requestJson).int32("mod"));
    roomModel->setSelectedMod(&mod);
    AbstractHandleJSONRequestCommand::writeResponse();
    responseJson["data"]["userId"] = UserIDModel::PLAYER_USER_ID;
}

const SocketAction& HandlePersonalDataRequestCommand::getAction() const { return SocketAction::PERSONAL_DATA; }

void HandlePersonalDataRequestCommand::writeResponse() {
    const UserModel* player = userListModel->getImmutable(UserIDModel::PLAYER_USER_ID);
    if (!player) throw std::runtime_error("No player account: the default user file is missing");
    AbstractHandleJSONRequestCommand::writeResponse();
    responseJson["data"]["user"] = player->json();
}

void HandlePersonalDataRequestCommand::passResponseBytes() {
    if (UserModel* player = userListModel->get(UserIDModel::PLAYER_USER_ID)) {
        auto shared = std::dynamic_pointer_cast<UserModel>(player->shared_from_this());
        factory->mapObject<IUserModel>(shared);
    }
    AbstractHandleJSONRequestCommand::passResponseBytes();
}

const SocketAction& HandleGameItemsRequestCommand::getAction() const { return SocketAction::GAME_ITEMS; }

namespace {

/// The files a server's catalogue was last filled from, and the catalogue record they made: the server loads its
/// files once, and a later login that finds its catalogue still holding that record has nothing to fill again.
/// The answer made of that "data.json" is kept as well and handed over again at every login, the same object,
/// rather than a copy of the whole file made for each (which the client would then compare whole).
struct FilledCatalogue {
    std::weak_ptr<const Json> data, maps, offline;
    std::weak_ptr<const GameItemsSpecVo> record;
    std::weak_ptr<const Json> answered;
    std::shared_ptr<const Json> answer;

    bool holds(const GameItemsSpecModel& model, const std::shared_ptr<const Json>& dataFile,
               const std::shared_ptr<const Json>& mapsFile, const std::shared_ptr<const Json>& offlineFile) const {
        return refersTo(record, model.data()) && refersTo(data, dataFile) && refersTo(maps, mapsFile) &&
               refersTo(offline, offlineFile);
    }
};

FilledCatalogue& lastFilledCatalogue() {
    static FilledCatalogue filled;
    return filled;
}

} // namespace

void HandleGameItemsRequestCommand::writeResponse() {
    if (!assetManager) throw std::runtime_error("The server's data files are not loaded");
    auto data = assetManager->json("dataJson");
    auto maps = assetManager->json("mapsJson");
    auto offline = assetManager->json("offlineMapsJson");
    if (!data || !data->is_object()) throw std::runtime_error("data.json is missing or not an object");
    if (!maps || !offline) throw std::runtime_error("maps.json or offline_maps.json is missing");
    // The server's own catalogue is filled first, then the request is answered with the same "data.json".
    FilledCatalogue& filled = lastFilledCatalogue();
    if (!filled.holds(*gameItemsSpecModel, data, maps, offline)) {
        auto record = std::make_shared<const GameItemsSpecVo>(data);
        gameItemsSpecModel->setData(record);
        gameItemsSpecModel->populateMultiPlayerMapsMap(JsonReader(*maps).at("multiPlayerMaps"));
        gameItemsSpecModel->populateSinglePlayerMapsMap(JsonReader(*offline).at("singlePlayerMaps"));
        filled.data = data;
        filled.maps = maps;
        filled.offline = offline;
        filled.record = record;
    }
    if (!filled.answer || !refersTo(filled.answered, data)) {
        filled.answer = std::make_shared<const Json>(Json{{"actionId", getAction().id()}, {"data", *data}});
        filled.answered = data;
    }
    keptAnswer_ = filled.answer;
}

void HandleGameItemsRequestCommand::passResponseBytes() {
    std::shared_ptr<const Json> answer = std::move(keptAnswer_);
    keptAnswer_.reset();
    // A request that failed after its answer was chosen answers as the base does.
    if (answer && responseJson.is_null())
        responseModel->setResponseJson(std::move(answer));
    else
        AbstractHandleJSONRequestCommand::passResponseBytes();
}

const SocketAction& HandleChatRequestCommand::getAction() const { return SocketAction::CHAT; }

void HandleChatRequestCommand::writeResponse() {
    JsonReader r(requestJson);
    responseJson =
        Json{{"actionId", getAction().id()},
             {"data",
              Json{{"chatMessage", Json{{"user", Json{{"id", r.int32("playerId")}}}, {"message", r.str("message")}}}}}};
}

} // namespace mrv
