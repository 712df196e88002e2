/*
 * Holds configuration values that arrive by injection and serves them through read accessors. Each
 * Autowired member names a mapping and, through orElse, the value to use when that mapping is
 * absent. The social and ads records also make copies in onInjected, and those copies are what
 * their snapshots write and restore. The engine record has no snapshot and reads its injected
 * fields directly.
 */
#pragma once
// Configuration records: the addresses of the game's community and store pages, the optional server base
// addresses of the engine configuration, and the switch that decides at start-up whether there is an ads service.

#include "core/factory/Injectable.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <string>

namespace mrv {

// The group, page and enabled accessors read the injected fields, while marketURL() and snapshot()
// read copies made in onInjected(). Restoring a snapshot replaces only the copies.
class SocialConfigModel final : public AbstractSnapshotObjectModelImmutable {
public:
    const std::string& vkGroupURL() const { return *vkGroupURL_; }
    const std::string& fbGroupURL() const { return *fbGroupURL_; }
    bool vkEnabled() const { return *vkEnabled_; }
    bool fbEnabled() const { return *fbEnabled_; }
    const std::string& vkPageURL() const { return *vkPageURL_; }
    const std::string& fbPageURL() const { return *fbPageURL_; }
    /// The store page as copied at injection (or restored); empty when not configured.
    const std::string& marketURL() const { return marketURLCopy_; }

    Json snapshot() const override;
    SocialConfigModel& setSnapshot(const Json& snapshot) override;
    void onInjected() override;

private:
    // With nothing mapped, both networks count as disabled and the addresses are empty texts.
    Autowired<bool> vkEnabled_{this, "socialVkEnabled", orElse(false)};
    Autowired<bool> fbEnabled_{this, "socialFbEnabled", orElse(false)};
    Autowired<std::string> vkGroupURL_{this, "socialVkGroupURL", orElse(std::string())};
    Autowired<std::string> fbGroupURL_{this, "socialFbGroupURL", orElse(std::string())};
    Autowired<std::string> vkPageURL_{this, "socialVkPageURL", orElse(std::string())};
    Autowired<std::string> fbPageURL_{this, "socialFbPageURL", orElse(std::string())};
    Autowired<std::string> marketURL_{this, "marketURL", orElse(std::string())};
    // Starts as an empty object, so a snapshot taken before injection is {}.
    Json copy_ = Json::object();
    std::string marketURLCopy_;
};

using ISocialConfigModel = SocialConfigModel;
using ISocialConfigModelImmutable = const SocialConfigModel;

class EngineConfigModel final : public AbstractModel {
public:
    const std::string& staticBaseURL() const { return *staticBaseURL_; }
    const std::string& apiServerBaseURL() const { return *apiServerBaseURL_; }

private:
    Autowired<std::string> staticBaseURL_{this, "engineStaticBaseURL", orElse(std::string())};
    Autowired<std::string> apiServerBaseURL_{this, "apiServerBaseURL", orElse(std::string())};
};

using IEngineConfigModel = EngineConfigModel;
using IEngineConfigModelImmutable = const EngineConfigModel;

class AdsConfigModel final : public AbstractSnapshotObjectModelImmutable {
public:
    // Reads the copy, not the injected field, so a restored snapshot takes effect here; before
    // injection the answer is false.
    bool enabled() const { return enabled_; }

    Json snapshot() const override { return Json{{"enabled", enabled_}}; }
    AdsConfigModel& setSnapshot(const Json& snapshot) override;
    // Overwrites the copy, so a snapshot has to be restored after injection to last.
    void onInjected() override { enabled_ = *adsEnabled_; }

private:
    Autowired<bool> adsEnabled_{this, "adsEnabled", orElse(false)};
    bool enabled_ = false;
};

using IAdsConfigModel = AdsConfigModel;
using IAdsConfigModelImmutable = const AdsConfigModel;

} // namespace mrv
