// Feeds arbitrary bytes to the game socket's frame reader, as a hostile server would send them, and reads
// every whole frame the way the answer handlers do: its action id, then a compressed JSON text for the JSON
// actions. Nothing may crash, read out of bounds or grow without bound.

#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/SocketFrameReader.hpp"
#include "platform/data/Json.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mrv::SocketFrameReader reader;
    for (std::size_t i = 0; i < size; ++i) {
        if (!reader.push(data[i])) continue;
        mrv::ByteArrayEx& frame = reader.frame();
        try {
            const mrv::SocketAction& action = mrv::SocketAction::fromId(frame.readInt32());
            if (&action.responseType() == &mrv::ResponseType::JSON) (void)mrv::parseJson(frame.readJsonUTF());
            while (frame.bytesAvailable() > 0)
                (void)frame.readInt8();
        } catch (const mrv::ByteBufferError&) {
        }
        reader.reset();
    }
    return 0;
}
