#pragma once
// When an ad is asked for: the banner during rounds and interstitials at a few exits from a round. Every command
// takes the ads model as optional; without one, ads are off. A user who has paid sees no banner or interstitial.

#include "devkit/ads/AdsModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/app/AppModel.hpp"
#include "game/models/user/UserModel.hpp"
#include "platform/runtime/Log.hpp"

namespace mrv {

class ShowAdsBannerCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "ads_banner_show";
    static constexpr std::string_view DESCRIPTION = "Shows ads banner. Params: none";
    void execute() override {
        if (!adsModel) {
            logcmd("ShowAdsBannerCommand", "Ads are disabled on configuration level.");
            return;
        }
        if (userModel && userModel->hasPayments()) {
            logcmd("ShowAdsBannerCommand", "User disabled ads by purchasing items!");
            return;
        }
        adsModel->showBanner();
    }

private:
    Autowired<IAdsModel> adsModel{this, orElse()};
    Autowired<const UserModel> userModel{this, orElse()};
};

class HideAdsBannerCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "ads_banner_hide";
    static constexpr std::string_view DESCRIPTION = "Hides ads banner. Params: none";
    void execute() override {
        if (adsModel)
            adsModel->hideBanner();
        else
            logcmd("HideAdsBannerCommand", "Ads are disabled.");
    }

private:
    Autowired<IAdsModel> adsModel{this, orElse()};
};

/// An interstitial, only while the app is active.
class ShowAdsInterstitial : public AbstractAppCommand {
public:
    void execute() override {
        if (!adsModel) {
            logcmd("ShowAdsInterstitial", "Ads are disabled on configuration level.");
            return;
        }
        if (!appModel->appActive()) {
            logcmd("ShowAdsInterstitial", "Interstitial ad can be shown only if app is active.");
            return;
        }
        if (userModel && userModel->hasPayments()) {
            logcmd("ShowAdsInterstitial", "User disabled ads by purchasing items!");
            return;
        }
        adsModel->showInterstitial();
    }

private:
    Autowired<IAdsModel> adsModel{this, orElse()};
    Autowired<IAppModelImmutable> appModel{this};
    Autowired<const UserModel> userModel{this, orElse()};
};

/// Every fifth replay asks for an interstitial; the count lives as long as the command.
class ShowAdsInterstitialOnReplayCommand final : public ShowAdsInterstitial {
public:
    static constexpr int EVERY = 5;
    void execute() override {
        if (replays_ == EVERY - 1) {
            replays_ = 0;
            ShowAdsInterstitial::execute();
        } else {
            ++replays_;
        }
    }

private:
    int replays_ = 0;
};

} // namespace mrv
