#pragma once
// One alert as the asking code describes it: the texts (already in the player's language), which buttons
// show and how, and what each of the three outcomes (OK, Cancel, close) runs: a function, then commands mapped
// on the asking context's mapper with the outcome's params as mapping data. Built with `AlertVoBuilder`; the
// record is read-only once built.

#include "core/common/Enum.hpp"
#include "core/factory/TypeKey.hpp"
#include "platform/data/Json.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mrv {

class ICommandMapper;

/// The alert's kind, which picks its title icon.
class AlertType final : public Enum {
public:
    using Enum::Enum;
    static const AlertType INFO;
    static const AlertType WARNING;
};
inline constexpr AlertType AlertType::INFO{"INFO"};
inline constexpr AlertType AlertType::WARNING{"WARNING"};

/// The look of the OK button: its one value is the highlighted (green) look.
struct AlertOkButtonType {
    static constexpr AlertType HIGHLIGHTED{"HIGHLIGHTED"};
};

/// What one button of an alert runs.
struct AlertOutcome {
    std::function<void()> func;
    TypeKey command = nullptr;
    std::vector<TypeKey> commandList;
    Json params;

    bool hasCommands() const { return command || !commandList.empty(); }
};

class AlertVoBuilder;

class AlertVo final : public std::enable_shared_from_this<AlertVo> {
public:
    const std::optional<std::string>& align() const { return align_; }
    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& text() const { return text_; }
    const std::optional<std::string>& okLabel() const { return okLabel_; }
    const std::optional<std::string>& cancelLabel() const { return cancelLabel_; }
    const AlertOutcome& ok() const { return ok_; }
    const AlertOutcome& cancel() const { return cancel_; }
    const AlertOutcome& close() const { return close_; }
    /// The asking context's mapper, on which the outcome commands are mapped.
    ICommandMapper* commandMapper() const { return commandMapper_; }
    const AlertType* type() const { return type_; }
    const AlertType* okButtonType() const { return okButtonType_; }
    bool smallText() const { return smallText_; }
    const std::optional<std::string>& imageURL() const { return imageURL_; }
    const std::optional<std::string>& iconStyleName() const { return iconStyleName_; }
    bool hideCloseButton() const { return hideCloseButton_; }
    bool closeOnCancel() const { return closeOnCancel_; }
    bool closeOnOk() const { return closeOnOk_; }

private:
    friend class AlertVoBuilder;
    AlertVo() = default;

    std::optional<std::string> align_, title_, text_, okLabel_, cancelLabel_;
    AlertOutcome ok_, cancel_, close_;
    ICommandMapper* commandMapper_ = nullptr;
    const AlertType* type_ = nullptr;
    const AlertType* okButtonType_ = nullptr;
    bool smallText_ = false;
    std::optional<std::string> imageURL_, iconStyleName_;
    bool hideCloseButton_ = false;
    bool closeOnCancel_ = true;
    bool closeOnOk_ = true;
};

/// One public field per property of the record; `build` copies them into a new record.
class AlertVoBuilder {
public:
    std::optional<std::string> align;
    std::optional<std::string> title;
    std::optional<std::string> text;
    std::optional<std::string> okLabel = std::string("alert_ok");
    std::optional<std::string> cancelLabel;
    std::function<void()> okFunc;
    TypeKey okCommand = nullptr;
    std::vector<TypeKey> okCommandList;
    Json okParams;
    std::function<void()> cancelFunc;
    TypeKey cancelCommand = nullptr;
    std::vector<TypeKey> cancelCommandList;
    Json cancelParams;
    std::function<void()> closeFunc;
    TypeKey closeCommand = nullptr;
    std::vector<TypeKey> closeCommandList;
    Json closeParams;
    ICommandMapper* commandMapper = nullptr;
    const AlertType* type = nullptr;
    const AlertType* okButtonType = nullptr;
    bool smallText = false;
    std::optional<std::string> imageURL;
    std::optional<std::string> iconStyleName;
    bool hideCloseButton = false;
    bool closeOnCancel = true;
    bool closeOnOk = true;

    std::shared_ptr<const AlertVo> build() const;
};

} // namespace mrv
