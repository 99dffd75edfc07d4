/*
 * Keeps the tree of display objects: places, draws and hit-tests them, nests them in groups, and
 * provides pictures, rectangles, text and animated sprites. A group owns its children through
 * shared pointers, while a child holds a plain parent_ pointer that insert(), detach() and the
 * group's destructor keep in step. draw() goes down the tree, multiplying transforms and alpha,
 * and leaves the pixels to drawSelf(); contentTransform() climbs the same chain for bounds.
 * removeSelf() takes out an object and, for a group, all below it. Pictures and text are prepared
 * when their objects are made, to spare the first frame.
 */
#include "engine/Display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "internal.h"

namespace eng {

Affine Affine::inverse() const {
    float det = a * d - b * c;
    // A transform squeezed flat, for example by a scale of 0, has no inverse; the all-zero result
    // avoids dividing by almost nothing and sends each point to (0, 0).
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// What setMask() stores: the picture's name, the size the mask is drawn at, and whether the
// picture is lacking, in which case draw() clips to a rectangle instead.
struct DisplayObject::MaskInfo {
    std::string file;
    float w = 0, h = 0;
    bool missing = true;
};

DisplayObject::~DisplayObject() = default;

void DisplayObject::setReferencePoint(RefPoint p) {
    switch (p) {
        case RefPoint::center: setAnchor(0.5f, 0.5f); break;
        case RefPoint::topLeft: setAnchor(0, 0); break;
        case RefPoint::topCenter: setAnchor(0.5f, 0); break;
        case RefPoint::topRight: setAnchor(1, 0); break;
        case RefPoint::centerLeft: setAnchor(0, 0.5f); break;
        case RefPoint::centerRight: setAnchor(1, 0.5f); break;
        case RefPoint::bottomLeft: setAnchor(0, 1); break;
        case RefPoint::bottomCenter: setAnchor(0.5f, 1); break;
        case RefPoint::bottomRight: setAnchor(1, 1); break;
    }
}

void DisplayObject::setSize(float w, float h) {
    width_ = w;
    height_ = h;
}

// The flag is set first, so a second call returns at once. The touch handler and any focus go too,
// so no later touch reaches the object through them; onRemove() then lets a group remove its
// children. Inserting the object again clears removed_ but does not bring the handler back.
void DisplayObject::removeSelf() {
    if (removed_) return;
    removed_ = true;
    if (parent_) parent_->detach(this);
    touch_ = nullptr;
    if (engineReady()) {
        // Entries whose object has died are swept out along the way.
        for (auto it = engine().focus.begin(); it != engine().focus.end();) {
            auto o = it->second.lock();
            if (!o || o.get() == this) it = engine().focus.erase(it);
            else ++it;
        }
    }
    onRemove();
}

void DisplayObject::toFront() {
    if (!parent_) return;
    // Holds the object while insert() detaches it from its parent and puts it back at the end,
    // where it is drawn last.
    auto self = shared_from_this();
    parent_->insert(self);
}

void DisplayObject::toBack() {
    if (!parent_) return;
    auto self = shared_from_this();
    parent_->insert(0, self);
}

// True only if the object and each ancestor are visible, have some alpha and are not removed, and
// the chain ends at the stage. An object in a detached group fails the last test.
bool DisplayObject::isOnScreen() const {
    const DisplayObject* o = this;
    const DisplayObject* top = this;
    for (; o; o = o->parent_) {
        if (!o->visible || o->alpha <= 0 || o->removed_) return false;
        top = o;
    }
    return engineReady() && engine().stage && top == engine().stage.get();
}

// Each alpha is clamped before it is multiplied in, so an ancestor at 2 cannot make up for one at
// 0.5.
float DisplayObject::contentAlpha() const {
    float a = 1;
    for (const DisplayObject* o = this; o; o = o->parent_) a *= std::clamp(o->alpha, 0.f, 1.f);
    return a;
}

static Affine trs(float x, float y, float rotDeg, float sx, float sy, float px, float py) {
    float r = rotDeg * 3.14159265358979f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    // translate(x,y) * rotate * scale * translate(-px,-py); y grows downward, so a positive angle turns clockwise.
    Affine m{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
    // Chosen so that the pivot (px, py) lands exactly on (x, y). Without rotation or scale, a 100
    // by 50 object at x = 200 with its anchor in the middle has px = 50, so its left edge is at
    // 150.
    m.tx = x - (m.a * px + m.c * py);
    m.ty = y - (m.b * px + m.d * py);
    return m;
}

Affine DisplayObject::localTransform() const {
    // A group's origin is its own (0, 0): its reference point does not depend on what it holds.
    if (isGroup()) return trs(x, y, rotation, xScale, yScale, 0, 0);
    return trs(x, y, rotation, xScale, yScale, anchorX_ * width(), anchorY_ * height());
}

Affine DisplayObject::contentTransform() const {
    Affine m = localTransform();
    // Parents multiply from the left, as a point passes through the object's own transform first
    // and the outermost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localTransform() * m;
    return m;
}

// The upright box around all four transformed corners; two would not do once the object is turned.
// A 100 by 50 box turned by 90 degrees gives 50 by 100.
static Bounds boundsOf(const Affine& m, float w, float h) {
    Point ps[4] = {m.apply({0, 0}), m.apply({w, 0}), m.apply({0, h}), m.apply({w, h})};
    Bounds b{ps[0].x, ps[0].y, ps[0].x, ps[0].y};
    for (auto& p : ps) {
        b.xMin = std::min(b.xMin, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.xMax = std::max(b.xMax, p.x);
        b.yMax = std::max(b.yMax, p.y);
    }
    return b;
}

Bounds DisplayObject::contentBounds() const { return boundsOf(contentTransform(), width(), height()); }

// The point is brought into the object's own space, so rotation and scale need no special care.
// Edges count as inside.
bool DisplayObject::hitTest(float cx, float cy) const {
    Point l = contentToLocal({cx, cy});
    return l.x >= 0 && l.y >= 0 && l.x <= width() && l.y <= height();
}

// hitTestable lets an object take touches even while it or an ancestor is hidden. Otherwise the
// whole chain must be visible with some alpha.
bool DisplayObject::takesTouches() const {
    if (!touch_ || removed_) return false;
    if (hitTestable) return true;
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->visible || o->alpha <= 0) return false;
    return true;
}

void DisplayObject::setFocus(const TouchEvent& e) {
    if (!engineReady()) return;
    // Focus is kept per touch id, so several fingers can hold different objects; a later call for
    // the same id replaces the holder. The weak pointer does not keep the object alive.
    engine().focus[e.id] = weak_from_this();
}

// Gives up each touch this object holds, not just the latest one.
void DisplayObject::releaseFocus() {
    if (!engineReady()) return;
    for (auto it = engine().focus.begin(); it != engine().focus.end();) {
        if (it->second.lock().get() == this) it = engine().focus.erase(it);
        else ++it;
    }
}

void DisplayObject::setMask(const std::string& file, float w, float h) {
    mask_ = std::make_shared<MaskInfo>();
    mask_->file = file;
    mask_->w = w;
    mask_->h = h;
    mask_->missing = !file.empty() && !assetExists(file);
    // The pixels a mask is made from are decoded now, while the screen is built, not in its first frame.
    if (!mask_->missing && !file.empty()) {
        prepareSurface(file);
        // An image under a mask needs its own pixels as well, since the two pictures are combined.
        if (auto* img = dynamic_cast<Image*>(this); img && !img->missing()) prepareSurface(img->file());
    }
}

void DisplayObject::clearMask() { mask_.reset(); }

void DisplayObject::draw(Renderer& r, const Affine& parentToDevice, float parentAlpha) {
    if (!visible || removed_) return;
    float a = parentAlpha * std::clamp(alpha, 0.f, 1.f);
    if (a <= 0) return;
    Affine m = parentToDevice * localTransform();
    if (mask_) {
        float cx = width() / 2 + maskX, cy = height() / 2 + maskY;
        // The mask's centre sits at the object's centre, moved by maskX and maskY. drawMasked()
        // needs the way from object to mask, hence the inverse.
        Affine maskToObject = trs(cx, cy, maskRotation, maskXScale, maskYScale, mask_->w / 2, mask_->h / 2);
        if (!mask_->missing && drawMasked(r, m, a, maskToObject.inverse())) return;
        // Without the mask's picture, its rectangle is the mask: the object is clipped to its bounding box.
        Bounds b = boundsOf(m * maskToObject, mask_->w, mask_->h);
        // Anything queued so far must be drawn before the clip changes, or the new clip would cut
        // it as well.
        r.flush();
        // Rounds outward so that partly covered pixels stay in: from 10.4 to 20.2 the clip starts
        // at 10 and is 21 - 10 = 11 wide.
        SDL_Rect clip{static_cast<int>(std::floor(b.xMin)), static_cast<int>(std::floor(b.yMin)),
                      static_cast<int>(std::ceil(b.xMax) - std::floor(b.xMin)),
                      static_cast<int>(std::ceil(b.yMax) - std::floor(b.yMin))};
        if (clip.w <= 0 || clip.h <= 0) return;
        r.setClip(&clip);
        drawSelf(r, m, a);
        r.flush();
        r.setClip(nullptr);
        return;
    }
    drawSelf(r, m, a);
}

// ---------------------------------------------------------------- Group

Group::Group() { setAnchor(0, 0); }

// Children may outlive the group if others hold them, and parent_ is a plain pointer that would be
// left dangling.
Group::~Group() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Group::insert(const DisplayObjectPtr& obj) { insert(children_.size(), obj); }

void Group::insert(std::size_t index, const DisplayObjectPtr& obj) {
    if (!obj || obj.get() == this) return;
    // Detaching may drop the old parent's reference, and obj may itself refer to an entry in that
    // parent's list, so a copy is held until the new list has the object.
    DisplayObjectPtr keep = obj;
    if (obj->parent_) obj->parent_->detach(obj.get());
    obj->removed_ = false;
    // Clamped after the detach, as the list may just have become shorter: moving a child of three
    // to the front asks for index 3, but only two remain, so it goes in at 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parent_ = this;
}

void Group::detach(DisplayObject* obj) {
    auto it =
        std::find_if(children_.begin(), children_.end(), [&](const DisplayObjectPtr& c) { return c.get() == obj; });
    if (it == children_.end()) return;
    // Keeps the object alive past the erase, which may drop the last other reference, so that
    // parent_ can still be written.
    DisplayObjectPtr keep = *it;
    children_.erase(it);
    keep->parent_ = nullptr;
}

// Searches depth first: a child is tested before its descendants, and those before its next
// sibling. The first match wins and null means none.
DisplayObjectPtr Group::findByName(const std::string& n) const {
    for (auto& c : children_) {
        if (c->name == n) return c;
        if (auto g = std::dynamic_pointer_cast<Group>(c))
            if (auto f = g->findByName(n)) return f;
    }
    return nullptr;
}

void Group::clear() {
    // removeSelf() takes the child out of children_, which would upset a loop over that list. The
    // copy also keeps each child alive until its call is done.
    auto copy = children_;
    for (auto& c : copy) c->removeSelf();
}

void Group::onRemove() { clear(); }

// The union of the children's boxes in content coordinates; hidden children count too. The start
// values are turned inside out so that the first box replaces them. A group without usable
// children yields a box of no size at its own origin.
Bounds Group::contentBounds() const {
    Bounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
             std::numeric_limits<float>::lowest()};
    bool any = false;
    for (auto& c : children_) {
        Bounds cb = c->contentBounds();
        if (cb.xMin > cb.xMax) continue;
        any = true;
        b.xMin = std::min(b.xMin, cb.xMin);
        b.yMin = std::min(b.yMin, cb.yMin);
        b.xMax = std::max(b.xMax, cb.xMax);
        b.yMax = std::max(b.yMax, cb.yMax);
    }
    if (!any) {
        Point p = localToContent({0, 0});
        return {p.x, p.y, p.x, p.y};
    }
    return b;
}

float Group::width() const {
    Bounds b = contentBounds();
    // Takes the group's own scale back out: under unscaled parents, children that cover 200 at
    // xScale 2 give a width of 100. A scale near 0 is replaced by 1 to avoid the division.
    float s = std::fabs(xScale) > 1e-6f ? std::fabs(xScale) : 1;
    return b.width() / s;
}

float Group::height() const {
    Bounds b = contentBounds();
    float s = std::fabs(yScale) > 1e-6f ? std::fabs(yScale) : 1;
    return b.height() / s;
}

// A point outside the clip misses even if a child lies there, because that part of the child is
// not drawn.
bool Group::hitTest(float cx, float cy) const {
    if (clipping) {
        Point l = contentToLocal({cx, cy});
        if (!clip.contains(l.x, l.y)) return false;
    }
    for (auto& c : children_)
        if (c->hitTest(cx, cy)) return true;
    return false;
}

void Group::draw(Renderer& r, const Affine& parentToDevice, float parentAlpha) {
    if (!visible || removed()) return;
    float a = parentAlpha * std::clamp(alpha, 0.f, 1.f);
    if (a <= 0) return;
    Affine m = parentToDevice * localTransform();
    bool clipped = false;
    if (clipping) {
        // The clip is given in the group's own space and goes through the same transform as the
        // children, so it moves and scales with the group.
        Bounds b = boundsOf(m * Affine{1, 0, 0, 1, clip.xMin, clip.yMin}, clip.width(), clip.height());
        r.flush();
        SDL_Rect c{static_cast<int>(std::floor(b.xMin)), static_cast<int>(std::floor(b.yMin)),
                   static_cast<int>(std::ceil(b.width())), static_cast<int>(std::ceil(b.height()))};
        r.setClip(&c);
        clipped = true;
    }
    // Children may not change the list while drawing, but keep them alive anyway.
    auto kids = children_;
    for (auto& c : kids) c->draw(r, m, a);
    if (clipped) {
        r.flush();
        r.setClip(nullptr);
    }
}

// ---------------------------------------------------------------- Image

Image::Image(std::string file, float w, float h) : file_(std::move(file)) {
    static std::uint64_t serials = 0;
    // Gives each image a number of its own, by which drawMasked() tells its result apart from that
    // of another image with the same file. Counting starts at 1.
    serial_ = ++serials;
    width_ = w;
    height_ = h;
    missing_ = !assetExists(file_);
    // Decoded now, while the screen is built, rather than in the first frame of its transition.
    if (!missing_) preparePicture(file_);
}

bool Image::drawMasked(Renderer& r, const Affine& m, float a, const Affine& objectToMask) {
    if (missing_) return false;
    const MaskInfo* mk = mask();
    char key[160];
    // The key lists the mask's placement and the image's size, so a change in one of them asks the
    // renderer for a different cut.
    std::snprintf(key, sizeof key, "%g %g %g %g %g %g %g", maskX, maskY, maskRotation, maskXScale, maskYScale, width_,
                  height_);
    const Renderer::Tex* t = r.masked(serial_, key, file_, mk->file, objectToMask, width_, height_, mk->w, mk->h);
    // False sends draw() on to its fallback, the clip to the mask's rectangle.
    if (!t) return false;
    r.quad(t, nullptr, m, width_, height_, tint, a, blend);
    return true;
}

void Image::drawSelf(Renderer& r, const Affine& m, float a) {
    const Renderer::Tex* t = missing_ ? nullptr : r.picture(file_);
    // A picture that is missing or cannot be had is replaced by a placeholder of the same size, so
    // the layout stays visible.
    if (!t) t = r.placeholder(file_, width_, height_);
    r.quad(t, nullptr, m, width_, height_, tint, a, blend);
}

// ---------------------------------------------------------------- Rect

Rect::Rect(float w, float h) {
    width_ = w;
    height_ = h;
}

void Rect::drawSelf(Renderer& r, const Affine& m, float a) {
    const Renderer::Tex* t = cornerRadius > 0 ? r.roundedRect(width_, height_, cornerRadius) : r.white();
    // The colour's alpha is multiplied into the inherited one: fill.a = 128 under a = 0.5 gives
    // about 0.25.
    if (fill.a > 0) r.quad(t, nullptr, m, width_, height_, fill, a * fill.a / 255.f, blend);
    if (strokeWidth > 0 && stroke.a > 0) {
        const Renderer::Tex* w = r.white();
        float s = strokeWidth;
        auto edge = [&](float x0, float y0, float ew, float eh) {
            r.quad(w, nullptr, m * Affine{1, 0, 0, 1, x0, y0}, ew, eh, stroke, a * stroke.a / 255.f, blend);
        };
        // The stroke lies inside the rectangle, and the side edges leave out the corners: at 100
        // by 50 with a stroke of 2, they run from y = 2 for 46. Overlapping corners would show
        // darker with a translucent stroke.
        edge(0, 0, width_, s);
        edge(0, height_ - s, width_, s);
        edge(0, s, s, height_ - 2 * s);
        edge(width_ - s, s, s, height_ - 2 * s);
    }
}

// ---------------------------------------------------------------- Text

// Rendered when made or changed, as pictures are decoded when made, rather than in the next frame.
Text::Text(TextOptions o) : opt_(std::move(o)) { prepareText(opt_); }

void Text::setText(std::string t) {
    // Setting the same text again costs nothing, so callers may do it in each frame.
    if (t == opt_.text) return;
    opt_.text = std::move(t);
    measured_ = false;
    prepareText(opt_);
}

// The measurement stays valid, as colour does not change the size.
void Text::setColor(Color c) { opt_.color = c; }

void Text::setFont(std::string family, float size) {
    opt_.font = std::move(family);
    opt_.size = size;
    measured_ = false;
}

// Sets the text box, not the font size. A value of 0 or less on an axis means the measured size is
// used there.
void Text::setSize(float w, float h) {
    opt_.width = w;
    opt_.height = h;
    measured_ = false;
}

void Text::measure() const {
    if (measured_) return;
    // Set before the attempt, so a text that cannot be rendered counts as 0 by 0 and is not tried
    // again until setText(), setFont() or setSize() clears the flag.
    measured_ = true;
    SDL_Surface* s = renderTextSurface(opt_, 1);
    mw_ = s ? static_cast<float>(s->w) : 0;
    mh_ = s ? static_cast<float>(s->h) : 0;
    // The surface is only needed for its size and belongs to this method, which must free it.
    if (s) SDL_FreeSurface(s);
}

float Text::width() const {
    if (opt_.width > 0) return opt_.width;
    measure();
    return mw_;
}

float Text::height() const {
    if (opt_.height > 0) return opt_.height;
    measure();
    return mh_;
}

void Text::drawSelf(Renderer& r, const Affine& m, float a) {
    if (opt_.text.empty()) return;
    float tw = 0, th = 0;
    const Renderer::Tex* t = r.text(opt_, tw, th);
    if (!t) return;
    float boxW = width(), boxH = height();
    float x0 = 0;
    // Alignment matters only in a box of set width; otherwise the box is as wide as the text.
    if (opt_.width > 0) {
        if (opt_.align == Align::center) x0 = (boxW - tw) / 2;
        else if (opt_.align == Align::right) x0 = boxW - tw;
    }
    float drawH = std::min(th, boxH);
    // Text taller than its box is cut at the bottom, not squeezed. With th = 60, a box of 45 and a
    // texture 120 pixels high, the source is the top 90 rows.
    SDL_Rect src{0, 0, t->w, static_cast<int>(t->h * (th > 0 ? drawH / th : 1))};
    r.quad(t, &src, m * Affine{1, 0, 0, 1, x0, 0}, tw, drawH, opt_.color, a * opt_.color.a / 255.f, blend);
}

// ---------------------------------------------------------------- Sprite

Sprite::Sprite(std::shared_ptr<const SpriteSheet> sheet, std::vector<SpriteSequence> sequences)
    : sheet_(std::move(sheet)), seqs_(std::move(sequences)) {
    if (sheet_) {
        width_ = static_cast<float>(sheet_->frameWidth);
        height_ = static_cast<float>(sheet_->frameHeight);
        missing_ = !assetExists(sheet_->file);
        if (!missing_) preparePicture(sheet_->file);
    }
    // The first sequence is the default, so play() works without a call to setSequence().
    if (!seqs_.empty()) seq_ = seqs_.front().name;
}

const std::string& Sprite::sheetFile() const {
    static const std::string none;
    return sheet_ ? sheet_->file : none;
}

// Null if no sequence bears the name in seq_; play() then does nothing and drawSelf() shows the
// sheet's first frame.
const SpriteSequence* Sprite::current() const {
    for (auto& s : seqs_)
        if (s.name == seq_) return &s;
    return nullptr;
}

// Leaves the sprite stopped on frame 1; play() must follow to animate it.
void Sprite::setSequence(const std::string& sequence) {
    seq_ = sequence;
    playing_ = false;
    frame_ = 1;
}

// Frames count from 1. Only the lower end is checked here; drawSelf() holds the upper one to the
// sequence's length.
void Sprite::setFrame(int f) {
    frame_ = std::max(1, f);
    playing_ = false;
}

void Sprite::play() {
    if (!current()) return;
    bool wasPlaying = playing_;
    playing_ = true;
    startMs_ = nowMs() - 0.0;
    // Resume from the frame shown.
    const SpriteSequence* s = current();
    // Puts the start back by the frames already shown: at frame 4 of 10 in 1000 ms it moves back
    // 300 ms, so advance() finds step 3 and shows frame 4 again.
    if (s && !s->frames.empty() && s->timeMs > 0)
        startMs_ -= (frame_ - 1) * s->timeMs / static_cast<double>(s->frames.size());
    if (engineReady() && !wasPlaying) engine().sprites.push_back(std::static_pointer_cast<Sprite>(shared_from_this()));
}

void Sprite::pause() { playing_ = false; }

void Sprite::advance(double now) {
    if (!playing_) return;
    const SpriteSequence* s = current();
    if (!s || s->frames.empty()) {
        playing_ = false;
        return;
    }
    int n = static_cast<int>(s->frames.size());
    // Without a duration the sequence runs at 30 frames a second.
    double per = s->timeMs > 0 ? s->timeMs / n : 1000.0 / 30;
    // The frame follows from the time elapsed, not from a count of calls, so slow frames skip
    // pictures instead of slowing the animation. The small addend keeps a quotient just under a
    // whole number from falling one step back.
    long long step = static_cast<long long>(std::floor((now - startMs_) / per + 1e-9));
    // With 10 frames and a loopCount of 2 the end comes at step 20. A loopCount of 0 or less
    // repeats without end.
    if (s->loopCount > 0 && step >= static_cast<long long>(n) * s->loopCount) {
        frame_ = n;
        playing_ = false;
        // playing_ is already false here, so the callback can call play() again. The function and
        // the name are copies, as the callback may replace the handler or switch the sequence.
        auto fn = onSequenceEnd;
        std::string ended = seq_;
        if (fn) fn(ended);
        endEvent();
        return;
    }
    frame_ = static_cast<int>(step % n) + 1;
}

void Sprite::drawSelf(Renderer& r, const Affine& m, float a) {
    const SpriteSequence* s = current();
    if (!sheet_) return;
    int sheetIndex = 1;
    if (s && !s->frames.empty())
        sheetIndex = s->frames[static_cast<std::size_t>(std::clamp(frame_, 1, static_cast<int>(s->frames.size())) - 1)];
    const Renderer::Tex* t = missing_ ? nullptr : r.picture(sheet_->file);
    // An index outside the sheet also gets a placeholder, labelled with the file and the index so
    // that the bad frame can be found.
    if (!t || sheetIndex < 1 || sheetIndex > static_cast<int>(sheet_->frames.size())) {
        r.quad(r.placeholder(sheet_->file + " #" + std::to_string(sheetIndex), width_, height_), nullptr, m, width_,
               height_, {255, 255, 255, 255}, a, blend);
        return;
    }
    const SheetFrame& f = sheet_->frames[static_cast<std::size_t>(sheetIndex - 1)];
    // The texture may be the "@2" sheet: scale the sheet coordinates to its size.
    float kx = sheet_->sheetWidth > 0 ? static_cast<float>(t->w) / sheet_->sheetWidth : 1;
    float ky = sheet_->sheetHeight > 0 ? static_cast<float>(t->h) / sheet_->sheetHeight : 1;
    // Only the source is scaled: on a sheet 512 wide with a texture of 1024, kx is 2 and an f.x of
    // 64 reads from 128. The size drawn stays f.w by f.h.
    SDL_Rect src{static_cast<int>(f.x * kx), static_cast<int>(f.y * ky), static_cast<int>(f.w * kx),
                 static_cast<int>(f.h * ky)};
    r.quad(t, &src, m * Affine{1, 0, 0, 1, static_cast<float>(f.offsetX), static_cast<float>(f.offsetY)},
           static_cast<float>(f.w), static_cast<float>(f.h), {255, 255, 255, 255}, a, blend);
}

// Gathers the names of the pictures and texts in a subtree, masks included. The set keeps each
// name once, however many objects use it.
void collectPictureNames(const DisplayObject& o, std::set<std::string>& names) {
    if (const DisplayObject::MaskInfo* m = o.mask(); m && !m->file.empty()) names.insert(m->file);
    if (const auto* g = dynamic_cast<const Group*>(&o)) {
        for (const auto& c : g->children()) collectPictureNames(*c, names);
    } else if (const auto* i = dynamic_cast<const Image*>(&o)) {
        names.insert(i->file());
    } else if (const auto* sp = dynamic_cast<const Sprite*>(&o)) {
        names.insert(sp->sheetFile());
    } else if (const auto* t = dynamic_cast<const Text*>(&o)) {
        names.insert(textName(t->options()));
    }
}

// Needs a running engine with a stage, as the pointer is dereferenced unchecked.
Group& stage() { return *engine().stage; }
GroupPtr stagePtr() { return engine().stage; }

}  // namespace eng
