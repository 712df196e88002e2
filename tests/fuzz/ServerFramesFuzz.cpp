// Feeds a hostile server's answers to the running game, the way the in-process server hands over its own: into
// the socket communicator's frame reader and dispatch, and on through the contexts' command rows to the answer
// handlers, the models and the views of a practice round. Nothing may crash, leak past the sanitizers or raise an
// uncaught error; an input that ends the round is followed by a new one, entered as the game offers it from
// where the input left it (the map selection's play, after the practice button where a lost connection took the
// lobby back to its main menu).
//
// An input is a run of records, each a selector byte and a little-endian 16-bit length with that many bytes:
//   selector below 0xF0   an answer of action row `selector % rows`: its body as a binary frame, or for a JSON
//                         row the bytes read as a JSON text (one that does not parse is an empty answer)
//   selector 0xF0 and up  the bytes as they come off the wire, frame lengths and all

#include "FuzzGame.hpp"

#include "game/models/communicators/socket/LocalSocketConnectionModel.hpp"
#include "game/models/communicators/socket/SocketAction.hpp"
#include "game/models/communicators/socket/SocketCommunicatorModel.hpp"
#include "game/models/communicators/socket/SocketCommunicatorProxyModel.hpp"
#include "game/server/socket/AbstractSocketServerContext.hpp"
#include "game/server/socket/ServerModels.hpp"
#include "platform/data/Json.hpp"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

mrv::fuzz::FuzzGame& game() {
    static mrv::fuzz::FuzzGame* session = new mrv::fuzz::FuzzGame();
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
        if (selector >= 0xF0) {
            frame.writeBytes(body);
            answers->setResponseBytes(frame);
        } else if (const SocketAction& row = *rows[selector % rows.size()];
                   &row.responseType() == &ResponseType::JSON) {
            // What the wire delivers as JSON has parsed; a text that does not is an empty answer.
            std::optional<Json> parsed =
                parseJson(std::string_view(reinterpret_cast<const char*>(body.data()), length));
            answers->setResponseJson(Json{{"actionId", row.id()}, {"data", parsed ? *parsed : Json()}});
        } else {
            frame.writeInt32(std::int32_t(4 + length));
            frame.writeInt32(row.id());
            frame.writeBytes(body);
            answers->setResponseBytes(frame);
        }
        game().driver().frames(1);
    }
    // A frame for each record ran with it; two more let the last answer's messages reach the views.
    game().driver().frames(2);
    return 0;
}
