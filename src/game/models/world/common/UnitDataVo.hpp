#pragma once
// The base of every record of the level physics files: a name and a place. The readers of these files
// never fail on an absent key; an absent coordinate reads as not-a-number, which the builders refuse.

#include "game/models/base/AppModelBases.hpp"

#include <string>

namespace mrv {

class UnitDataVo : public AbstractVo {
public:
    explicit UnitDataVo(Json json = Json::object());
    /// Read from a value of a shared object (a member of a parent record's object), which it shares.
    explicit UnitDataVo(std::shared_ptr<const Json> json);

    const std::string& id() const { return id_; }
    double x() const { return x_; }
    double y() const { return y_; }
    std::string toString() const;

private:
    void read();

    std::string id_;
    double x_;
    double y_;
};

} // namespace mrv
