#pragma once
// One map command of a level script: the command class named by "alias", its parameters (every other key, the
// keys of its guard entries first), an optional delay in seconds and the guards, named by alias, that must allow
// it. Aliases are looked up when the record is read; a record whose command or guard alias is unknown is kept but
// never runs.

#include "core/factory/TypeKey.hpp"
#include "game/models/base/AppModelBases.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class MapCommandVo : public AbstractVo {
public:
    explicit MapCommandVo(Json json);
    ~MapCommandVo() override = default;

    /// The command class, or null when the alias is not registered.
    TypeKey clazz() const { return clazz_; }
    const Json& params() const { return params_; }
    /// Absent when the record has no "delay".
    std::optional<double> delaySec() const { return delaySec_; }
    /// Present only when the record has a "guardList" (then possibly empty).
    const std::optional<std::vector<TypeKey>>& guardClassList() const { return guardClassList_; }
    const std::string& alias() const { return alias_; }
    /// Whether the record can run: its command alias was found.
    bool runnable() const { return clazz_ != nullptr; }

    /// One record per object of a JSON list; anything but an object is logged and left out.
    static std::vector<std::shared_ptr<const MapCommandVo>> listFrom(const Json& list);

protected:
    /// Sets a parameter when the record has none of that name (or a null one).
    void setDefaultParam(const std::string& key, Json value);

private:
    TypeKey clazz_ = nullptr;
    std::string alias_;
    std::optional<double> delaySec_;
    std::optional<std::vector<TypeKey>> guardClassList_;
    Json params_ = Json::object();
};

using MapCommandVoList = std::vector<std::shared_ptr<const MapCommandVo>>;

} // namespace mrv
