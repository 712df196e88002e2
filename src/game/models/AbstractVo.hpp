#pragma once
// Base of every reading record: built from one parsed JSON object, which it keeps and hands back as `json`.
// Records read through JsonReader, so absent members fall back to the defaults their readers give.

#include "platform/data/Json.hpp"

namespace mrv {

class AbstractVo {
public:
    explicit AbstractVo(Json json)
        : json_(std::move(json)) {}
    virtual ~AbstractVo() = default;

    const Json& json() const { return json_; }

protected:
    JsonReader reader() const { return JsonReader(json_); }

private:
    Json json_;
};

} // namespace mrv
