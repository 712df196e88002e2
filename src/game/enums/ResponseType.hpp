#pragma once

#include "core/common/Enum.hpp"

namespace mrv {

/// The payload kind of a socket action's or an HTTP service's answer.
class ResponseType final : public Enum {
public:
    static const ResponseType JSON;
    static const ResponseType BINARY;
    static const ResponseType RAW_STRING;

private:
    constexpr explicit ResponseType(std::string_view name)
        : Enum(name) {}
};

inline constexpr ResponseType ResponseType::JSON{"JSON"};
inline constexpr ResponseType ResponseType::BINARY{"BINARY"};
inline constexpr ResponseType ResponseType::RAW_STRING{"RAW_STRING"};

} // namespace mrv
