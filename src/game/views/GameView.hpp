#pragma once
// Base of the views of the game layer. `clear` empties what the view shows; it runs when the game layer is
// hidden and first thing on dispose.

#include "game/views/AbstractAppView.hpp"

namespace mrv {

class GameView : public AbstractAppView {
public:
    void init() override;
    void dispose() override;

protected:
    virtual void clear() {}
    void onContextViewContainerHidden() override;

    Autowired<ContextViewContainer> gameViewContainer{this, "gameViewContainer"};
};

using IGameView = GameView;

} // namespace mrv
