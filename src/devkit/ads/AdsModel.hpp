#pragma once
// The ads service: rewarded videos the player asks for, a banner along the bottom edge during rounds and
// full-screen interstitials. `NativeAdmobAdsModel` drives the phone's ads platform; `DesktopAdsModel` does
// nothing. Consumers inject the model as optional and treat its absence as ads switched off.

#include "core/factory/Injectable.hpp"
#include "core/mvc/model/Model.hpp"
#include "platform/phone/Ads.hpp"

#include <memory>

namespace mrv {

class Runtime;
class Quad;
class Sprite;
class TextField;
class NetworkMonitorModel;

struct AdsModelMessage {
    static constexpr MessageType BANNER_SHOWN{"BANNER_SHOWN"};
    static constexpr MessageType BANNER_HIDDEN{"BANNER_HIDDEN"};
    static constexpr MessageType REWARDED_SHOWN{"REWARDED_SHOWN"};
    static constexpr MessageType REWARDED_HIDDEN{"REWARDED_HIDDEN"};
    static constexpr MessageType REWARDED_COMPLETE{"REWARDED_COMPLETE"};
    static constexpr MessageType INTERSTITIAL_SHOWN{"INTERSTITIAL_SHOWN"};
    static constexpr MessageType INTERSTITIAL_HIDDEN{"INTERSTITIAL_HIDDEN"};
};

class AdsModel : public AbstractModel {
public:
    virtual AdsModel& showBanner() = 0;
    virtual AdsModel& hideBanner() = 0;
    virtual AdsModel& showRewarded(int reward) = 0;
    virtual AdsModel& showInterstitial() = 0;
    virtual bool videoAvailable() const = 0;
    virtual int reward() const = 0;
    virtual bool isShowingVideo() const = 0;
    virtual bool isShowingInterstitial() const = 0;
    virtual bool bannerIsEnabled() const = 0;
    virtual bool interIsEnabled() const = 0;
};

using IAdsModel = AdsModel;
using IAdsModelImmutable = const AdsModel;

class DesktopAdsModel final : public AdsModel {
public:
    DesktopAdsModel& showBanner() override { return *this; }
    DesktopAdsModel& hideBanner() override { return *this; }
    DesktopAdsModel& showRewarded(int) override { return *this; }
    DesktopAdsModel& showInterstitial() override { return *this; }
    bool videoAvailable() const override { return false; }
    int reward() const override { return 0; }
    bool isShowingVideo() const override { return false; }
    bool isShowingInterstitial() const override { return false; }
    bool bannerIsEnabled() const override { return false; }
    bool interIsEnabled() const override { return false; }
};

/// Banner geometry as last placed: the bar spans the stage's width at the bottom edge.
struct BannerPlacement {
    double x = 0, y = 0, barWidth = 0, barHeight = 0;
    bool visible = false;
};

class NativeAdmobAdsModel final : public AdsModel {
public:
    NativeAdmobAdsModel();
    ~NativeAdmobAdsModel() override;

    NativeAdmobAdsModel& showBanner() override;
    NativeAdmobAdsModel& hideBanner() override;
    NativeAdmobAdsModel& showRewarded(int reward) override;
    NativeAdmobAdsModel& showInterstitial() override;
    bool videoAvailable() const override { return platform_ && platform_->rewardedReady(); }
    int reward() const override { return reward_; }
    bool isShowingVideo() const override { return isShowingVideo_; }
    bool isShowingInterstitial() const override { return isShowingInterstitial_; }
    bool bannerIsEnabled() const override { return *bannerEnabled_; }
    bool interIsEnabled() const override { return *interEnabled_; }
    const BannerPlacement& bannerPlacement() const { return placement_; }

    void init() override;
    void dispose() override;

    /// The extension's banner size code for a banner across the bottom edge.
    static constexpr int BANNER_SIZE_CODE = 8;
    static constexpr double DEFAULT_BANNER_HEIGHT = 70;

private:
    /// The phone's ad network, or a stand-in that fails every load and show.
    AdsPlatform& platform() const;
    double stageWidth() const;
    double stageHeight() const;
    void position(double width, double height);
    void onNetworkOnline();

    void onAdLoaded(AdKind kind);
    void onAdClosed(AdKind kind);
    void onAdFailed(AdKind kind, int errorCode);
    void onBannerSize(double width, double height);
    void onVideoStarted();
    void onVideoEnded();
    void onReward(const std::string& type, double amount);

    Autowired<Runtime> stage_{this, "nativeStage", orElse()};
    Autowired<const NetworkMonitorModel> networkMonitor_{this, orElse()};
    Autowired<std::string> admobAppId_{this, "admobAppId", orElse(std::string())};
    Autowired<std::string> bannerId_{this, "bannerId", orElse(std::string())};
    Autowired<std::string> interId_{this, "interId", orElse(std::string())};
    Autowired<std::string> videoId_{this, "videoId", orElse(std::string())};
    Autowired<bool> bannerEnabled_{this, "bannerEnabled", orElse(false)};
    Autowired<bool> interEnabled_{this, "interEnabled", orElse(false)};
    Autowired<AdsPlatform> platform_{this, orElse()};
    std::unique_ptr<AdsPlatform> missing_;

    const NetworkMonitorModel* listenedMonitor_ = nullptr;
    std::weak_ptr<const Injectable> monitorAlive_;
    // The banner's placeholder on the native stage: a black bar with the label "Banner Ad".
    std::shared_ptr<Sprite> placeholder_;
    std::shared_ptr<Quad> placeholderBar_;
    std::shared_ptr<TextField> placeholderLabel_;
    BannerPlacement placement_;
    bool interLoaded_ = false;
    int reward_ = 0;
    bool isShowingVideo_ = false;
    bool isShowingInterstitial_ = false;
    bool bannerIsShown_ = false;
};

} // namespace mrv
