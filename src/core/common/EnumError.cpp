/*
 * Puts the id into the message: 7 gives "Invalid enum id: 7".
 */
#include "core/common/EnumError.hpp"

#include <string>

namespace mrv {

void throwInvalidEnumId(std::int64_t id) { throw EnumError("Invalid enum id: " + std::to_string(id)); }

} // namespace mrv
