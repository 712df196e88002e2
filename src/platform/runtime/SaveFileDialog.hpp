#pragma once
// The desktop's dialog in which the player chooses where a file is saved. The dialog never blocks the event
// thread: the choice arrives later, from a frame.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace mrv {

class FrameClock;

class SaveFileDialog {
public:
    /// The chosen path; none when the player cancelled.
    using Done = std::function<void(std::optional<std::filesystem::path>)>;
    virtual ~SaveFileDialog() = default;
    /// Opens the dialog on the suggested file name; false, with `done` never called, when no dialog can be shown
    /// (no display). A dialog still open is closed first, as cancelled.
    virtual bool choose(const std::string& suggestedName, Done done) = 0;
};

/// The system's dialog (GTK's native file chooser, which goes through the desktop portal where there is one);
/// null where the build has none or the run has no desktop. GTK starts at the first dialog, not before.
std::unique_ptr<SaveFileDialog> makeSystemSaveFileDialog(FrameClock& frames);

} // namespace mrv
