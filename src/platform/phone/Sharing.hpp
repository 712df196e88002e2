#pragma once
// Sharing from the phone: the system share sheet (items, or a picture with texts) and a social
// network's link-share dialog and app-event log.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class TaskQueue;

/// A picture to share: RGBA rows, top to bottom.
struct SharedPicture {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

enum class ShareOutcome { Done, Cancelled, Error };

class SharingPlatform {
public:
    using ShareDone = std::function<void(ShareOutcome, const std::string& error)>;

    virtual ~SharingPlatform() = default;
    virtual bool shareSheetSupported() const = 0;
    virtual void shareItems(const std::vector<std::string>& items) = 0;
    /// The picture with `text` for every text slot of the sheet.
    virtual void sharePicture(const SharedPicture& picture, const std::string& link, const std::string& text) = 0;

    /// Sets up the social network; `onReady` runs once it can share, `onDeepLink` with each link
    /// the app was opened by.
    virtual void setUpSocial(const std::string& appId, std::function<void()> onReady,
                             std::function<void(const std::string&)> onDeepLink) = 0;
    virtual void shareLink(const std::string& quote, const std::optional<std::string>& url, ShareDone done) = 0;
    virtual void logSocialEvent(const std::string& name, double valueToSum,
                                const std::map<std::string, std::string>& parameters) = 0;
};

/// No share sheet and no social network: shares do nothing, the network never becomes ready,
/// and a link share ends later with an error.
class UnavailableSharing final : public SharingPlatform {
public:
    explicit UnavailableSharing(TaskQueue& events)
        : events_(events) {}
    bool shareSheetSupported() const override { return false; }
    void shareItems(const std::vector<std::string>&) override {}
    void sharePicture(const SharedPicture&, const std::string&, const std::string&) override {}
    void setUpSocial(const std::string&, std::function<void()>, std::function<void(const std::string&)>) override {}
    void shareLink(const std::string&, const std::optional<std::string>&, ShareDone done) override;
    void logSocialEvent(const std::string&, double, const std::map<std::string, std::string>&) override {}

private:
    TaskQueue& events_;
};

} // namespace mrv
