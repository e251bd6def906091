// A text field: static or editable text in one font, with keyboard focus.
//
//   auto field = std::make_shared<rt::TextField>(rt::TextFormat{.size = 18, .color = 0xFFFFFF});
//   field->setText("00:00");
//   field->setEditable(true);    // typed characters arrive while it has focus
#pragma once

#include <string>

#include "runtime/display_object.h"

namespace rt {

enum class TextAlign { Left, Centre, Right };

struct TextFormat {
    double width = 100;   ///< box size in pixels
    double height = 24;
    double size = 16;     ///< font size in pixels
    uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    std::string font = "DejaVu Sans";
};

class TextField : public DisplayObject {
public:
    explicit TextField(TextFormat format = {}) : format_(std::move(format)) {}
    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextFormat& format() const { return format_; }
    bool editable() const { return editable_; }
    void setEditable(bool v) { editable_ = v; }
    /// The most characters typing may bring the text to; 0 for no limit. setText() is not limited.
    size_t maxChars() const { return maxChars_; }
    void setMaxChars(size_t n) { maxChars_ = n; }
    /// Appends one typed character and raises TextChange (only while editable and below maxChars()).
    void typeCharacter(const std::string& utf8Char);
    /// Removes the last character and raises TextChange (only while editable).
    void typeBackspace();
    Rect ownContentBounds() const override { return {0, 0, format_.width, format_.height}; }

private:
    void raiseChange();
    TextFormat format_;
    std::string text_;
    size_t characters_ = 0;  ///< UTF-8 characters in text_
    bool editable_ = false;
    size_t maxChars_ = 0;
};

}  // namespace rt
