// The stand-in as a program of its own, for looking at the online screens: it serves until interrupted and
// writes its two ports ("<tcp> <http>") to the file given, once it listens. With --maintenance N every login is
// followed by a maintenance announcement N seconds ahead; --static DIR is what it serves under "/static/";
// --storage DIR keeps the career account there from one run to the next (a temporary folder otherwise).
//
//     mrv_stand_in --assets build/release/assets --enums build/release/assets/enums
//         --static build/release/static --ports-file /tmp/ports

#include "support/standIn/StandInServer.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {
std::atomic<bool> interrupted{false};
}

int main(int argc, char** argv) {
    mrv::standin::StandInOptions options;
    std::string portsFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--assets")
            options.assets = value;
        else if (key == "--enums")
            options.enumerations = value;
        else if (key == "--static")
            options.staticFiles = value;
        else if (key == "--port")
            options.tcpPort = std::stoi(value);
        else if (key == "--maintenance")
            options.maintenanceInSeconds = std::stoi(value);
        else if (key == "--storage")
            options.storage = value;
        else if (key == "--ports-file")
            portsFile = value;
        else {
            std::fprintf(stderr, "Unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (options.assets.empty()) {
        std::fprintf(stderr,
                     "Usage: %s --assets DIR [--enums DIR] [--static DIR] [--port N] [--maintenance SECONDS] "
                     "[--ports-file FILE] [--storage DIR]\n",
                     argv[0]);
        return 2;
    }
    std::signal(SIGINT, [](int) { interrupted = true; });
    std::signal(SIGTERM, [](int) { interrupted = true; });
    mrv::standin::StandInServer server(options);
    std::printf("Stand-in: game socket on 127.0.0.1:%d, HTTP on %s\n", server.tcpPort(), server.httpUrl().c_str());
    std::fflush(stdout);
    if (!portsFile.empty()) {
        const std::string temporary = portsFile + ".part";
        std::ofstream(temporary) << server.tcpPort() << ' ' << server.httpPort() << '\n';
        std::rename(temporary.c_str(), portsFile.c_str());
    }
    while (!interrupted)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return 0;
}
