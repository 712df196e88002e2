#include "platform/runtime/SaveFileDialog.hpp"

#include "platform/display/FrameClock.hpp"

#include <cstdlib>
#include <utility>

#ifdef MRV_HAVE_GTK
#include <gtk/gtk.h>
#endif

namespace mrv {

#ifdef MRV_HAVE_GTK
namespace {

/// GTK's native chooser, shown without a modal loop of its own: GTK's events are handled a few at a time on each
/// frame while a dialog is open.
class GtkSaveFileDialog final : public SaveFileDialog {
public:
    explicit GtkSaveFileDialog(FrameClock& frames)
        : frames_(frames) {}
    ~GtkSaveFileDialog() override { close(std::nullopt); }

    bool choose(const std::string& suggestedName, Done done) override {
        close(std::nullopt);
        // Without a display (a headless run) GTK cannot start.
        if (!started_) started_ = gtk_init_check(nullptr, nullptr) != FALSE;
        if (!*started_) return false;
        dialog_ = gtk_file_chooser_native_new("Save", nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
        GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog_);
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_file_chooser_set_current_name(chooser, suggestedName.c_str());
        done_ = std::move(done);
        g_signal_connect(dialog_, "response", G_CALLBACK(&GtkSaveFileDialog::responded), this);
        gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog_));
        pump_ = frames_.onFrame([](double) {
            for (int i = 0; i < 32 && g_main_context_iteration(nullptr, FALSE); ++i) {
            }
        });
        return true;
    }

private:
    static void responded(GtkNativeDialog* dialog, gint response, gpointer self) {
        std::optional<std::filesystem::path> chosen;
        if (response == GTK_RESPONSE_ACCEPT)
            if (gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
                chosen = std::filesystem::path(file);
                g_free(file);
            }
        static_cast<GtkSaveFileDialog*>(self)->close(std::move(chosen));
    }
    void close(std::optional<std::filesystem::path> chosen) {
        pump_.reset();
        if (dialog_) {
            g_signal_handlers_disconnect_by_data(dialog_, this);
            gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog_));
            g_object_unref(dialog_);
            dialog_ = nullptr;
        }
        if (Done done = std::exchange(done_, nullptr)) done(std::move(chosen));
    }

    FrameClock& frames_;
    std::optional<bool> started_;
    GtkFileChooserNative* dialog_ = nullptr;
    Done done_;
    Listener pump_;
};

} // namespace

std::unique_ptr<SaveFileDialog> makeSystemSaveFileDialog(FrameClock& frames) {
    // A run without a desktop to show it on has no dialog.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return nullptr;
    return std::make_unique<GtkSaveFileDialog>(frames);
}
#else
std::unique_ptr<SaveFileDialog> makeSystemSaveFileDialog(FrameClock&) { return nullptr; }
#endif

} // namespace mrv
