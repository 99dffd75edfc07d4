#pragma once
// Ready-made controls: a text button, a horizontal slider 0..100 and a scrolling view. Each is a Group; create them
// through a Context so that they end with their screen.

#include <functional>
#include <string>

#include "engine/Display.h"
#include "engine/Touch.h"

namespace eng {

struct TextButtonOptions {
    std::string label{};
    std::string font{};
    float fontSize = 16;
    Color labelColor{255, 255, 255, 255};
    Color pressedLabelColor{200, 200, 200, 255};
    float width = 120, height = 40;
    std::string image{};         // background picture; empty = a rounded rectangle
    std::string pressedImage{};  // shown while pressed; empty = the same picture, dimmed
    Color fill{60, 60, 60, 255};
    Color pressedFill{90, 90, 90, 255};
    float cornerRadius = 6;
    std::function<void()> onPress{};
    std::function<void()> onRelease{};  // a touch that began on it ends on it
};

// Claims every touch on it.
class TextButton : public Group {
public:
    explicit TextButton(TextButtonOptions o);
    void setLabel(const std::string& s);
    bool pressed() const { return pressed_; }

private:
    void setPressed(bool p);
    TextButtonOptions opt_;
    DisplayObjectPtr bg_, bgPressed_;
    TextPtr label_;
    bool pressed_ = false;
};

struct SliderOptions {
    float width = 200;    // track length; the group's origin is the track's centre
    float value = 50;     // 0..100
    std::string track{};  // picture of the track (width x trackHeight); empty = a rounded bar
    float trackHeight = 10;
    std::string handle{};  // picture of the knob; empty = a circle
    float handleWidth = 24, handleHeight = 24;
    std::function<void(float value)> onChange{};  // while the knob moves by touch
};

// Holds and claims the touches that begin on it; setting the value by code does not call onChange.
class Slider : public Group {
public:
    explicit Slider(SliderOptions o);
    float value() const { return value_; }
    void setValue(float v);

private:
    bool touch(TouchEvent& e);
    SliderOptions opt_;
    DisplayObjectPtr knob_;
    float value_ = 0;
};

struct ScrollViewOptions {
    float left = 0, top = 0, width = 480, height = 320;
    float scrollWidth = 0, scrollHeight = 0;  // content size; 0 = the view's own size on that axis
    bool horizontalScroll = true, verticalScroll = true;
    float friction = 0.972f;  // velocity kept per frame after a fling
    bool hideScrollBar = false;
    bool hideBackground = false;  // no background: the content alone, and touches on empty parts fall through
    Color background{255, 255, 255, 255};
    std::string id{};
    float startX = 0, startY = 0;                 // initial content offset (content moved left/up by this much)
    std::function<void(TouchEvent&)> listener{};  // every touch event it receives
};

// Content inserted into a scroll view moves with the scroll; it is clipped to the view's rectangle. A drag scrolls
// it; past the ends it springs back into range.
class ScrollView : public Group {
public:
    explicit ScrollView(ScrollViewOptions o);
    const std::string& id() const { return opt_.id; }
    // The moving content group: insert the view's content here (content coordinates start at the view's top left).
    Group& content() { return *content_; }
    void insertContent(const DisplayObjectPtr& obj) { content_->insert(obj); }
    // A child hands over the touch in progress: from now on the view scrolls with it and holds it.
    void takeFocus(const TouchEvent& e);
    void scrollTo(float offsetX, float offsetY);
    float offsetX() const { return -content_->x; }
    float offsetY() const { return -content_->y; }
    bool hitTest(float cx, float cy) const override;

    // Advances flings and spring-back (the engine calls it every frame).
    void step(double dtMs);

private:
    bool touch(TouchEvent& e);
    void clampAndBar();
    float maxX() const;
    float maxY() const;
    ScrollViewOptions opt_;
    GroupPtr content_;
    RectPtr bg_, bar_;
    bool dragging_ = false;
    float lastX_ = 0, lastY_ = 0, velX_ = 0, velY_ = 0;
    double lastT_ = 0;
};

using TextButtonPtr = std::shared_ptr<TextButton>;
using SliderPtr = std::shared_ptr<Slider>;
using ScrollViewPtr = std::shared_ptr<ScrollView>;

}  // namespace eng
