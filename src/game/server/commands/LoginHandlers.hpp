#pragma once
// Login, the catalogue, the player's personal data and chat, answered by the in-process server as the remote
// server answers them. Login sets the mode the server keeps across rooms; the catalogue request also fills the
// server's own copy of the catalogue, which every later room and account needs.

#include "game/server/commands/HandlerBases.hpp"

namespace mrv {

class AssetManager;
class GameItemsSpecModel;

class HandleLoginRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void writeResponse() override;
};

class HandlePersonalDataRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void writeResponse() override;
    void passResponseBytes() override;

private:
    Autowired<IAppFactory> factory{this};
};

class HandleGameItemsRequestCommand final : public AbstractHandleJSONRequestCommand {
protected:
    const SocketAction& getAction() const override;
    void readRequest() override {}
    void writeResponse() override;
    void passResponseBytes() override;

private:
    // The answer the server keeps for its data file, handed over in place of `responseJson` when it is set.
    std::shared_ptr<const Json> keptAnswer_;
    Autowired<GameItemsSpecModel> gameItemsSpecModel{this};
    Autowired<AssetManager> assetManager{this, "assetManager", orElse()};
};

class HandleChatRequestCommand final : public AbstractHandleJSONRequestCommand {
public:
    HandleChatRequestCommand() { readPrefix = true; }

protected:
    const SocketAction& getAction() const override;
    void writeResponse() override;
};

} // namespace mrv
