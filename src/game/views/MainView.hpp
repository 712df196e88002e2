#pragma once
// Base of the views of the main layer, the top one that stays shown: their content is laid out in the design
// size and fitted whole and centred into the screen.

#include "game/views/AbstractAppView.hpp"

namespace mrv {

class MainView : public AbstractAppView {
public:
    void init() override;

protected:
    TypeKey uiContainerImplementation() const override;

    Autowired<ContextViewContainer> mainViewContainer{this, "mainViewContainer"};
};

using IMainView = MainView;

} // namespace mrv
