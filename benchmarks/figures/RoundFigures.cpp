// The game's figures for scripts/bench, one `name value unit` line each, measured on the real application in
// process at 960x540. `mrv_figures live` draws with GL (Mesa's software renderer here) and paces a practice round at
// its 40 frames a second in real time: start-up, level load, CPU and peak memory. `mrv_figures frames` runs the same
// round through the counting painter, so that a frame is all its work but rasterising: frame times, draw calls and
// heap allocations per frame. `mrv_figures levels` plays a round on one level, leaves it and enters another:
// the resident memory at the first round's end, in the lobby between, at its highest during the change and while
// the next level loads and its first 200 frames run (the kernel's high-water mark, reset at the first round's end
// and again in the lobby), and in the next round. `mrv_figures lobby` leaves a practice round for the lobby and
// chooses practice again, ten times: the median real time of the frames from the exit's confirmation until the
// lobby is back and for the three seconds after, and of those from the main menu's practice button until the mode
// screen can be used (the in-process server's login, catalogue and personal data). `mrv_figures shots DIR` writes
// every tenth frame of the first 400 of the live round, drawn at the virtual clock's pace, to DIR as raw RGBA: two
// builds of the assets, or of the renderer, can be compared to the bit.
#include "platform/display/FrameClock.hpp"
#include "platform/display/Painter.hpp"
#include "support/AllocationCounter.hpp"
#include "support/GameRoad.hpp"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

namespace mrv {
namespace {

using Steady = std::chrono::steady_clock;

double secondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

void figure(const char* name, double value, const char* unit) { std::printf("%s %.3g %s\n", name, value, unit); }

/// User and system time of every thread of the process, in seconds.
double cpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double peakMegabytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

/// The resident memory now, in megabytes.
double residentMegabytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// The highest resident memory since the process started or since `resetHighestResident`, in megabytes: the
/// kernel's own mark, so a peak inside one frame counts as well.
double highestResidentMegabytes() {
    double kilobytes = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmHWM: %lf kB", &kilobytes) == 1) break;
        std::fclose(f);
    }
    return kilobytes / 1024.0;
}

/// Starts the highest resident memory again from the memory resident now.
bool resetHighestResident() {
    FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

class Round : public test::GameRoad {
public:
    explicit Round(bool gl)
        : GameRoad(driver_)
        , driver_(options(gl)) {
        returningPlayer();
    }

    test::GameDriver& driver() { return driver_; }

    /// A practice deathmatch on the warehouse with five bots, the room full.
    bool enterFullRound() {
        app()->setSingleTeamBotCount(5);
        if (!enterPractice(1)) return false;
        waitFor([&] { return fighters() >= 6; }, 30);
        return true;
    }

    /// One frame at the runtime's rate, drawn, the virtual clock moving with it.
    void frame() {
        const std::int64_t us = 1000000 / driver_.runtime().frameRate();
        driver_.time().advanceUs(us);
        driver_.runtime().frameFor(double(us) / 1e6, true);
    }

private:
    static test::PlatformDriver::Options options(bool gl) {
        test::PlatformDriver::Options o;
        o.gl = gl;
        o.width = 960;
        o.height = 540;
        return o;
    }

    test::GameDriver driver_;
};

int live() {
    const auto processStart = Steady::now();
    Round round(true);
    if (!round.driver().hasGl()) {
        std::fprintf(stderr, "mrv_figures: no offscreen GL context\n");
        return 1;
    }
    if (!round.startToMenu()) {
        std::fprintf(stderr, "mrv_figures: the main menu never came\n");
        return 1;
    }
    figure("startup", secondsSince(processStart), "s");

    round.app()->setSingleTeamBotCount(5);
    const auto loadStart = Steady::now();
    if (!round.enterPractice(1)) {
        std::fprintf(stderr, "mrv_figures: the round never ran\n");
        return 1;
    }
    figure("level_load", secondsSince(loadStart), "s");
    round.waitFor([&] { return round.fighters() >= 6; }, 30);

    // Ten seconds at the round's pace, sleeping out each frame's rest as the runtime's limiter does.
    const auto period = std::chrono::microseconds(1000000 / 40);
    const double cpuStart = cpuSeconds();
    const auto wallStart = Steady::now();
    auto next = wallStart;
    for (int i = 0; i < 400; ++i) {
        round.frame();
        next += period;
        std::this_thread::sleep_until(next);
    }
    figure("cpu", 100.0 * (cpuSeconds() - cpuStart) / secondsSince(wallStart), "%");
    figure("peak_memory", peakMegabytes(), "MB");
    return 0;
}

int levels() {
    Round round(true);
    if (!round.driver().hasGl() || !round.startToMenu()) {
        std::fprintf(stderr, "mrv_figures: the main menu never came\n");
        return 1;
    }
    round.app()->setSingleTeamBotCount(5);
    if (!round.enterPractice(1)) {
        std::fprintf(stderr, "mrv_figures: the first round never ran\n");
        return 1;
    }
    for (int i = 0; i < 200; ++i)
        round.frame();
    const double before = residentMegabytes();
    if (!resetHighestResident()) {
        std::fprintf(stderr, "mrv_figures: the highest resident memory cannot be reset\n");
        return 1;
    }
    if (!round.leaveRound()) {
        std::fprintf(stderr, "mrv_figures: the round was never left\n");
        return 1;
    }
    const double lobby = residentMegabytes();
    const double leaving = highestResidentMegabytes();
    resetHighestResident();
    if (!round.enterPractice(2)) {
        std::fprintf(stderr, "mrv_figures: the second round never ran\n");
        return 1;
    }
    for (int i = 0; i < 200; ++i)
        round.frame();
    const double next = highestResidentMegabytes();
    figure("round_memory", before, "MB");
    figure("lobby_memory", lobby, "MB");
    figure("level_change_peak", std::max(leaving, next), "MB");
    figure("next_level_peak", next, "MB");
    figure("next_round_memory", residentMegabytes(), "MB");
    return 0;
}

int frames() {
    Round round(false);
    if (!round.startToMenu() || !round.enterFullRound()) {
        std::fprintf(stderr, "mrv_figures: the round never ran\n");
        return 1;
    }
    const std::size_t fighters = round.fighters();
    test::GameDriver& driver = round.driver();
    for (int i = 0; i < 40; ++i)
        round.frame();

    constexpr int count = 2000;
    const auto* counting = dynamic_cast<const NullPainter*>(&driver.runtime().painter());
    std::vector<double> times, allocations, drawCalls, filled, blended;
    times.reserve(count);
    allocations.reserve(count);
    drawCalls.reserve(count);
    filled.reserve(count);
    blended.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto start = Steady::now();
        test::AllocationCounter counter;
        round.frame();
        const long allocated = counter.count();
        times.push_back(std::chrono::duration<double, std::milli>(Steady::now() - start).count());
        allocations.push_back(double(allocated));
        drawCalls.push_back(double(driver.runtime().painter().drawCalls()));
        filled.push_back(counting ? counting->pixelsFilled() : 0.0);
        blended.push_back(counting ? counting->pixelsBlended() : 0.0);
    }
    auto at = [](std::vector<double> values, double quantile) {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, std::size_t(quantile * double(values.size())))];
    };
    figure("fighters", double(fighters), "count");
    figure("frame_mean", std::accumulate(times.begin(), times.end(), 0.0) / count, "ms");
    figure("frame_p99", at(times, 0.99), "ms");
    figure("draw_calls", at(drawCalls, 0.5), "count");
    // Most frames bring no new event (a shot, a death, a pickup); the median frame is one of them.
    figure("allocations", at(allocations, 0.5), "count");
    // What the rasteriser shades: pixels covered by every triangle of the median frame, in screens of 960x540.
    figure("fill", at(filled, 0.5) / (960.0 * 540.0), "screens");
    figure("fill_blended", at(blended, 0.5) / (960.0 * 540.0), "screens");
    return 0;
}

int shots(const char* folder) {
    Round round(true);
    if (!round.driver().hasGl() || !round.startToMenu() || !round.enterFullRound()) {
        std::fprintf(stderr, "mrv_figures: the round never ran\n");
        return 1;
    }
    for (int i = 0; i < 400; ++i) {
        round.frame();
        if (i % 10 != 9) continue;
        const PixelImage shot = round.driver().runtime().screenshot();
        const std::string path = fmt::format("{}/frame{:03}.rgba", folder, i + 1);
        FILE* f = std::fopen(path.c_str(), "wb");
        const bool written = f && std::fwrite(shot.rgba.data(), 1, shot.rgba.size(), f) == shot.rgba.size();
        if (f) std::fclose(f);
        if (!written) {
            std::fprintf(stderr, "mrv_figures: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

/// Frames of a twentieth of a second, the loaders' threads getting the processor between them, until `done`
/// holds (at most 30 s): the real time they took, or a negative number when `done` never held.
double timeFramesUntil(test::GameDriver& driver, const std::function<bool()>& done) {
    const auto start = Steady::now();
    while (!done()) {
        if (secondsSince(start) > 30) return -1;
        driver.advance(0.05);
        std::this_thread::yield();
    }
    return secondsSince(start);
}

int lobby() {
    Round round(false);
    if (!round.startToMenu()) {
        std::fprintf(stderr, "mrv_figures: the main menu never came\n");
        return 1;
    }
    test::GameDriver& driver = round.driver();
    std::vector<double> leaving, practice;
    for (int i = 0; i < 10; ++i) {
        if (!round.enterPractice(1)) {
            std::fprintf(stderr, "mrv_figures: the round never ran\n");
            return 1;
        }
        round.driver().advance(1);
        driver.press(27);
        driver.advance(0.8);
        driver.tap(round.game()->inGameUIView()->inGameUI().exitBtn());
        driver.advance(0.5);
        if (!round.shown("alert.okBtn")) {
            std::fprintf(stderr, "mrv_figures: the exit's warning never came\n");
            return 1;
        }
        driver.tap("alert.okBtn");
        const double left = timeFramesUntil(driver, [&] { return round.inLobby(); });
        // Idle: what the lobby does in the three seconds after (its answers, its fade, its screens' draws).
        int frames = 0;
        const double settled = timeFramesUntil(driver, [&] { return ++frames > 60; });
        if (left < 0 || settled < 0 || !round.backToMainMenu()) {
            std::fprintf(stderr, "mrv_figures: the lobby never came back\n");
            return 1;
        }
        leaving.push_back(left + settled);
        // A player taps once the menu is uncovered and can be used.
        if (!round.waitFor([&] { return round.reachable("mainScreen.practiceBtn") && !round.app()->locked(); }) ||
            !driver.tap("mainScreen.practiceBtn")) {
            std::fprintf(stderr, "mrv_figures: the practice button was never free\n");
            return 1;
        }
        const double chosen =
            timeFramesUntil(driver, [&] { return round.lobbyState() == &LobbyState::PLAY && !round.app()->locked(); });
        if (chosen < 0 || !round.backToMainMenu()) {
            std::fprintf(stderr, "mrv_figures: the mode screen never came\n");
            return 1;
        }
        practice.push_back(chosen);
    }
    auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    };
    figure("round_to_lobby", 1000 * median(leaving), "ms");
    figure("practice_to_mode_screen", 1000 * median(practice), "ms");
    return 0;
}

} // namespace
} // namespace mrv

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "live") return mrv::live();
    if (mode == "frames") return mrv::frames();
    if (mode == "levels") return mrv::levels();
    if (mode == "lobby") return mrv::lobby();
    if (mode == "shots" && argc > 2) return mrv::shots(argv[2]);
    std::fprintf(stderr, "usage: mrv_figures live|frames|levels|lobby|shots DIR\n");
    return 2;
}
