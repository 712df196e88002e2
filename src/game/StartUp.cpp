#include "game/StartUp.hpp"

#include "game/app/Application.hpp"
#include "platform/runtime/Runtime.hpp"

namespace mrv {

int runGame(int argc, char** argv) {
    RuntimeOptions options;
    options.arguments.assign(argv + 1, argv + argc);
    Runtime runtime(std::move(options));
    Application application(runtime);
    application.start(runtime.arguments());
    return runtime.run();
}

} // namespace mrv
