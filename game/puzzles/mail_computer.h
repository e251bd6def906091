// The mail computer `Symbol67_463` (mail_computer_model.h holds the rules):
// a scene object whose row gives its rest frames and animations; on "s1" the
// address is typed into `txt1`, and the right one plays on to the dial's clue.
#pragma once

#include <string>

#include "game/objects/scene_object.h"

namespace rt {
class TextField;
}

namespace game {

class MailComputer : public SceneObject {
public:
    MailComputer();
    static const MemberRow& row();

private:
    void typing();
    void changed(rt::TextField& field);

    std::string expected_;
};

}  // namespace game
