#pragma once
// A factory with stand-ins for the two communicators, for the guard tests: the socket reports the frame id that
// the test sets, the HTTP model the path.

#include "core/factory/AppFactory.hpp"
#include "devkit/primitives/ByteArrayEx.hpp"
#include "game/models/communicators/http/HTTPCommunicatorModel.hpp"
#include "game/models/communicators/socket/AbstractSocketCommunicatorModel.hpp"
#include "game/models/latestResponse/LatestJSONResponseModel.hpp"

#include <gtest/gtest.h>

namespace mrv::testing_guards {

/// A socket whose frame id, connection and request are set by the test.
class StubSocket final : public AbstractSocketCommunicatorModel {
public:
    bool connected() const override { return isConnected; }
    std::int32_t responseActionId() const override { return frameId; }
    std::int32_t requestActionId() const override { return requestId; }
    bool disconnectedManually() const override { return false; }
    bool disconnectedSilently() const override { return silent; }
    bool underMaintenance() const override { return maintenance; }
    AbstractSocketCommunicatorModel& sendRequest(std::int32_t) override { return *this; }
    ByteArrayEx& requestBytes() override { return request; }
    ByteArrayEx& responseBytes() override { return response; }
    const std::shared_ptr<const Json>& sharedResponseJson() const override { return none; }
    std::shared_ptr<const Json> none;
    AbstractSocketCommunicatorModel& connect(const std::string&, int) override { return *this; }
    AbstractSocketCommunicatorModel& disconnect(bool) override { return *this; }
    AbstractSocketCommunicatorModel& updateServerUnderMaintenanceFlag(bool value) override {
        maintenance = value;
        return *this;
    }

    std::int32_t frameId = 0;
    std::int32_t requestId = 0;
    bool isConnected = false;
    bool silent = false;
    bool maintenance = false;
    ByteArrayEx request;
    ByteArrayEx response;
};

struct GuardsFixture : testing::Test {
    std::shared_ptr<AppFactory> factory = std::make_shared<AppFactory>();
    std::shared_ptr<StubSocket> socket = std::make_shared<StubSocket>();
    std::shared_ptr<LatestJSONResponseModel> latest;

    void SetUp() override {
        factory->mapObject<IAppFactory>(factory);
        factory->mapObject<IAppFactoryImmutable>(factory, "modelFactory");
        factory->mapObject<ISocketCommunicatorModel>(socket);
        factory->mapObject<ISocketCommunicatorModelImmutable>(socket);
        latest = factory->get<LatestJSONResponseModel>();
        factory->mapObject<ILatestJSONResponseModel>(latest);
        factory->mapObject<ILatestJSONResponseModelImmutable>(latest);
    }
    void TearDown() override { factory->clear(); }

    /// The guard's answer with the factory's current mappings, as a table's check would ask it.
    template <typename G>
    bool allows() {
        auto guard = factory->get<G>();
        factory->injectDependencies(*guard);
        return guard->allows();
    }
    /// The guard's answer with these named values mapped for the check only.
    template <typename G>
    bool allowsWith(std::initializer_list<std::pair<const char*, Value>> values) {
        for (const auto& [name, value] : values)
            factory->mapToValue(value.kind(), value, name);
        const bool answer = allows<G>();
        for (const auto& [name, value] : values)
            factory->unmapValue(value.kind(), name);
        return answer;
    }
};

} // namespace mrv::testing_guards
