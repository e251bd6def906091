/*
 * Changes a field's text while keeping its character count in step, so the typing limit needs no
 * recount; typing and backspace raise TextChange, setText() does not.
 */
#include "runtime/text_field.h"

#include <algorithm>

#include "runtime/stage.h"

namespace rt {

namespace {

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void TextField::setText(std::string text) {
    if (text_ == text) return;
    text_ = std::move(text);
    characters_ = static_cast<size_t>(
        std::count_if(text_.begin(), text_.end(), [](char c) { return !continuationByte(c); }));
    if (Stage* s = stage()) s->textChanged(*this);  // the renderer may draw this field again alone
}

void TextField::typeCharacter(const std::string& utf8Char) {
    if (!editable_ || utf8Char.empty()) return;
    if (maxChars_ > 0 && characters_ >= maxChars_) return;
    text_ += utf8Char;
    // Adds one whatever the string's length, so the caller must pass exactly one character.
    ++characters_;
    raiseChange();
}

void TextField::typeBackspace() {
    if (!editable_ || text_.empty()) return;
    // Drop one whole UTF-8 character: continuation bytes are 10xxxxxx.
    size_t end = text_.size() - 1;
    while (end > 0 && continuationByte(text_[end])) --end;
    // In "a€", four bytes long, end has stepped back from 3 to 1, so the whole sign goes.
    text_.erase(end);
    --characters_;
    raiseChange();
}

void TextField::raiseChange() {
    markRepainted();
    Event e{.type = EventType::TextChange, .target = this};
    notify(e);
}

}  // namespace rt
