/*
 * Records a frame's GUI calls as draw commands and turns pointer and key events into button
 * results. beginFrame moves what was drawn into the "last" lists; pointer and keys test against
 * those and set clicked_, and the button call with that number returns true later in the frame.
 * Events must therefore come after beginFrame, which clears clicked_, and before the GUI calls.
 * Layout runs on a stack of groups whose cursors place advances, with the whole screen at the
 * bottom. Every begin call needs its matching end, innermost first.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <functional>

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/base/ImageHeader.h"

namespace eng::gui {

namespace {
// Further than this between press and release is a drag, not a tap.
constexpr float kDragSlop = 12;

Rect intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give size 0, not a negative one: spans 0..10 and 20..30 give x
    // 20, width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

std::string Texture::refusal(std::string_view bytes, ImageHeader* header) {
    std::string why = imageRefusal(bytes, kMaxPixels, header);
    // `header` must not be null: it is read here as soon as imageRefusal has no objection.
    if (why.empty() && header->format == ImageFormat::Gif)
        why = "GIF images from outside are not decoded";
    return why;
}

std::optional<Texture> Texture::fromBytes(std::string bytes, std::string* why) {
    ImageHeader header;
    std::string refused = refusal(bytes, &header);
    if (!refused.empty()) {
        if (why) *why = refused;
        return std::nullopt;
    }
    Texture t;
    t.width = header.width;
    t.height = header.height;
    // Shared, so the copies of the texture stored in styles and commands do not copy the image
    // bytes. The move comes last because the refusal check reads them.
    t.bytes = std::make_shared<const std::string>(std::move(bytes));
    return t;
}

Texture Texture::fromResource(const std::string& path) {
    Texture t;
    if (auto img = Resources::loadImage(path)) {
        t.width = img->width;
        t.height = img->height;
        // Moved only after the size is read, as `img` is null afterwards.
        t.packaged = std::move(img);
    }
    return t;
}

Gui::Gui(World& world) : world_(world) {
    // Drawn after the canvas, so it is asked first.
    world_.input.addLayer(this, kLayerOrder);
    // Puts the screen group on the stack, which top() needs before the first GUI call.
    beginFrame();
}

Gui::~Gui() {
    world_.input.removeLayer(this);
}

Gui& Gui::of(World& world) {
    return world.service<Gui>();
}

Gui* Gui::current() {
    return World::exists() ? World::current().findService<Gui>() : nullptr;
}

void Gui::beginFrame() {
    lastButtons_ = std::move(buttons_);
    buttons_.clear();
    lastAreas_ = std::move(areas_);
    areas_.clear();
    lastContent_ = std::move(content_);
    content_.clear();
    now_.clear();
    clips_.clear();
    nextButton_ = 0;
    // A tap lasts one frame. hot_, touching_ and dragged_ are left alone because a press can span
    // several frames.
    clicked_ = -1;
    back_ = false;
    touchedThisFrame_ = false;
    lastPointer_ = pointer_;
    Rect screen{0, 0, float(world_.screenWidth), float(world_.screenHeight)};
    // Starts again from one group, whatever was left open last frame.
    stack_.assign(1, Group{screen, {0, 0}, {0, 0}});
}

Vec2 Gui::toGui(Vec2 p) const {
    // On a screen 600 high, y 100 from the bottom becomes 500 from the top; the same sum converts
    // back.
    return {p.x, float(world_.screenHeight) - p.y};
}

Rect Gui::clip() const {
    if (clips_.empty()) return {0, 0, float(world_.screenWidth), float(world_.screenHeight)};
    // The innermost clip is enough, since each was cut to the one around it when pushed.
    return clips_.back();
}

// Takes the next free place in the innermost group and moves its cursor past it. In a row `height`
// is ignored in favour of the row's own. The cursor is not held inside the group, which lets a
// scroll view's content grow longer than its view.
Rect Gui::place(float width, float height, bool stretch) {
    Group& g = top();
    Rect r;
    if (g.horizontal) {
        // In a row 300 wide with 100 used, a stretching item gets 200 and the next one 0.
        float rest = std::max(0.0f, g.rect.width - g.cursor.x);
        r = {g.origin.x + g.cursor.x, g.origin.y, stretch ? rest : width, g.rect.height};
        g.cursor.x += r.width;
    } else {
        r = {g.origin.x, g.origin.y + g.cursor.y, stretch ? g.rect.width : width, height};
        g.cursor.y += height;
    }
    return r;
}

void Gui::label(const std::string& text) {
    int size = defaultFontSize;
    Vec2 em = TextMesh::measure(text, size);
    // measure's result is scaled by the font size. The height is at least one font size, so an
    // empty label still takes up a line.
    float w = em.x * float(size), h = std::max(em.y * float(size), float(size));
    Command c;
    c.kind = CommandKind::Label;
    c.rect = place(w, h, false);
    c.text = text;
    c.style.textColor = labelColor;
    c.style.alignment = TextAnchor::UpperLeft;
    c.style.fontSize = size;
    now_.push_back(std::move(c));
}

Gui::Group& Gui::content() {
    // Rows are passed over, so a rectangle given inside a row is relative to the area or scroll
    // view holding the row.
    for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
        if (!it->horizontal) return *it;
    return stack_.front();
}

// The area is placed absolutely and leaves the parent's cursor where it was. It pushes no clip, so
// its content may be drawn beyond its edges.
void Gui::beginArea(Rect r) {
    Group& parent = content();
    Rect screen{parent.origin.x + r.x, parent.origin.y + r.y, r.width, r.height};
    // Only the visible part is kept for covers and modal.
    areas_.push_back(intersect(screen, clip()));
    stack_.push_back(Group{screen, {screen.x, screen.y}, {0, 0}});
}

void Gui::endArea() {
    // The bottom group stays, since top() and content() need one. Whatever is innermost is popped.
    if (stack_.size() > 1) stack_.pop_back();
}

Vec2 Gui::beginScrollView(Vec2 pos) {
    Group& parent = top();
    float used = parent.horizontal ? parent.cursor.x : parent.cursor.y;
    Rect view = parent.horizontal ? Rect{parent.origin.x + used, parent.origin.y,
                                         parent.rect.width - used, parent.rect.height}
                                  : Rect{parent.origin.x, parent.origin.y + used, parent.rect.width,
                                         parent.rect.height - used};
    // The view uses up all the space left, so nothing fits after it in the same group.
    if (parent.horizontal)
        parent.cursor.x += view.width;
    else
        parent.cursor.y += view.height;
    // Scroll views are matched with last frame's heights by call order. The 0 pushed here holds
    // the place until endScrollView.
    int index = int(content_.size());
    content_.push_back(0);
    float content = index < int(lastContent_.size()) ? lastContent_[size_t(index)] : 0;
    pos.x = 0;  // content is never wider than the view
    // Content 500 high in a view of 200 scrolls from 0 to 300. A view with no height from last
    // frame goes back to 0.
    pos.y = std::clamp(pos.y, 0.0f, std::max(0.0f, content - view.height));

    Rect visible = intersect(view, clip());
    clips_.push_back(visible);
    Command c;
    c.kind = CommandKind::PushClip;
    c.rect = visible;
    now_.push_back(std::move(c));
    // Scrolling moves only the origin; the cursor still starts at 0.
    Group g{view, {view.x - pos.x, view.y - pos.y}, {0, 0}};
    g.scroll = true;
    g.scrollIndex = index;
    stack_.push_back(g);
    return pos;
}

void Gui::endScrollView() {
    if (stack_.size() <= 1 || !top().scroll) return;
    // The cursor is relative to the shifted origin, so this is the full content height however far
    // it is scrolled.
    content_[size_t(top().scrollIndex)] = top().cursor.y;
    stack_.pop_back();
    clips_.pop_back();
    Command c;
    c.kind = CommandKind::PopClip;
    now_.push_back(std::move(c));
}

void Gui::beginHorizontal(float height) {
    // The parent's cursor moves past the row here, so endHorizontal only has to pop.
    Rect row = place(0, height, true);
    Group g{row, {row.x, row.y}, {0, 0}};
    g.horizontal = true;
    stack_.push_back(g);
}

void Gui::endHorizontal() {
    if (stack_.size() > 1 && top().horizontal) stack_.pop_back();
}

bool Gui::button(const std::string& text, const Style& style) {
    // Ids are call order. A tap or focus found on last frame's buttons reaches the right one only
    // if the calls before it are the same this frame.
    int id = nextButton_++;
    int size = style.fontSize ? style.fontSize : defaultFontSize;
    Vec2 em = TextMesh::measure(text, size);
    // One font size of padding on each side and 1.6 times the text height: at size 20, a measure
    // of 3 by 1 gives 100 by 32.
    Rect r = place(em.x * float(size) + 2.0f * float(size), em.y * float(size) * 1.6f,
                   style.stretchWidth);
    // The clip is kept so that the part scrolled out of view cannot be tapped.
    buttons_.push_back({id, r, clip()});
    Command c;
    c.kind = CommandKind::Button;
    c.rect = r;
    c.text = text;
    c.style = style;
    c.style.fontSize = size;
    // Stays true while the pointer is held, even after it has slid off the button.
    c.pressed = hot_ == id && touching_;
    c.focused = focus_ == id;
    now_.push_back(std::move(c));
    return clicked_ == id;
}

void Gui::drawTexture(Rect r, const Texture& texture) {
    Group& g = content();
    Command c;
    c.kind = CommandKind::Image;
    // Placed relative to the content origin, without using up layout space.
    c.rect = {g.origin.x + r.x, g.origin.y + r.y, r.width, r.height};
    c.texture = texture;
    now_.push_back(std::move(c));
}

bool Gui::covers(Vec2 screenYUp) const {
    Vec2 p = toGui(screenYUp);
    for (const Rect& a : lastAreas_)
        if (a.contains(p)) return true;
    for (const Hit& h : lastButtons_)
        if (h.rect.contains(p) && h.clip.contains(p)) return true;
    return false;
}

bool Gui::modal() const {
    Rect screen{0, 0, float(world_.screenWidth), float(world_.screenHeight)};
    for (const Rect& a : lastAreas_)
        if (a.x <= screen.x + 0.5f && a.y <= screen.y + 0.5f && a.xMax() >= screen.xMax() - 0.5f &&
            a.yMax() >= screen.yMax() - 0.5f)
            return true;
    return false;
}

bool Gui::takeBack() {
    bool b = back_;
    back_ = false;
    return b;
}

bool Gui::keys() {
    Input& in = world_.input;
    std::optional<Key> key = in.pendingKey();
    // Without a dialog the key is left for others.
    if (!key || !modal()) return false;
    in.take(*key);  // nothing beneath the dialog sees it
    int n = int(lastButtons_.size());
    auto at = std::find_if(lastButtons_.begin(), lastButtons_.end(),
                           [&](const Hit& h) { return h.id == focus_; });
    // -1 when nothing has the focus or the focused button was not drawn last frame.
    int index = at == lastButtons_.end() ? -1 : int(at - lastButtons_.begin());
    switch (*key) {
        case Key::Tab:
        case Key::Down:
        case Key::Right:
            // Starts at the first button without a focus and wraps after the last: of three, index
            // 2 goes to 0.
            if (n) focus_ = lastButtons_[size_t(index < 0 || index + 1 == n ? 0 : index + 1)].id;
            break;
        case Key::Up:
        case Key::Left:
        case Key::BackTab:
            // The first button and no focus both lead to the last one.
            if (n) focus_ = lastButtons_[size_t(index <= 0 ? n - 1 : index - 1)].id;
            break;
        case Key::Enter:
            // Gives the same result as a tap: the button's call returns true in this frame's pass.
            if (index >= 0) clicked_ = focus_;
            break;
        case Key::Back:
            back_ = true;
            break;
        case Key::Undo:
            break;
    }
    return true;
}

void Gui::pointer(PointerEventType type, Vec2 p) {
    auto hitAt = [&](Vec2 at) {
        Vec2 g = toGui(at);
        int found = -1;
        for (const Hit& h : lastButtons_)
            if (h.rect.contains(g) && h.clip.contains(g)) found = h.id;  // the last drawn wins
        return found;
    };
    auto farFromPress = [&](Vec2 at) {
        Vec2 d = at - pressAt_;
        // Squares are compared to avoid a root: a move of (9, 9) gives 162, over 144, and is a
        // drag; (8, 8) gives 128 and is not.
        return d.x * d.x + d.y * d.y > kDragSlop * kDragSlop;
    };
    pointer_ = p;
    switch (type) {
        case PointerEventType::Down:
            // The second flag keeps touchCount at 1 for a press that also ends within this frame.
            touching_ = touchedThisFrame_ = true;
            // Makes touchDelta count from the press, without the jump from the pointer's old
            // position.
            lastPointer_ = p;
            pressAt_ = p;
            dragged_ = false;
            hot_ = hitAt(p);
            break;
        case PointerEventType::Move:
            // Stays set until the next press, so coming back to the start does not make a tap
            // again.
            if (farFromPress(p)) dragged_ = true;
            break;
        case PointerEventType::Up:
            touching_ = false;
            // The release is tested too, since it may be far away without a move event before it.
            if (farFromPress(p)) dragged_ = true;
            if (hot_ >= 0 && !dragged_ && hitAt(p) == hot_) clicked_ = hot_;
            hot_ = -1;
            break;
    }
}

}  // namespace eng::gui
