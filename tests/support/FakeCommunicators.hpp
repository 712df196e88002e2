#pragma once
// The app model and both communicators over a fake socket that is connected at once, mapped in a model factory
// the way the commands that send requests and read answers take them.

#include "core/factory/AppFactory.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"
#include "platform/net/HttpClient.hpp"
#include "support/FakeSocketConnection.hpp"

#include <functional>
#include <memory>

namespace mrv::test {

struct FakeCommunicators {
    HttpClient client{UrlPolicy{".", false}};
    std::shared_ptr<AppModel> app;
    std::shared_ptr<SocketCommunicatorModel> socket;
    std::shared_ptr<HTTPCommunicatorModel> http;
    std::shared_ptr<LatestJSONResponseModel> latest;
    FakeSocketConnection* connection = nullptr;

    /// Makes and maps them in `factory`, the pooled request records coming from `voFactory`; `prepareApp` sets the
    /// app model up before it is mapped.
    void mapCommunicators(AppFactory& factory, std::shared_ptr<AppFactory> voFactory,
                          const std::function<void(AppModel&)>& prepareApp = {}) {
        factory.mapObject<IAppFactory>(std::move(voFactory), "communicatorVoPoolFactory");
        factory.mapToValue(typeKey<HttpClient>(), Value::ref(client));
        factory.mapToValue(typeKey<IntKind>(), 0, "idleTimeoutSeconds");
        for (const char* flag : {"forceUpdate", "wizardEnabled", "gdprEnabled"})
            factory.mapToValue(typeKey<bool>(), false, flag);
        app = factory.get<AppModel>();
        if (prepareApp) prepareApp(*app);
        factory.mapObject<IAppModel>(app);
        factory.mapObject<IAppModelImmutable>(app);
        factory.mapType<ISocketConnectionModel, FakeSocketConnection>();
        socket = factory.get<SocketCommunicatorModel>();
        factory.mapObject<ISocketCommunicatorModel>(socket);
        factory.mapObject<ISocketCommunicatorModelImmutable>(socket);
        http = factory.get<HTTPCommunicatorModel>();
        factory.mapObject<IHTTPCommunicatorModel>(http);
        latest = factory.get<LatestJSONResponseModel>();
        factory.mapObject<ILatestJSONResponseModel>(latest);
        connection = dynamic_cast<FakeSocketConnection*>(&socket->connection());
        socket->connect("", 0);
        connection->peerConnects();
    }
};

} // namespace mrv::test
