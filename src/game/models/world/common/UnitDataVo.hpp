#pragma once
// The base of every record of the level physics files: a name and a place. The readers of these files
// never fail on an absent key; an absent coordinate reads as not-a-number, which the builders refuse.

#include "game/models/base/AppModelBases.hpp"

#include <string>

namespace mrv {

class UnitDataVo : public AbstractVo {
public:
    explicit UnitDataVo(Json json = Json::object());

    const std::string& id() const { return id_; }
    double x() const { return x_; }
    double y() const { return y_; }
    std::string toString() const;

private:
    std::string id_;
    double x_;
    double y_;
};

} // namespace mrv
