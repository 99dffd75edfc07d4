#pragma once
// The display list: groups, pictures, rectangles, texts and sprites, in content units (480 x 320, origin top left).
//
// Objects are owned by their group through shared pointers. removeSelf() takes an object off the display and
// drops its touch handler; a handle kept elsewhere stays valid memory, and tweens or timers that still name it
// skip it. Create objects through a Context (Context.h) so that leaving a screen ends them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace eng {

class Group;
class Renderer;
struct TouchEvent;

// Returns true to claim the touch: it then goes no further down the display list.
using TouchHandler = std::function<bool(TouchEvent&)>;

// The point of an object that x and y place, and about which it rotates and scales.
enum class RefPoint {
    center,
    topLeft,
    topCenter,
    topRight,
    centerLeft,
    centerRight,
    bottomLeft,
    bottomCenter,
    bottomRight
};

// How an object is blended over what lies beneath. "screen" and "multiply" fall back to the closest mode the
// renderer offers when it has no exact one.
enum class Blend { normal, additive, screen, multiply };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Position of the reference point in the parent group, rotation in degrees clockwise, scales (negative mirrors),
    // opacity 0..1.
    float x = 0, y = 0, rotation = 0, xScale = 1, yScale = 1, alpha = 1;
    bool visible = true;
    // Takes touches while invisible or at opacity 0 (a hotspot).
    bool hitTestable = false;
    Blend blend = Blend::normal;
    // For tests and scripts; not used by the engine otherwise.
    std::string name{};

    void setPosition(float px, float py) {
        x = px;
        y = py;
    }
    // The reference point as a fraction of the size (0,0 top left, 0.5,0.5 centre, the default). Changing it does
    // not change x and y: the object moves so that its new reference point stands at (x, y).
    void setAnchor(float ax, float ay) {
        anchorX_ = ax;
        anchorY_ = ay;
    }
    void setReferencePoint(RefPoint p);
    float anchorX() const { return anchorX_; }
    float anchorY() const { return anchorY_; }

    // Size in content units (unscaled). Groups report the bounds of their children and ignore setSize.
    virtual float width() const { return width_; }
    virtual float height() const { return height_; }
    virtual void setSize(float w, float h);
    void setWidth(float w) { setSize(w, height()); }
    void setHeight(float h) { setSize(width(), h); }

    // Off the display for good: leaves its parent, drops its touch handler and, for groups, removes its children.
    void removeSelf();
    bool removed() const { return removed_; }
    // Top (drawn last) or bottom of its group's stacking order.
    void toFront();
    void toBack();
    Group* parent() const { return parent_; }

    // Visible itself and in all its groups, with opacity above 0, and on the stage.
    bool isOnScreen() const;
    // Opacity times that of all its groups.
    float contentAlpha() const;

    // Transforms: local (the object's own units, origin at its top-left corner) to content units.
    Affine localTransform() const;    // object -> parent
    Affine contentTransform() const;  // object -> content area
    Point localToContent(Point p) const { return contentTransform().apply(p); }
    Point contentToLocal(Point p) const { return contentTransform().inverse().apply(p); }
    // Axis-aligned bounds in content units, honouring rotation and scale.
    virtual Bounds contentBounds() const;
    // Whether a content point lies on the object (its rotated, scaled rectangle; a group: any child).
    virtual bool hitTest(float cx, float cy) const;

    // Touch handling. An object takes touches while it has a handler and is visible with all its groups and opacity
    // above 0, or when hitTestable (and its groups are shown, or hit-testable themselves).
    void onTouch(TouchHandler h) { touch_ = std::move(h); }
    bool hasTouchHandler() const { return static_cast<bool>(touch_); }
    const TouchHandler& touchHandler() const { return touch_; }
    bool takesTouches() const;
    // Holds the touch of `e` on this object until it ends: every later phase comes here alone.
    void setFocus(const TouchEvent& e);
    void releaseFocus();

    // A mask of w x h units: only the part of the object under the mask picture's white is drawn (pictures; other
    // objects, and pictures whose mask file is missing, are clipped to the mask's rectangle on screen). maskX/maskY
    // place the mask's centre relative to the object's centre, in the object's units.
    void setMask(const std::string& file, float w, float h);
    void clearMask();
    bool hasMask() const { return mask_ != nullptr; }
    float maskX = 0, maskY = 0, maskRotation = 0, maskXScale = 1, maskYScale = 1;

    // Called by the renderer; draws the object under `parent` (object -> device pixels).
    virtual void draw(Renderer& r, const Affine& parentToDevice, float parentAlpha);

    struct MaskInfo;
    const MaskInfo* mask() const { return mask_.get(); }
    virtual bool isGroup() const { return false; }

protected:
    friend class Group;
    virtual void drawSelf(Renderer&, const Affine&, float) {}
    // Draws the object through its mask picture; false when it cannot (the rectangle clip is used then).
    virtual bool drawMasked(Renderer&, const Affine&, float, const Affine& /*objectToMask*/) { return false; }
    virtual void onRemove() {}
    float width_ = 0, height_ = 0;

private:
    float anchorX_ = 0.5f, anchorY_ = 0.5f;
    Group* parent_ = nullptr;
    bool removed_ = false;
    TouchHandler touch_;
    std::shared_ptr<MaskInfo> mask_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

class Group : public DisplayObject {
public:
    Group();
    ~Group() override;
    // Adds on top (or at index), taking it from its previous group.
    void insert(const DisplayObjectPtr& obj);
    void insert(std::size_t index, const DisplayObjectPtr& obj);
    std::size_t numChildren() const { return children_.size(); }
    DisplayObjectPtr child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // The first object of that name in this group or below it.
    DisplayObjectPtr findByName(const std::string& n) const;
    // Removes every child.
    void clear();

    // When false, nothing in this group takes touches (the scene manager's screens during a transition).
    bool touchesEnabled = true;
    // When true, a touch that reaches this group stops here even when no child claims it (an open pop-up).
    bool blocksTouches = false;
    // Draws children only inside this rectangle of the group's own units (scroll views). Empty = none.
    Bounds clip{};
    bool clipping = false;

    float width() const override;
    float height() const override;
    void setSize(float, float) override {}
    bool isGroup() const override { return true; }
    Bounds contentBounds() const override;
    bool hitTest(float cx, float cy) const override;
    void draw(Renderer& r, const Affine& parentToDevice, float parentAlpha) override;

protected:
    void onRemove() override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* obj);
    std::vector<DisplayObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

// A picture of a given size from a file under the asset root ("pictures/a.png"). From a content scale of 1.6 the
// file with "@2" before the extension is used when it exists. A missing file draws a tinted frame of the size with
// the file name; the console names it once.
class Image : public DisplayObject {
public:
    Image(std::string file, float w, float h);
    const std::string& file() const { return file_; }
    bool missing() const { return missing_; }
    // Multiplies the picture's colours (white = unchanged).
    Color tint{255, 255, 255, 255};

protected:
    void drawSelf(Renderer& r, const Affine& toDevice, float alpha) override;
    bool drawMasked(Renderer& r, const Affine& toDevice, float alpha, const Affine& objectToMask) override;

private:
    std::string file_;
    bool missing_ = false;
    std::uint64_t serial_ = 0;
};

using ImagePtr = std::shared_ptr<Image>;

// A filled rectangle, optionally with rounded corners and a stroke drawn inside its edge.
class Rect : public DisplayObject {
public:
    Rect(float w, float h);
    Color fill{255, 255, 255, 255};
    Color stroke{0, 0, 0, 0};
    float strokeWidth = 0;
    float cornerRadius = 0;

protected:
    void drawSelf(Renderer& r, const Affine& toDevice, float alpha) override;
};

using RectPtr = std::shared_ptr<Rect>;

enum class Align { left, center, right };

struct TextOptions {
    std::string text{};
    std::string font{};  // family name, found through fontconfig
    float size = 16;     // in content units
    float width = 0;     // wrap width; 0 = one line as wide as the text
    float height = 0;    // box height; 0 = as high as the text needs
    Align align = Align::left;
    Color color{255, 255, 255, 255};
};

// A text box in UTF-8. A family that is not installed falls back to a substitute; the console names it once.
class Text : public DisplayObject {
public:
    explicit Text(TextOptions o);
    const std::string& text() const { return opt_.text; }
    void setText(std::string t);
    const TextOptions& options() const { return opt_; }
    void setColor(Color c);
    void setFont(std::string family, float size);
    float width() const override;
    float height() const override;
    void setSize(float w, float h) override;

protected:
    void drawSelf(Renderer& r, const Affine& toDevice, float alpha) override;

private:
    void measure() const;
    TextOptions opt_;
    mutable bool measured_ = false;
    mutable float mw_ = 0, mh_ = 0;
};

using TextPtr = std::shared_ptr<Text>;

// One frame of a sprite sheet, stored trimmed: its place in the sheet and the offset of that place inside the
// untrimmed frame.
struct SheetFrame {
    int x = 0, y = 0, w = 0, h = 0;
    int offsetX = 0, offsetY = 0;
};

struct SpriteSheet {
    std::string file{};                   // the sheet picture ("@2" rule as for Image)
    int sheetWidth = 0, sheetHeight = 0;  // size of the 1x sheet in pixels
    int frameWidth = 0, frameHeight = 0;  // untrimmed frame size = the sprite's size in content units
    std::vector<SheetFrame> frames{};
};

struct SpriteSequence {
    std::string name{};
    std::vector<int> frames{};  // indices into the sheet, counted from 1
    double timeMs = 0;          // total time of one run through the frames
    int loopCount = 1;          // runs; 0 = forever
};

class Sprite : public DisplayObject {
public:
    Sprite(std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> sequences);
    // Selects a sequence and shows its first frame, stopped.
    void setSequence(const std::string& sequence);
    const std::string& sequence() const { return seq_; }
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    // Index within the current sequence, counted from 1.
    int frame() const { return frame_; }
    void setFrame(int f);
    // Called once a sequence that does not loop forever has shown its last frame for its time.
    std::function<void(const std::string& sequence)> onSequenceEnd{};

    // The sheet's picture file, or "" without a sheet.
    const std::string& sheetFile() const;

    // Advances the animation to the clock time `nowMs` (the engine calls it every frame).
    void advance(double nowMs);

protected:
    void drawSelf(Renderer& r, const Affine& toDevice, float alpha) override;

private:
    const SpriteSequence* current() const;
    std::shared_ptr<const SpriteSheet> sheet_;
    std::vector<SpriteSequence> seqs_;
    std::string seq_;
    bool playing_ = false;
    int frame_ = 1;
    double startMs_ = -1;
    bool missing_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Picture memory: the bytes every renderer holds in pictures, texts and masks now, and the most held at once since the
// process began (a picture's decoded pixels included while its texture is made).
std::size_t pictureBytes();
std::size_t peakPictureBytes();

// The stage: the root of everything drawn, above which nothing lies.
Group& stage();
GroupPtr stagePtr();

}  // namespace eng
