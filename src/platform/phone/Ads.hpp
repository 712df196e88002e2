#pragma once
// The phone's ad network: a banner at the bottom edge, interstitials and rewarded videos. The
// ads model above it decides when to ask; this interface only loads, shows and reports.

#include <functional>
#include <string>

namespace mrv {

class TaskQueue;

enum class AdKind { Banner, Interstitial, Rewarded };

/// The error code reported when no ad network is present.
inline constexpr int kAdErrorUnavailable = -1;

struct AdReports {
    std::function<void(AdKind)> onLoaded;
    std::function<void(AdKind, int errorCode)> onFailed;
    std::function<void(AdKind)> onClosed;
    /// The banner's measured size in stage pixels (0 when unknown).
    std::function<void(double width, double height)> onBannerSize;
    std::function<void()> onVideoStarted;
    std::function<void()> onVideoEnded;
    std::function<void(const std::string& type, double amount)> onReward;
};

class AdsPlatform {
public:
    virtual ~AdsPlatform() = default;
    virtual bool available() const = 0;
    virtual void setReports(AdReports reports) = 0;
    virtual void initialize(const std::string& appId) = 0;
    virtual void initBanner(const std::string& unitId, int sizeCode) = 0;
    virtual void loadBanner() = 0;
    virtual void placeBanner(double x, double y) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void initInterstitial(const std::string& unitId) = 0;
    virtual void loadInterstitial() = 0;
    virtual void showInterstitial() = 0;
    virtual void loadRewarded(const std::string& unitId) = 0;
    virtual void showRewarded() = 0;
    virtual bool rewardedReady() const = 0;
};

/// No ad network: every load and show fails later with kAdErrorUnavailable, so that whoever
/// waits for an ad (and locked the app for it) hears an end.
class UnavailableAds final : public AdsPlatform {
public:
    explicit UnavailableAds(TaskQueue& events)
        : events_(events) {}
    bool available() const override { return false; }
    void setReports(AdReports reports) override { reports_ = std::move(reports); }
    void initialize(const std::string&) override {}
    void initBanner(const std::string&, int) override {}
    void loadBanner() override { fail(AdKind::Banner); }
    void placeBanner(double, double) override {}
    void setBannerVisible(bool) override {}
    void initInterstitial(const std::string&) override {}
    void loadInterstitial() override { fail(AdKind::Interstitial); }
    void showInterstitial() override { fail(AdKind::Interstitial); }
    void loadRewarded(const std::string&) override { fail(AdKind::Rewarded); }
    void showRewarded() override { fail(AdKind::Rewarded); }
    bool rewardedReady() const override { return false; }

private:
    void fail(AdKind kind);
    TaskQueue& events_;
    AdReports reports_;
};

} // namespace mrv
