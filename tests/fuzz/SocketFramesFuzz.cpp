// Feeds arbitrary bytes to the game socket's frame reader, as a hostile server would send them, and reads
// every whole frame the way the answer handlers do: its action id, then its body as a compressed JSON text or,
// failing that, field by field. Nothing may crash, read out of bounds or grow without bound.

#include "game/models/communicators/socket/SocketFrameReader.hpp"
#include "platform/data/Json.hpp"
#include "platform/runtime/Log.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The reader logs every frame it skips: a ten-minute run would write a gigabyte of them.
    static const bool quiet = (mrv::setLogSink([](std::string_view, std::string_view) {}), true);
    (void)quiet;
    mrv::SocketFrameReader reader;
    for (std::size_t i = 0; i < size; ++i) {
        if (!reader.push(data[i])) continue;
        mrv::ByteArrayEx& frame = reader.frame();
        try {
            (void)frame.readInt32();
            const std::size_t body = frame.position();
            try {
                (void)mrv::parseJson(frame.readJsonUTF());
            } catch (const mrv::ByteBufferError&) {
                frame.setPosition(body);
            }
            while (frame.bytesAvailable() > 0)
                (void)frame.readInt8();
            (void)frame.readInt8();
        } catch (const mrv::ByteBufferError&) {
        }
        reader.reset();
    }
    return 0;
}
