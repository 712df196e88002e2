#pragma once
// Shows one physics body of the world: it keeps a display object (the skin) on the body's position and
// rotation each time its layer calls `update`, hides the skin while the body is out of the space, centres
// it on bodies aligned to their centre of mass, and lets go of the skin as soon as the skin leaves the
// stage. That last rule is how pooled views are given back: the layer takes the skin off the display list.

#include "core/mvc/message/MessageDispatcher.hpp"
#include "platform/display/EventDispatcher.hpp"

#include <memory>

namespace mrv {

class BodyModel;
class DisplayObject;

class BodyUI : public MessageDispatcher {
public:
    BodyUI();
    ~BodyUI() override;

    virtual void setSkin(std::shared_ptr<DisplayObject> skin);
    void setModel(const BodyModel* model);
    const BodyModel* model() const { return model_; }
    DisplayObject* skin() const { return skin_.get(); }
    virtual void update();
    void dispose() override;

protected:
    virtual void setPositionX(double value);
    virtual void setPositionY(double value);
    virtual void setRotation(double value);
    /// Forgets the skin and every listener on it; subclasses forget their own state first, then call this.
    virtual void clear();
    void removedFromStage() { clear(); }

private:
    void updatePivot();

    const BodyModel* model_ = nullptr;
    std::shared_ptr<DisplayObject> skin_;
    Listener removedListener_;
    bool pivotUpdated_ = false;
};

using IBodyUI = BodyUI;

} // namespace mrv
