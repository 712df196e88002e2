#include "game/StartUp.hpp"

#include "core/factory/ClassRegistry.hpp"
#include "game/app/MRVGame.hpp"
#include "game/registration/Registration.hpp"
#include "platform/display/FrameClock.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

int runGame(int argc, char** argv) {
    registerClasses(ClassRegistry::instance());
    RuntimeOptions options;
    options.arguments.assign(argv + 1, argv + argc);
    Runtime runtime(std::move(options));
    HttpClient http(UrlPolicy{Runtime::appFolder()});
    Listener pollNetwork = runtime.frameClock().onFrame([&](double) { http.poll(); });

    MRVGame game(runtime, http);
    Listener watchStartUp = runtime.frameClock().onFrame([&](double) {
        if (game.failed()) runtime.quit(1);
    });
    runtime.guarded([&] { game.start(runtime.arguments()); });
    return runtime.run();
}

} // namespace mrv
