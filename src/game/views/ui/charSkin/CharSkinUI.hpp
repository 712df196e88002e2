#pragma once
// The fighter preview of the lobby screens: a prop-bundle clip ("profile_char" or "profile_char_flipped")
// scaled into the control's box, whose skinnable parts stand on the frames labelled with the skins' names.
// The screens dress it in the five skins, play it while they show and stop it when they hide.

#include "game/controlkit/controls/DisplayObjectControl.hpp"

#include <memory>
#include <string>

namespace mrv {

class Skin;
class TimelineClip;

class CharSkinUI : public DisplayObjectControl {
public:
    explicit CharSkinUI(std::shared_ptr<TimelineClip> clip);
    ~CharSkinUI() override;

    /// Turns size updates on or off; while off, the clip keeps the scale and place its owner gave it.
    void resize(bool value) { resize_ = value; }
    void play();
    void stop();

    CharSkinUI& setHatSkin(const Skin& skin);
    CharSkinUI& setHeadSkin(const Skin& skin);
    CharSkinUI& setTorsoSkin(const Skin& skin);
    CharSkinUI& setLegsSkin(const Skin& skin);
    CharSkinUI& setBootsSkin(const Skin& skin);

    /// The clip that plays and is dressed: the clip's "anim" when it has one, else the clip itself.
    TimelineClip& movie() const { return *movie_; }
    TimelineClip& clip() const { return *clip_; }

protected:
    void updateSize() override;

private:
    /// Puts one part on the skin's frame, or on "default" when the part has no frame of that skin.
    void updateSkinFor(const char* part, const Skin& skin, TimelineClip* in = nullptr);

    std::shared_ptr<TimelineClip> clip_;
    TimelineClip* movie_ = nullptr;
    bool resize_ = true;
};

} // namespace mrv
