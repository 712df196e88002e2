/*
 * Passes ad requests to the phone's ad platform and turns its reports into state flags and
 * messages for the context. A request goes out through platform(); the outcome comes back later
 * through the callbacks that init() installs, which update the flags and notify. init() has to run
 * before the first request, since it picks the platform, hooks up the reports and creates the
 * banner's placeholder. Banner geometry is worked out in position(), which places the placeholder
 * and the real banner together. An interstitial is loaded ahead of need, while a rewarded video is
 * loaded when it is asked for.
 */
#include "devkit/ads/AdsModel.hpp"

#include "devkit/network/NetworkMonitorModel.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/TaskQueue.hpp"
#include "platform/text/TextField.hpp"

namespace mrv {

namespace {
const char* adKindName(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        return "banner";
    case AdKind::Interstitial:
        return "interstitial";
    case AdKind::Rewarded:
        return "rewarded video";
    }
    // Reached only by a value outside the enumerators. Leaving out a default case lets the
    // compiler warn when a new kind is not handled above.
    return "ad";
}
} // namespace

NativeAdmobAdsModel::NativeAdmobAdsModel() = default;
// The monitor is held by a raw pointer and may be destroyed first, so the weak pointer is checked
// before the listener is taken off.
NativeAdmobAdsModel::~NativeAdmobAdsModel() {
    if (listenedMonitor_ && !monitorAlive_.expired())
        listenedMonitor_->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                &NativeAdmobAdsModel::onNetworkOnline);
}

// Without a runtime the layout falls back to the design size, so placement_ can still be computed.
double NativeAdmobAdsModel::stageWidth() const { return stage_ ? stage_->stage().stageWidth() : Runtime::DesignWidth; }
double NativeAdmobAdsModel::stageHeight() const {
    return stage_ ? stage_->stage().stageHeight() : Runtime::DesignHeight;
}

// With no injected platform this dereferences missing_, which is null until init() has created it.
AdsPlatform& NativeAdmobAdsModel::platform() const {
    if (platform_) return *platform_;
    return *missing_;
}

void NativeAdmobAdsModel::init() {
    if (!platform_) {
        // Without an ad network every request still ends (with a failure), so that nothing waits for ever.
        if (!stage_) throw std::runtime_error("NativeAdmobAdsModel needs an ad network or the runtime's event thread");
        missing_ = std::make_unique<UnavailableAds>(stage_->tasks());
    }
    // Reports may arrive after this model is gone, so the guard holds a weak pointer and drops
    // them then. This has to happen in init(): inside the constructor weak_from_this() is still
    // empty, and the guard would drop every report.
    std::weak_ptr<Injectable> alive = weak_from_this();
    auto guard = [alive](auto f) {
        return [alive, f](auto&&... a) {
            if (!alive.expired()) f(std::forward<decltype(a)>(a)...);
        };
    };
    AdReports reports;
    reports.onLoaded = guard([this](AdKind k) { onAdLoaded(k); });
    reports.onFailed = guard([this](AdKind k, int code) { onAdFailed(k, code); });
    reports.onClosed = guard([this](AdKind k) { onAdClosed(k); });
    reports.onBannerSize = guard([this](double w, double h) { onBannerSize(w, h); });
    reports.onVideoStarted = guard([this] { onVideoStarted(); });
    reports.onVideoEnded = guard([this] { onVideoEnded(); });
    reports.onReward = guard([this](const std::string& type, double amount) { onReward(type, amount); });
    // The reports are set before initialize() and the first loads, so that one sent during those
    // calls already finds its handler.
    platform().setReports(std::move(reports));
    platform().initialize(*admobAppId_);
    if (*bannerEnabled_) {
        placeholder_ = std::make_shared<Sprite>();
        placeholderBar_ = std::make_shared<Quad>(stageWidth(), DEFAULT_BANNER_HEIGHT, 0x000000);
        placeholder_->addChild(placeholderBar_);
        TextFormat format;
        format.size = 24;
        format.color = 0xFFFFFF;
        placeholderLabel_ = std::make_shared<TextField>("Banner Ad", format);
        placeholderLabel_->setX(20);
        placeholder_->addChild(placeholderLabel_);
        // Stays hidden until showBanner() or a later position() call finds the banner wanted.
        placeholder_->setVisible(false);
        if (stage_) stage_->stage().addChild(placeholder_);
        platform().initBanner(*bannerId_, BANNER_SIZE_CODE);
    }
    if (*interEnabled_) {
        platform().initInterstitial(*interId_);
        if (networkMonitor_ && networkMonitor_->online()) {
            platform().loadInterstitial();
        } else if (networkMonitor_) {
            // Offline at start: the first load waits for the ONLINE message. The pointer also
            // records that a listener is registered, which onNetworkOnline(), dispose() and the
            // destructor rely on.
            listenedMonitor_ = networkMonitor_.get();
            monitorAlive_ = listenedMonitor_->weak_from_this();
            listenedMonitor_->addMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                 &NativeAdmobAdsModel::onNetworkOnline);
        }
    }
}

// Works once: it unregisters itself and clears the pointer, so that later cleanup does not remove
// the listener again. From then on onAdClosed() asks for the next interstitial.
void NativeAdmobAdsModel::onNetworkOnline() {
    listenedMonitor_->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                            &NativeAdmobAdsModel::onNetworkOnline);
    listenedMonitor_ = nullptr;
    if (!interLoaded_) platform().loadInterstitial();
}

void NativeAdmobAdsModel::dispose() {
    if (listenedMonitor_)
        listenedMonitor_->removeMessageListener(NetworkMonitorModelMessage::ONLINE, this,
                                                &NativeAdmobAdsModel::onNetworkOnline);
    listenedMonitor_ = nullptr;
    if (placeholder_ && placeholder_->parent()) placeholder_->removeFromParent();
    // Empty reports cut the platform's callbacks into this model before the base class is
    // disposed.
    platform().setReports({});
    AdsModel::dispose();
}

NativeAdmobAdsModel& NativeAdmobAdsModel::showBanner() {
    if (!*bannerEnabled_) return *this;
    bannerIsShown_ = true;
    placement_.visible = true;
    if (placeholder_) placeholder_->setVisible(true);
    // The placeholder shows at once; the real banner is made visible by position() when its size
    // or its load is reported.
    platform().loadBanner();
    notify(AdsModelMessage::BANNER_SHOWN);
    return *this;
}

NativeAdmobAdsModel& NativeAdmobAdsModel::hideBanner() {
    if (!*bannerEnabled_) return *this;
    // Cleared first, because a load that finishes after this call still runs position(), which
    // passes this flag on and so keeps the banner hidden.
    bannerIsShown_ = false;
    placement_.visible = false;
    platform().setBannerVisible(false);
    if (placeholder_) placeholder_->setVisible(false);
    notify(AdsModelMessage::BANNER_HIDDEN);
    return *this;
}

NativeAdmobAdsModel& NativeAdmobAdsModel::showInterstitial() {
    if (!*interEnabled_) return *this;
    // The flag marks an interstitial on screen: with none loaded nothing is shown, and a flag left set would keep
    // a round from treating the app's next trip to the background as leaving it.
    if (!interLoaded_) return *this;
    // Both flags change before the platform is called, so that a close reported from within the
    // call is not overwritten afterwards.
    isShowingInterstitial_ = true;
    interLoaded_ = false;
    platform().showInterstitial();
    notify(AdsModelMessage::INTERSTITIAL_SHOWN);
    return *this;
}

// Runs twice when no video is ready. showRewarded(50) stores 50 and starts a load; onAdLoaded()
// then calls it again with the stored 50, and this time the video is shown. isShowingVideo_ is
// therefore already true while the video loads.
NativeAdmobAdsModel& NativeAdmobAdsModel::showRewarded(int reward) {
    reward_ = reward;
    isShowingVideo_ = true;
    if (platform().rewardedReady())
        platform().showRewarded();
    else
        platform().loadRewarded(*videoId_);
    return *this;
}

// Centres the banner horizontally and sets it on the bottom edge. On a 1000 by 600 stage a 320 by
// 50 banner gets x = (1000 - 320) / 2 = 340 and y = 600 - 50 = 550, while the black bar spans the
// full 1000.
void NativeAdmobAdsModel::position(double width, double height) {
    double stageW = stageWidth();
    placement_.x = (stageW - width) / 2;
    placement_.y = stageHeight() - height;
    placement_.barWidth = stageW;
    placement_.barHeight = height;
    placement_.visible = bannerIsShown_;
    if (placeholder_) {
        placeholderBar_->setWidth(stageW);
        placeholderBar_->setHeight(height);
        placeholderLabel_->setY((height - placeholderLabel_->textHeight()) / 2);
        placeholder_->setY(placement_.y);
        placeholder_->setVisible(bannerIsShown_);
    }
    platform().placeBanner(placement_.x, placement_.y);
    platform().setBannerVisible(bannerIsShown_);
}

void NativeAdmobAdsModel::onBannerSize(double width, double height) {
    // A size that is zero or negative is replaced: a report of 0 by 0 gives the stage's width and
    // a height of 70.
    position(width > 0 ? width : stageWidth(), height > 0 ? height : DEFAULT_BANNER_HEIGHT);
}

void NativeAdmobAdsModel::onAdLoaded(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        position(placement_.barWidth > 0 ? placement_.barWidth : stageWidth(),
                 placement_.barHeight > 0 ? placement_.barHeight : DEFAULT_BANNER_HEIGHT);
        break;
    case AdKind::Interstitial:
        interLoaded_ = true;
        break;
    case AdKind::Rewarded:
        showRewarded(reward_);
        break;
    }
}

void NativeAdmobAdsModel::onAdClosed(AdKind kind) {
    switch (kind) {
    case AdKind::Banner:
        break;
    case AdKind::Interstitial:
        isShowingInterstitial_ = false;
        interLoaded_ = false;
        // Loads the next interstitial right away; showInterstitial() does nothing until
        // onAdLoaded() has set interLoaded_ again.
        platform().loadInterstitial();
        notify(AdsModelMessage::INTERSTITIAL_HIDDEN);
        break;
    case AdKind::Rewarded:
        isShowingVideo_ = false;
        notify(AdsModelMessage::REWARDED_HIDDEN);
        break;
    }
}

void NativeAdmobAdsModel::onAdFailed(AdKind kind, int errorCode) {
    log("NativeAdmobAdsModel", "Failed to load ad: {} {}", adKindName(kind), errorCode);
    switch (kind) {
    case AdKind::Banner:
        break;
    case AdKind::Interstitial:
        isShowingInterstitial_ = false;
        break;
    case AdKind::Rewarded:
        isShowingVideo_ = false;
        // Sent although no video appeared, so that whoever waits for the end of the video can go
        // on.
        notify(AdsModelMessage::REWARDED_HIDDEN);
        break;
    }
}

void NativeAdmobAdsModel::onVideoStarted() { notify(AdsModelMessage::REWARDED_SHOWN); }

void NativeAdmobAdsModel::onVideoEnded() {
    isShowingVideo_ = false;
    notify(AdsModelMessage::REWARDED_HIDDEN);
}

// The platform's type and amount are only logged. Listeners of REWARDED_COMPLETE find the amount
// to grant in reward(), as given to showRewarded().
void NativeAdmobAdsModel::onReward(const std::string& type, double amount) {
    log("NativeAdmobAdsModel", "onDeliverReward Type: {} amount: {}", type, amount);
    isShowingVideo_ = false;
    notify(AdsModelMessage::REWARDED_COMPLETE);
}

} // namespace mrv
