/*
 * Builds the shell shared by full-stage lobby screens: a background, a content area and, if
 * withFrame_ is set, a top bar with back button, title and money plates. init creates these parts,
 * and the setters change them later; the ones for the top bar do nothing on a screen without it.
 * The helpers that add a sub-header or a card row put it into content_, so they may be called only
 * after init. pressScaling stands apart from the class and gives a card its pressed look.
 */
#include "game/views/ui/lobby/LobbyScreenUI.hpp"

#include "game/models/user/UserModel.hpp"
#include "game/views/uiTheme/reVuzav/ImageFromTexture.hpp"
#include "game/views/uiTheme/styleNames/StyleNames.hpp"
#include "platform/controls/Button.hpp"
#include "platform/controls/Label.hpp"
#include "platform/controls/LayoutGroup.hpp"
#include "platform/controls/Layouts.hpp"
#include "platform/controls/Scroller.hpp"
#include "platform/display/AssetManager.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/InputEvents.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/Texture.hpp"

#include <algorithm>

namespace mrv {

namespace {

constexpr double kTopBarHeight = 44;
constexpr double kSubHeaderHeight = 30;

std::string groupedAmount(int amount) {
    // Thousands apart by a thin gap, as the money plates show them.
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A gap goes in wherever the digits still to come are a multiple of three: 1234567 has 6
        // left at index 1 and 3 left at index 4, giving "1 234 567". The sign is set aside
        // beforehand and so doesn't count: -1500 becomes "-1 500".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return amount < 0 ? "-" + out : out;
}

} // namespace

// The listener keeps references to the card, so the card must outlive it. The scale passed must
// differ from 1, since a scale of 1 is what marks the card as not pressed.
Listener pressScaling(DisplayObject& area, DisplayObject& card, double scale) {
    return area.on(events::Touch, [&card, scale](Event& e) {
        auto* touch = dynamic_cast<TouchEvent*>(&e);
        if (!touch) return;
        // The card's own scale serves as the pressed flag. A second Began can't shrink the card
        // twice, and an Ended without a Began moves nothing.
        const bool down = card.scaleX() != 1;
        if (touch->phase() == TouchPhase::Began && !down) {
            // The layout placed the card at its unscaled size: keep the centre where it was.
            const double w = card.width(), h = card.height();
            // The size was read before this line because width() and height() include the scale. A
            // card 156 wide at 0.95 moves right by 156 * 0.05 / 2 = 3.9, so it shrinks about its
            // centre.
            card.setScale(scale);
            card.setPosition(card.x() + w * (1 - scale) / 2, card.y() + h * (1 - scale) / 2);
        } else if (touch->phase() == TouchPhase::Ended && down) {
            // Dividing by the scale recovers the unscaled size: 148.2 / 0.95 = 156, which gives
            // the same 3.9 to move back. The position must be restored before the scale is reset,
            // as the shift is worked out from it.
            const double w = card.width() / card.scaleX(), h = card.height() / card.scaleY();
            card.setPosition(card.x() - w * (1 - card.scaleX()) / 2, card.y() - h * (1 - card.scaleY()) / 2);
            card.setScale(1);
        }
    });
}

LobbyScreenUI::LobbyScreenUI(bool withFrame, std::string backgroundName)
    : withFrame_(withFrame)
    , backgroundName_(std::move(backgroundName)) {}

void LobbyScreenUI::init() {
    AbstractLobbyUIComponent::init();
    LayoutGroup& root = layoutGroup();
    root.setLayout(std::make_shared<AnchorLayout>());
    root.setLayoutData(anchored(0, 0, 0, 0));
    root.setSizeToStage(true);

    // The asset manager is optional. Without it, or without the texture, background_ stays null,
    // the root gets a plain fill and coverStage has nothing to do.
    if (assetManager) {
        if (auto texture = assetManager->texture(backgroundName_)) {
            background_ = std::make_shared<Image>(texture);
            background_->setTouchable(false);
            root.addChild(background_);
        }
    }
    if (!background_) root.setBackgroundSkin(ImageFromTexture::solid(0x0B2A5B));

    content_ = std::make_shared<LayoutGroup>();
    content_->setLayout(std::make_shared<AnchorLayout>());
    // With the frame, the content starts 44 below the top, just under the top bar; without it, the
    // content fills the stage.
    content_->setLayoutData(anchored(withFrame_ ? kTopBarHeight : 0, 0, 0, 0));
    root.addChild(content_);

    if (withFrame_) {
        topBar_ = std::make_shared<LayoutGroup>();
        topBar_->setLayout(std::make_shared<AnchorLayout>());
        topBar_->setLayoutData(anchored(0, 0, {}, 0));
        topBar_->setExplicitHeight(kTopBarHeight);
        topBar_->setBackgroundSkin(ImageFromTexture::solid(0x06183A, 0.55));
        root.addChild(topBar_);

        backButton_ = std::make_shared<Button>();
        backButton_->setStyleName(std::string(ButtonStyleName::GUI_SCREEN_BACK));
        auto backData = anchored({}, {}, {}, 8);
        backData->verticalCenter = 0;
        backButton_->setLayoutData(backData);
        topBar_->addChild(backButton_);
        listeners_.push_back(backButton_->on(
            events::Triggered, [this](Event&) { dispatchMessage(LobbyUIComponentMessage::BACK_CLICKED); }));

        title_ = std::make_shared<Label>();
        title_->setStyleName(std::string(LabelStyleName::GUI_SCREEN_TITLE));
        auto titleData = anchored({}, {}, {}, 52);
        titleData->verticalCenter = 0;
        title_->setLayoutData(titleData);
        topBar_->addChild(title_);

        money_ = std::make_shared<LayoutGroup>();
        auto row = std::make_shared<HorizontalLayout>();
        row->gap = 8;
        row->crossAlign = Align::Center;
        money_->setLayout(row);
        auto moneyData = anchored({}, 10, {}, {});
        moneyData->verticalCenter = 0;
        money_->setLayoutData(moneyData);
        // The pairs point at the members, so the loop fills silver_ and gold_. Both exist only
        // with the frame, and updateMoney relies on their being created together.
        for (auto [plate, label] : {std::pair{LayoutGroupStyleName::GUI_SCREEN_SILVER, &silver_},
                                    std::pair{LayoutGroupStyleName::GUI_SCREEN_GOLD, &gold_}}) {
            auto group = std::make_shared<LayoutGroup>();
            group->setStyleName(std::string(plate));
            group->setLayout(std::make_shared<AnchorLayout>());
            *label = std::make_shared<Label>();
            (*label)->setStyleName(std::string(LabelStyleName::GUI_SCREEN_MONEY_AMOUNT));
            auto amountData = anchored({}, 12, {}, {});
            amountData->verticalCenter = 0;
            (*label)->setLayoutData(amountData);
            group->addChild(*label);
            money_->addChild(group);
        }
        topBar_->addChild(money_);
        // Hidden from the start; a screen that wants the amounts has to call setMoneyShown(true)
        // after init.
        setMoneyShown(false);
    }
    // Gives the background its first size; later changes come through onStageResize.
    coverStage();
}

void LobbyScreenUI::dispose() {
    listeners_.clear();
    AbstractLobbyUIComponent::dispose();
}

AbstractUIComponent& LobbyScreenUI::update() {
    AbstractLobbyUIComponent::update();
    updateMoney();
    return *this;
}

// Gives an empty string when there is no locale model, so callers needn't check for one.
std::string LobbyScreenUI::text(const std::string& key) const {
    return localeModel ? localeModel->get(key) : std::string();
}

void LobbyScreenUI::setTitle(const std::string& title) {
    if (title_) title_->setText(title);
}

// The label comes back without text; the caller keeps it and fills it in, usually when localizing.
std::shared_ptr<Label> LobbyScreenUI::addSubHeader(std::string_view stripStyle, std::string_view labelStyle) {
    auto strip = std::make_shared<LayoutGroup>();
    strip->setStyleName(std::string(stripStyle));
    strip->setLayout(std::make_shared<AnchorLayout>());
    strip->setLayoutData(anchored(0, 0, {}, 0));
    strip->setExplicitHeight(kSubHeaderHeight);
    auto label = std::make_shared<Label>();
    label->setStyleName(std::string(labelStyle));
    auto centred = std::make_shared<AnchorLayoutData>();
    centred->horizontalCenter = 0;
    centred->verticalCenter = 0;
    label->setLayoutData(centred);
    strip->addChild(label);
    content_->addChild(strip);
    return label;
}

std::shared_ptr<LayoutGroup> LobbyScreenUI::addCardRow(double bottom, double gap) {
    auto row = std::make_shared<LayoutGroup>();
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = gap;
    layout->mainAlign = Align::Center;
    layout->crossAlign = Align::Center;
    row->setLayout(layout);
    // 30 + 10 starts the row 40 below the content's top, ten clear of the sub-header, whether or
    // not one was added.
    row->setLayoutData(anchored(kSubHeaderHeight + 10, 0, bottom, 0));
    content_->addChild(row);
    return row;
}

std::shared_ptr<ScrollContainer> LobbyScreenUI::addScrollingCardRow(double bottom, double gap) {
    auto row = std::make_shared<ScrollContainer>();
    row->setHorizontalScrollPolicy(ScrollPolicy::Auto);
    row->setVerticalScrollPolicy(ScrollPolicy::Off);
    // The container does the centring here, where addCardRow leaves it to the layout's mainAlign.
    row->setCenterShortContent(true);
    auto layout = std::make_shared<HorizontalLayout>();
    layout->gap = gap;
    layout->crossAlign = Align::Center;
    // The first and last cards keep clear of the screen's edges.
    layout->padding = Padding{0, 16, 0, 16};
    row->setLayout(layout);
    row->setLayoutData(anchored(kSubHeaderHeight + 10, 0, bottom, 0));
    content_->addChild(row);
    return row;
}

void LobbyScreenUI::setTitleShown(bool shown) {
    if (title_) title_->setVisible(shown);
}

// Without a top bar the child isn't kept. A Control is centred vertically at the given left
// distance; another kind of display object is added with the position it already has, and left is
// ignored.
void LobbyScreenUI::addToTopBar(std::shared_ptr<DisplayObject> child, double left) {
    if (!topBar_) return;
    if (auto* control = dynamic_cast<Control*>(child.get())) {
        auto data = anchored({}, {}, {}, left);
        data->verticalCenter = 0;
        control->setLayoutData(data);
    }
    topBar_->addChild(std::move(child));
}

void LobbyScreenUI::setMoneyShown(bool shown) {
    if (!money_) return;
    money_->setVisible(shown);
    // Taken out of the layout as well as hidden, so the plates take up no room while unseen.
    money_->setIncludeInLayout(shown);
}

void LobbyScreenUI::updateMoney() {
    // Checking silver_ is enough for gold_ too. Without a user model the labels keep their last
    // text.
    if (!silver_ || !userModel) return;
    silver_->setText(groupedAmount(userModel->silver()));
    gold_->setText(groupedAmount(userModel->gold()));
}

void LobbyScreenUI::onStageResize() { coverStage(); }

void LobbyScreenUI::coverStage() {
    if (!background_) return;
    // Covers the whole stage without borders, keeping the picture's proportions.
    const double w = stage().stageWidth(), h = stage().stageHeight();
    const double tw = background_->texture()->width(), th = background_->texture()->height();
    if (tw <= 0 || th <= 0) return;
    // The larger ratio wins, so neither side falls short. A 400 by 400 picture on an 800 by 600
    // stage has ratios 2 and 1.5; it is drawn at 800 by 800 and placed at y = -100, which cuts 100
    // off both top and bottom. The check above keeps a texture of no size out of the division.
    const double scale = std::max(w / tw, h / th);
    background_->setSize(tw * scale, th * scale);
    background_->setPosition((w - tw * scale) / 2, (h - th * scale) / 2);
}

} // namespace mrv
