#include "platform/runtime/SaveFileDialog.hpp"

#include "platform/display/FrameClock.hpp"

#include <cstdlib>
#include <utility>

#ifdef MRV_HAVE_GTK
#include <dlfcn.h>
#include <gtk/gtk.h>
#endif

namespace mrv {

#ifdef MRV_HAVE_GTK
namespace {

/// What the dialog calls of GTK, found in GTK's library when the first dialog opens: the library and the dozens it
/// brings are not mapped until then, so a run that never saves a file never pays for them.
struct Gtk {
#define MRV_GTK_CALLS(X)                                                                                               \
    X(gtk_init_check)                                                                                                  \
    X(gtk_file_chooser_native_new)                                                                                     \
    X(gtk_file_chooser_set_do_overwrite_confirmation)                                                                  \
    X(gtk_file_chooser_set_current_name)                                                                               \
    X(gtk_file_chooser_get_filename)                                                                                   \
    X(gtk_native_dialog_show)                                                                                          \
    X(gtk_native_dialog_destroy)                                                                                       \
    X(g_signal_connect_data)                                                                                           \
    X(g_signal_handlers_disconnect_matched)                                                                            \
    X(g_main_context_iteration)                                                                                        \
    X(g_object_unref)                                                                                                  \
    X(g_free)
#define MRV_GTK_POINTER(name) decltype(&::name) name = nullptr;
    MRV_GTK_CALLS(MRV_GTK_POINTER)
#undef MRV_GTK_POINTER

    /// GTK's calls, loaded once and kept for the life of the process; null where its library or one of them is
    /// missing.
    static const Gtk* load() {
        static const std::optional<Gtk> loaded = []() -> std::optional<Gtk> {
            void* library = dlopen("libgtk-3.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!library) return std::nullopt;
            Gtk gtk;
            bool complete = true;
#define MRV_GTK_FIND(name)                                                                                             \
    gtk.name = reinterpret_cast<decltype(gtk.name)>(dlsym(library, #name));                                            \
    complete = complete && gtk.name;
            MRV_GTK_CALLS(MRV_GTK_FIND)
#undef MRV_GTK_FIND
            if (complete) return gtk;
            dlclose(library);
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
#undef MRV_GTK_CALLS
};

/// GTK's native chooser, shown without a modal loop of its own: GTK's events are handled a few at a time on each
/// frame while a dialog is open.
class GtkSaveFileDialog final : public SaveFileDialog {
public:
    explicit GtkSaveFileDialog(FrameClock& frames)
        : frames_(frames) {}
    ~GtkSaveFileDialog() override { close(std::nullopt); }

    bool choose(const std::string& suggestedName, Done done) override {
        close(std::nullopt);
        // Without GTK's library, or without a display (a headless run) GTK cannot start.
        if (!started_) {
            gtk_ = Gtk::load();
            started_ = gtk_ && gtk_->gtk_init_check(nullptr, nullptr) != FALSE;
        }
        if (!*started_) return false;
        dialog_ = gtk_->gtk_file_chooser_native_new("Save", nullptr, GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
        // The checked casts of GTK's macros would call into GTK by name; the native chooser is a chooser.
        auto* chooser = reinterpret_cast<GtkFileChooser*>(dialog_);
        gtk_->gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_->gtk_file_chooser_set_current_name(chooser, suggestedName.c_str());
        done_ = std::move(done);
        gtk_->g_signal_connect_data(dialog_, "response", G_CALLBACK(&GtkSaveFileDialog::responded), this, nullptr,
                                    GConnectFlags{});
        gtk_->gtk_native_dialog_show(nativeDialog(dialog_));
        pump_ = frames_.onFrame([gtk = gtk_](double) {
            for (int i = 0; i < 32 && gtk->g_main_context_iteration(nullptr, FALSE); ++i) {
            }
        });
        return true;
    }

private:
    static GtkNativeDialog* nativeDialog(GtkFileChooserNative* dialog) {
        return reinterpret_cast<GtkNativeDialog*>(dialog);
    }
    static void responded(GtkNativeDialog* dialog, gint response, gpointer self) {
        auto* owner = static_cast<GtkSaveFileDialog*>(self);
        std::optional<std::filesystem::path> chosen;
        if (response == GTK_RESPONSE_ACCEPT)
            if (gchar* file = owner->gtk_->gtk_file_chooser_get_filename(reinterpret_cast<GtkFileChooser*>(dialog))) {
                chosen = std::filesystem::path(file);
                owner->gtk_->g_free(file);
            }
        owner->close(std::move(chosen));
    }
    void close(std::optional<std::filesystem::path> chosen) {
        pump_.reset();
        if (dialog_) {
            gtk_->g_signal_handlers_disconnect_matched(dialog_, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, this);
            gtk_->gtk_native_dialog_destroy(nativeDialog(dialog_));
            gtk_->g_object_unref(dialog_);
            dialog_ = nullptr;
        }
        if (Done done = std::exchange(done_, nullptr)) done(std::move(chosen));
    }

    FrameClock& frames_;
    const Gtk* gtk_ = nullptr;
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
