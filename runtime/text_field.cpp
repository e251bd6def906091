#include "runtime/text_field.h"

#include "runtime/stage.h"

namespace rt {

void TextField::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    if (Stage* s = stage()) s->textChanged(*this);  // the renderer may draw this field again alone
}

void TextField::typeCharacter(const std::string& utf8Char) {
    if (!editable_ || utf8Char.empty()) return;
    text_ += utf8Char;
    raiseChange();
}

void TextField::typeBackspace() {
    if (!editable_ || text_.empty()) return;
    // Drop one whole UTF-8 character: continuation bytes are 10xxxxxx.
    size_t end = text_.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    text_.erase(end);
    raiseChange();
}

void TextField::raiseChange() {
    markRepainted();
    Event e{.type = EventType::TextChange, .target = this};
    notify(e);
}

}  // namespace rt
