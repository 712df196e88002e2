// Feeds a hostile server's answers to the running game, the way the in-process server hands over its own: into
// the socket communicator's frame reader and dispatch, and on through the contexts' command rows to the answer
// handlers, the models and the views of a practice round. Nothing may crash, leak past the sanitizers or raise an
// uncaught error but the two the game raises on purpose (see `game`); an input that ends the round is followed
// by a new one, entered as the game offers it from where the input left it (the map selection's play, after the
// practice button where a lost connection took the lobby back to its main menu).
//
// An input is a run of records, each a selector byte and a little-endian 16-bit length with that many bytes. The
// selectors below 0xF0 name action row `selector % rows`, and `selector / rows` says in which form:
//   a binary row          its body as the row's frame, whatever the form
//   a JSON row, even      the answer as the in-process server hands it over: the bytes as a JSON text when they
//                         are an object's, else the object `answerOf` makes of them (so that the handlers meet
//                         members, whatever the bytes)
//   a JSON row, odd       the bytes as the text of the row's frame on the wire, compressed as a server sends it:
//                         a text that is no JSON object is a failed answer, as the game reads it
// and the selectors 0xF0 and up give the bytes as they come off the wire, frame lengths and all.

#include "FuzzGame.hpp"

#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorProxyModel.hpp"
#include "game/server/socket/AbstractSocketServerContext.hpp"
#include "game/server/socket/ServerModels.hpp"
#include "platform/data/ByteBuffer.hpp"
#include "platform/data/Json.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

mrv::fuzz::FuzzGame& game() {
    static mrv::fuzz::FuzzGame* session = [] {
        auto* made = new mrv::fuzz::FuzzGame();
        // Two errors are what the game answers a server with on purpose, taking the road of uncaught errors (an
        // alert whose OK ends the game where it can): an answer handler that meets a result it has no step for
        // fails with "Override", and a catalogue the server sent without an item the game then looks up fails
        // with "<kind> spec not found for ...". Any other uncaught error stays a finding.
        made->expectedError = [](std::string_view message) {
            return message == "Override" || message.find(" spec not found for ") != std::string_view::npos;
        };
        return made;
    }();
    return *session;
}

/// The in-process server's answer model, through which its handlers announce every frame: behind the mode
/// proxy's active communicator, which in a practice round is the in-process one.
std::shared_ptr<mrv::ResponseModel> serverAnswers() {
    using namespace mrv;
    AppFactory& contexts = game().driver().game().contextFactory();
    if (!contexts.hasValueMappingForType(typeKey<ISocketCommunicatorModel>())) return nullptr;
    auto proxy = std::dynamic_pointer_cast<SocketCommunicatorProxyModel>(contexts.get<ISocketCommunicatorModel>());
    auto* communicator = proxy ? dynamic_cast<SocketCommunicatorModel*>(proxy->active()) : nullptr;
    auto* connection = communicator ? dynamic_cast<LocalSocketConnectionModel*>(&communicator->connection()) : nullptr;
    AbstractSocketServerContext* server = connection ? connection->server() : nullptr;
    return server ? server->ownFactory().get<IResponseModel>() : nullptr;
}

/// Reads a JSON value out of bytes that are no JSON text, a byte or a few at a time, the same bytes always making
/// the same value; past the last byte every read gives zero. A value is a tag byte and what its tag says follows:
///   tag % 8 == 0  an object: a count byte (% 4) and as many members, each a key and a value
///              1  an array: a count byte (% 4) and as many values
///              2  a small integer, one signed byte
///              3  an integer, four little-endian bytes
///              4  a number with a fraction: two little-endian bytes, signed, in hundredths
///              5  a string, as a key is read
///              6  a boolean, the next byte's lowest bit
///              7  null
/// A key (and a string) is the bytes up to a '=' or the end, at most 24 of them, malformed UTF-8 mended.
/// Nesting stops at four levels: a deeper object or array is null.
class JsonOfBytes {
public:
    explicit JsonOfBytes(std::span<const std::uint8_t> bytes)
        : bytes_(bytes) {}

    bool done() const { return at_ >= bytes_.size(); }

    std::uint8_t byte() { return done() ? 0 : bytes_[at_++]; }

    std::string key() {
        std::string text;
        while (!done() && text.size() < 24 && bytes_[at_] != '=')
            text += char(bytes_[at_++]);
        if (!done() && bytes_[at_] == '=') ++at_;
        return mrv::sanitizeUtf8(text);
    }

    mrv::Json value(int depth = 0) {
        using mrv::Json;
        switch (byte() % 8) {
        case 0: {
            if (depth >= 4) return nullptr;
            Json object = Json::object();
            for (int n = byte() % 4; n > 0; --n) {
                std::string name = key();
                object[name] = value(depth + 1);
            }
            return object;
        }
        case 1: {
            if (depth >= 4) return nullptr;
            Json array = Json::array();
            for (int n = byte() % 4; n > 0; --n)
                array.push_back(value(depth + 1));
            return array;
        }
        case 2:
            return std::int8_t(byte());
        case 3: {
            std::uint32_t bits = 0;
            for (int i = 0; i < 4; ++i)
                bits |= std::uint32_t(byte()) << (8 * i);
            return std::int32_t(bits);
        }
        case 4: {
            const std::uint16_t low = byte(), high = byte();
            return std::int16_t(low | (high << 8)) / 100.0;
        }
        case 5:
            return key();
        case 6:
            return (byte() & 1) != 0;
        default:
            return nullptr;
        }
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

/// The object a JSON row's answer holds when its bytes are no JSON object's text: the first byte says its
/// "result" (`% 4`: 0 and 1 "OK", as most answers are, 2 "ERROR", 3 none at all), then members follow, each a key
/// and a value, as many as the bytes hold.
mrv::Json answerOf(std::span<const std::uint8_t> bytes) {
    JsonOfBytes reader(bytes);
    mrv::Json answer = mrv::Json::object();
    switch (reader.byte() % 4) {
    case 0:
    case 1:
        answer["result"] = "OK";
        break;
    case 2:
        answer["result"] = "ERROR";
        break;
    default:
        break;
    }
    while (!reader.done()) {
        std::string name = reader.key();
        answer[name] = reader.value(1);
    }
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!game().enterRound()) {
        std::fprintf(stderr, "The practice round never started\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mrv;
    if (!game().enterRound()) return 0;
    std::shared_ptr<ResponseModel> answers = serverAnswers();
    if (!answers) {
        std::fprintf(stderr, "The in-process server is gone\n");
        std::abort();
    }
    const auto& rows = SocketAction::all();
    std::size_t at = 0;
    while (at + 3 <= size && game().road().running()) {
        const std::uint8_t selector = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        const std::span<const std::uint8_t> body(data + at + 3, length);
        at += 3 + length;
        // Kept: the server's answer model points at the last frame until its next one.
        static ByteArrayEx frame;
        frame.clear();
        const SocketAction& row = *rows[selector % rows.size()];
        const bool json = selector < 0xF0 && &row.responseType() == &ResponseType::JSON;
        if (selector >= 0xF0) {
            frame.writeBytes(body);
            answers->setResponseBytes(frame);
        } else if (json && (selector / rows.size()) % 2 == 0) {
            std::optional<Json> parsed =
                parseJson(std::string_view(reinterpret_cast<const char*>(body.data()), length));
            answers->setResponseJson(
                Json{{"actionId", row.id()}, {"data", parsed && parsed->is_object() ? *parsed : answerOf(body)}});
        } else {
            ByteArrayEx text;
            if (json) text.writeJsonUTF(std::string_view(reinterpret_cast<const char*>(body.data()), length));
            const std::span<const std::uint8_t> payload = json ? text.bytes() : body;
            frame.writeInt32(std::int32_t(4 + payload.size()));
            frame.writeInt32(row.id());
            frame.writeBytes(payload);
            answers->setResponseBytes(frame);
        }
        game().driver().frames(1);
    }
    // A frame for each record ran with it; two more let the last answer's messages reach the views.
    game().driver().frames(2);
    return 0;
}
