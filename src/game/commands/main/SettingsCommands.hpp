#pragma once
// Loading and saving the settings snapshot, and the toggles of the settings screens.

#include "devkit/save/SaveModel.hpp"
#include "game/commands/AbstractAppCommand.hpp"
#include "game/models/locale/LocaleModel.hpp"
#include "game/models/settings/SettingsModel.hpp"
#include "platform/runtime/Log.hpp"

#include <string_view>

namespace mrv {

/// Restores the stored settings (the defaults when there are none), which sends POPULATED, then switches the
/// texts to the settings' language.
class LoadSettingsCommand final : public AbstractAppCommand {
public:
    void execute() override {
        SettingsModel& settings = *settingsModel;
        LocaleModel* locale = localeModel.get();
        ISaveModel& store = *saveModel;
        store.load(std::string(SettingsModel::SLOT), [&] {
            Json stored = store.snapshot();
            if (stored.is_object()) {
                settings.setSnapshot(stored);
                logcmd("LoadSettingsCommand", "Settings loaded!");
            } else {
                settings.setSnapshot(nullptr);
                logcmd("LoadSettingsCommand", "There are no saved settings...");
            }
        });
        if (locale) locale->setCurrentLocaleCode(settings.localeCode());
    }

private:
    Autowired<ISettingsModel> settingsModel{this};
    Autowired<ISaveModel> saveModel{this, "localSaveModel"};
    Autowired<ILocaleModel> localeModel{this, orElse()};
};

/// Writes the settings snapshot.
class SaveSettingsCommand final : public AbstractAppCommand {
public:
    void execute() override { saveModel->save(std::string(SettingsModel::SLOT), settingsModel->snapshot()); }

private:
    Autowired<ISettingsModelImmutable> settingsModel{this};
    Autowired<ISaveModel> saveModel{this, "localSaveModel"};
};

class ChangeMusicStateCommand final : public AbstractAppCommand {
public:
    void execute() override { settings->setMusic(!settings->music()); }

private:
    Autowired<ISettingsModel> settings{this};
};

class ChangeSoundEffectsStateCommand final : public AbstractAppCommand {
public:
    void execute() override { settings->setEffects(!settings->effects()); }

private:
    Autowired<ISettingsModel> settings{this};
};

class ChangeSfxStateCommand final : public AbstractAppCommand {
public:
    void execute() override { settings->setSfx(!settings->sfx()); }

private:
    Autowired<ISettingsModel> settings{this};
};

class ChangeToggleCrouchCommand final : public AbstractAppCommand {
public:
    void execute() override { settings->setCrouchWithJoystick(!settings->crouchWithJoystick()); }

private:
    Autowired<ISettingsModel> settings{this};
};

/// The alternative layout has no crouch on the joystick: switching it on switches that off.
class AlternativeControlsChangeCommand final : public AbstractAppCommand {
public:
    void execute() override {
        SettingsModel& s = *settings;
        s.setAlternativeControls(!s.alternativeControls());
        if (s.alternativeControls()) s.setCrouchWithJoystick(false);
    }

private:
    Autowired<ISettingsModel> settings{this};
};

/// Keeps the chosen language in the settings, then shows the texts in it when the table has it.
class ChangeLocaleCommand final : public AbstractAppCommand {
public:
    static constexpr std::string_view ALIAS = "locale_change";
    static constexpr std::string_view DESCRIPTION = "Switches locale to next available. Params: localeCode";
    void execute() override {
        if (localeCode->empty()) return;
        settings->setLocaleCode(*localeCode);
        if (localeModel) localeModel->setCurrentLocaleCode(*localeCode);
    }

private:
    Autowired<ISettingsModel> settings{this};
    Autowired<ILocaleModel> localeModel{this, orElse()};
    Autowired<std::string> localeCode{this, "localeCode", orElse(std::string())};
};

class ShowGameEventsChangeCommand final : public AbstractAppCommand {
public:
    void execute() override { settings->setShowGameEvents(!settings->showGameEvents()); }

private:
    Autowired<ISettingsModel> settings{this};
};

} // namespace mrv
