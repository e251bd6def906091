// The four glasses `Symbol145_216`, the inspection panel's frame 5
// (four_glasses_model.h holds the rules): a scene object whose row gives its
// two rest frames; a selected drink poured on `w1` fills its glass `b1`..`b4`,
// and the four full show the cups lock's clue.
#pragma once

#include "game/objects/scene_object.h"

namespace game {

class FourGlasses : public SceneObject {
public:
    FourGlasses();
    static const MemberRow& row();

private:
    void showPoured();
    void armGlasses();
    void pour();
    void checks();
};

}  // namespace game
