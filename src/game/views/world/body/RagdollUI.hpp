#pragma once
// Draws a fighter's ragdoll: seventeen part clips of the prop bundle, each following one jointed body of the
// ragdoll, dressed in the fighter's skins with a dead face, and mirrored when the ragdoll faces left.

#include "core/common/Disposable.hpp"

#include <memory>
#include <string>
#include <vector>

namespace mrv {

class BodyModel;
class DisplayObject;
class Dying;
class RagdollCompound;
class SkinModel;
class TimelineClip;
class TimelineClipBundle;

class RagdollUI : public AbstractDisposable {
public:
    static constexpr int partCount = 17;

    /// Makes the seventeen part clips from the bundle, once.
    explicit RagdollUI(const TimelineClipBundle& bundle);
    ~RagdollUI() override;

    /// Puts each part at its body; a part whose body is missing stays where it is.
    RagdollUI& update();
    RagdollUI& setModel(const RagdollCompound* ragdoll);
    const RagdollCompound* model() const { return ragdoll_; }
    /// The dying component of the fighter whose ragdoll this shows.
    RagdollUI& setDyingComponent(const Dying* dying);
    const Dying* dyingComponent() const { return dying_; }
    RagdollUI& setSkin(const SkinModel* skins);
    /// Dresses the parts by skin name; an empty or unknown name shows a part's "default" frame.
    RagdollUI& setSkinNames(const std::string& hat, const std::string& torso, const std::string& legs,
                            const std::string& boots);
    /// The part clips' display objects, front part first.
    const std::vector<std::shared_ptr<DisplayObject>>& bodyPartSkinList() const { return skinList_; }
    /// In use while its parts are on a layer.
    bool isBusy() const;
    void dispose() override;

private:
    struct RagdollBodyPart {
        std::shared_ptr<TimelineClip> skin;
        const BodyModel* body = nullptr;
        std::string bodyName;
    };
    std::vector<RagdollBodyPart> parts_;
    std::vector<std::shared_ptr<DisplayObject>> skinList_;
    const RagdollCompound* ragdoll_ = nullptr;
    const Dying* dying_ = nullptr;
    bool shown_ = false;
};

using IRagdollUI = RagdollUI;

} // namespace mrv
