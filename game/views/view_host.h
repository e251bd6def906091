// What the view controllers ask of the main timeline around them: the
// browsing arrows, hidden while a view's close-up is open and shown again
// when it closes. The main timeline implements it.
//
//   ViewHost& host = viewHost(*this);   // from any clip on stage
//   host.hideViewArrows();             // a close-up opens
#pragma once

namespace rt {
class DisplayObject;
}

namespace game {

class ViewHost {
public:
    virtual ~ViewHost() = default;

    /// Shows the arrows of the view on screen that lead to another view and hides the others.
    virtual void showViewArrows() = 0;
    /// Hides the Left and Right arrows, for a close-up open in the view.
    virtual void hideViewArrows() = 0;
};

/// The host at the root of the stage that `obj` is on; throws std::logic_error when off stage or the root is no host.
ViewHost& viewHost(const rt::DisplayObject& obj);

}  // namespace game
