#pragma once
// Showing an alert and answering its buttons. `ShowAlertCommand` maps each outcome's commands on the asking
// context's mapper and shows the record; a button's message runs the outcome (function, then the outcome
// message that runs those commands) and then the hide step, which clears the mappings and hides the alert.

#include "core/mvc/message/MessageDispatcher.hpp"
#include "game/commands/AbstractAppCommand.hpp"

#include <memory>
#include <string_view>

namespace mrv {

class AlertModel;
class AlertVo;
class VideoLimitModel;

/// Shows the record `vo`, mapping its outcome commands first.
class ShowAlertCommand final : public AbstractAppCommand {
public:
    /// The run's data: the record under the name "vo".
    static Value data(std::shared_ptr<const AlertVo> vo);
    /// Removes the outcome mappings that the record put on its mapper.
    static void unmapOutcomes(const AlertVo& vo);

    void execute() override;

private:
    Autowired<AlertModel> alertModel{this};
    Autowired<const AlertVo> vo{this, "vo"};
};

class AlertOkCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "alert_ok";
    static constexpr std::string_view DESCRIPTION = "Calls command, that is mapped to alert ok. Params: none";
    void execute() override;

private:
    Autowired<AlertModel> alertModel{this};
};

class AlertCancelCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "alert_cancel";
    static constexpr std::string_view DESCRIPTION = "Calls command, that is mapped to alert cancel. Params: none";
    void execute() override;

private:
    Autowired<AlertModel> alertModel{this};
};

class AlertCloseCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "alert_close";
    static constexpr std::string_view DESCRIPTION = "Closes alert. Params: none";
    void execute() override;

private:
    Autowired<AlertModel> alertModel{this};
};

/// Clears the held record's outcome mappings and hides it. After a button, only the record that button was
/// pressed on is hidden: an alert that the outcome opened in its place stays.
class AlertHideCommand : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "alert_hide";
    static constexpr std::string_view DESCRIPTION = "Hides alert. Params: none";
    void execute() override;

protected:
    virtual bool canHide(const AlertVo&) const { return true; }

private:
    Autowired<AlertModel> alertModel{this};
};

class AlertHideOnOkCommand final : public AlertHideCommand {
protected:
    bool canHide(const AlertVo& vo) const override;
};

class AlertHideOnCancelCommand final : public AlertHideCommand {
protected:
    bool canHide(const AlertVo& vo) const override;
};

/// Writes the rewarded-video count and the wait for the next one to the command log.
class ShowVideoAdsLimitInfoCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "ads_rewarded_limit_info";
    static constexpr std::string_view DESCRIPTION = "Shows video ads limit info. Params: none";
    void execute() override;

private:
    Autowired<const VideoLimitModel> videoLimitModel{this};
};

} // namespace mrv
