/*
 * Builds three touch controls, a push button, a slider and a scrolling view, out of rectangles,
 * images and text. Each constructor assembles the child objects and installs a touch handler; the
 * handler takes the focus when a touch begins, updates the control's state and look, calls the
 * callbacks from the options and gives the focus up at the end. The scroll view also moves between
 * touches: touch() leaves a velocity behind, and step() turns it into a glide or springs the
 * content back into range.
 */
#include "engine/Controls.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "internal.h"

namespace eng {

// ---------------------------------------------------------------- TextButton

TextButton::TextButton(TextButtonOptions o) : opt_(std::move(o)) {
    auto makeBg = [&](const std::string& file, Color fill) -> DisplayObjectPtr {
        if (!file.empty()) return std::make_shared<Image>(file, opt_.width, opt_.height);
        auto r = std::make_shared<Rect>(opt_.width, opt_.height);
        r->fill = fill;
        r->cornerRadius = opt_.cornerRadius;
        return r;
    };
    bg_ = makeBg(opt_.image, opt_.fill);
    bgPressed_ = makeBg(opt_.pressedImage.empty() ? opt_.image : opt_.pressedImage, opt_.pressedFill);
    // Without a pressed picture the normal one is used again, tinted grey. The cast holds because
    // makeBg returns an Image whenever the file name is not empty.
    if (opt_.pressedImage.empty() && !opt_.image.empty())
        std::static_pointer_cast<Image>(bgPressed_)->tint = {180, 180, 180, 255};
    bgPressed_->visible = false;
    // Children are drawn in the order of insertion, so the label goes in last to lie on top of
    // both backgrounds.
    insert(bg_);
    insert(bgPressed_);
    TextOptions t;
    t.text = opt_.label;
    t.font = opt_.font;
    t.size = opt_.fontSize;
    t.color = opt_.labelColor;
    label_ = std::make_shared<Text>(t);
    insert(label_);
    auto handler = [this](TouchEvent& e) {
        bool inside = hitTest(e.x, e.y);
        if (e.phase == Phase::began) {
            setFocus(e);
            setPressed(true);
            if (auto f = opt_.onPress) f();
        } else if (e.phase == Phase::moved) {
            setPressed(inside);
        } else {
            // A release counts only if the finger is still inside and the touch ended normally; a
            // cancelled touch just restores the look.
            bool fire = pressed_ && inside && e.phase == Phase::ended;
            setPressed(false);
            releaseFocus();
            // Look and focus are restored before the callback runs, and f is a copy, so the
            // function stays alive even if the callback lets go of the button.
            if (fire)
                if (auto f = opt_.onRelease) f();
        }
        return true;
    };
    onTouch(handler);
}

void TextButton::setLabel(const std::string& s) { label_->setText(s); }

void TextButton::setPressed(bool p) {
    pressed_ = p;
    bg_->visible = !p;
    bgPressed_->visible = p;
    label_->setColor(p ? opt_.pressedLabelColor : opt_.labelColor);
}

// ---------------------------------------------------------------- Slider

Slider::Slider(SliderOptions o) : opt_(std::move(o)) {
    DisplayObjectPtr track;
    if (!opt_.track.empty()) {
        track = std::make_shared<Image>(opt_.track, opt_.width, opt_.trackHeight);
    } else {
        auto r = std::make_shared<Rect>(opt_.width, opt_.trackHeight);
        r->fill = {120, 120, 120, 255};
        r->cornerRadius = opt_.trackHeight / 2;
        track = r;
    }
    insert(track);
    if (!opt_.handle.empty()) {
        knob_ = std::make_shared<Image>(opt_.handle, opt_.handleWidth, opt_.handleHeight);
    } else {
        auto r = std::make_shared<Rect>(opt_.handleWidth, opt_.handleHeight);
        r->fill = {230, 230, 230, 255};
        r->cornerRadius = std::min(opt_.handleWidth, opt_.handleHeight) / 2;
        knob_ = r;
    }
    insert(knob_);
    // Needs knob_ to exist, since setValue() writes its position.
    setValue(opt_.value);
    onTouch([this](TouchEvent& e) { return touch(e); });
}

// Local x 0 is the middle of the track: with a width of 200, the value 25 puts the knob at -100 +
// 50 = -50. Does not call onChange, which only touch() does.
void Slider::setValue(float v) {
    value_ = std::clamp(v, 0.f, 100.f);
    knob_->x = -opt_.width / 2 + opt_.width * value_ / 100.f;
}

bool Slider::touch(TouchEvent& e) {
    if (e.phase == Phase::began) setFocus(e);
    Point l = contentToLocal({e.x, e.y});
    // The inverse of setValue(): on a width of 200, l.x = -50 gives (-50 + 100) / 200 * 100 = 25.
    // Positions beyond the track's ends give 0 or 100.
    float v = std::clamp((l.x + opt_.width / 2) / opt_.width * 100.f, 0.f, 100.f);
    if (e.phase != Phase::cancelled && v != value_) {
        setValue(v);
        if (auto f = opt_.onChange) f(value_);
    }
    if (e.phase == Phase::ended || e.phase == Phase::cancelled) releaseFocus();
    return true;
}

// ---------------------------------------------------------------- ScrollView

ScrollView::ScrollView(ScrollViewOptions o) : opt_(std::move(o)) {
    x = opt_.left;
    y = opt_.top;
    // A missing content size falls back to the view's size, which leaves nothing to scroll on that
    // axis.
    if (opt_.scrollWidth <= 0) opt_.scrollWidth = opt_.width;
    if (opt_.scrollHeight <= 0) opt_.scrollHeight = opt_.height;
    bg_ = std::make_shared<Rect>(opt_.width, opt_.height);
    bg_->setAnchor(0, 0);
    bg_->fill = opt_.background;
    bg_->visible = !opt_.hideBackground;
    insert(bg_);
    content_ = std::make_shared<Group>();
    insert(content_);
    bar_ = std::make_shared<Rect>(4, 20);
    bar_->setAnchor(1, 0);
    bar_->fill = {0, 0, 0, 120};
    bar_->cornerRadius = 2;
    bar_->visible = false;
    insert(bar_);
    clipping = true;
    clip = {0, 0, opt_.width, opt_.height};
    // The background takes the touches on empty parts of the view; a hidden one lets them fall through.
    bg_->hitTestable = !opt_.hideBackground;
    bg_->onTouch([this](TouchEvent& e) { return touch(e); });
    scrollTo(opt_.startX, opt_.startY);
}

float ScrollView::maxX() const { return opt_.horizontalScroll ? std::max(0.f, opt_.scrollWidth - opt_.width) : 0; }
float ScrollView::maxY() const { return opt_.verticalScroll ? std::max(0.f, opt_.scrollHeight - opt_.height) : 0; }

// Tests the view's whole rectangle rather than its children, so gaps between the contents count as
// inside.
bool ScrollView::hitTest(float cx, float cy) const {
    Point l = contentToLocal({cx, cy});
    return l.x >= 0 && l.y >= 0 && l.x <= opt_.width && l.y <= opt_.height;
}

// Offsets are positive while the content moves the other way: with a height of 400 and a
// scrollHeight of 1000, an oy of 900 is cut to 600 and content_->y becomes -600. Also ends any
// glide.
void ScrollView::scrollTo(float ox, float oy) {
    content_->x = -std::clamp(ox, 0.f, maxX());
    content_->y = -std::clamp(oy, 0.f, maxY());
    velX_ = velY_ = 0;
    clampAndBar();
}

void ScrollView::takeFocus(const TouchEvent& e) {
    bg_->setFocus(e);
    dragging_ = true;
    lastX_ = e.x;
    lastY_ = e.y;
    lastT_ = nowMs();
    velX_ = velY_ = 0;
}

bool ScrollView::touch(TouchEvent& e) {
    if (auto f = opt_.listener) f(e);
    switch (e.phase) {
        case Phase::began: takeFocus(e); break;
        case Phase::moved: {
            // A drag may reach the view without a began phase. Taking the focus sets the last
            // point to this one, so the first step is 0 and the content does not jump.
            if (!dragging_) takeFocus(e);
            float dx = opt_.horizontalScroll ? e.x - lastX_ : 0, dy = opt_.verticalScroll ? e.y - lastY_ : 0;
            // Past the ends the content follows the finger at half speed, then springs back.
            auto resist = [](float pos, float lo, float d) { return (pos > 0 || pos < lo) ? d * 0.5f : d; };
            content_->x += resist(content_->x, -maxX(), dx);
            content_->y += resist(content_->y, -maxY(), dy);
            // At least 1 ms, so two moves within the same millisecond do not divide by zero.
            double dt = std::max(1.0, nowMs() - lastT_);
            velX_ = static_cast<float>(dx / dt);
            velY_ = static_cast<float>(dy / dt);
            lastX_ = e.x;
            lastY_ = e.y;
            lastT_ = nowMs();
            clampAndBar();
            break;
        }
        case Phase::ended:
        case Phase::cancelled:
            // The velocity is kept, and step() goes on from it once dragging_ is false.
            dragging_ = false;
            bg_->releaseFocus();
            break;
    }
    return true;
}

void ScrollView::step(double dtMs) {
    if (dragging_) return;
    float dt = static_cast<float>(dtMs);
    auto axis = [&](float& pos, float& vel, float lo) {
        if (pos > 0 || pos < lo) {
            // Spring back into range.
            float target = pos > 0 ? 0 : lo;
            // Closes dt / 100 of the gap per step: 16 ms cover 16 percent of it, and 100 ms or
            // more land on the target at once. The last half unit is skipped, as the gap would
            // otherwise shrink without reaching 0.
            pos += (target - pos) * std::min(1.f, dt / 100.f);
            if (std::fabs(target - pos) < 0.5f) pos = target;
            vel = 0;
            return;
        }
        if (vel == 0) return;
        pos += vel * dt;
        // friction is the share of speed kept per 1/30 s, whatever the frame rate: with 0.9, a
        // step of 16.67 ms keeps 0.9^0.5, about 0.949, and two such steps keep 0.9.
        vel *= std::pow(opt_.friction, dt / (1000.f / 30.f));
        if (std::fabs(vel) < 0.01f) vel = 0;
    };
    axis(content_->x, velX_, -maxX());
    axis(content_->y, velY_, -maxY());
    clampAndBar();
}

// Leaves content_ where it is, even out of range; only the bar's position is held within the view.
void ScrollView::clampAndBar() {
    if (opt_.hideScrollBar || !opt_.verticalScroll || maxY() <= 0) {
        bar_->visible = false;
        return;
    }
    bar_->visible = true;
    // With a height of 400 and a scrollHeight of 1000 the bar is 160 high; at content_->y = -300
    // of 600 it stands at 0.5 * (400 - 160) = 120. The minimum of 10 keeps it visible for very
    // long contents.
    float h = std::max(10.f, opt_.height * opt_.height / opt_.scrollHeight);
    bar_->setSize(4, h);
    // The bar is anchored at its right edge, so this leaves a gap of 2 beside it.
    bar_->x = opt_.width - 2;
    bar_->y = std::clamp(-content_->y / maxY(), 0.f, 1.f) * (opt_.height - h);
}

}  // namespace eng
