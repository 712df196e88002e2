#pragma once
// Push notifications, switched off: the service answers false to both questions and starts nothing.

#include "core/mvc/model/Model.hpp"

namespace mrv {

class OneSignalService final : public AbstractModel {
public:
    bool initialized() const { return false; }
    bool enabled() const { return false; }
    OneSignalService& initialize() { return *this; }
};

using IOneSignalService = OneSignalService;
using IOneSignalServiceImmutable = const OneSignalService;

} // namespace mrv
