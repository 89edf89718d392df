// View geometry, the subview tree, point conversion and hit testing.
#include "PlatformKit/Views/View.h"

#include "PlatformKit/Input/Touch.h"
#include "PlatformKit/Views/GestureRecognizer.h"
#include "PlatformKit/Views/Window.h"

#include "PlatformKit/RunLoop/RunLoop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat
{
namespace ViewDetail
{
// Keeps a view's geometry as model values that change at once, and works out the drawn values from
// them by interpolation over time. animate publishes its timing through g_Block while the caller's
// changes run. The setters call willChangeAnimatable before they write, which stores the drawn
// values as a starting point, and the presentation getters mix from there towards the model. Size
// changes travel down the tree through setBounds and resizeSubviews, while points travel through
// toSuperview and fromSuperview, on which conversion and hit testing are built.
bool& AnimationsEnabled()
{
    static bool enabled = true;
    return enabled;
}

// The animation block being run: its start, duration and generation.
struct Block
{
    // The start is a time on the run loop's clock with the delay already added, so it may lie in
    // the future.
    double start = 0, duration = 0;
    uint64_t generation = 0;
};
// Non-null only while animate runs the caller's changes. It points at a local of animate, so
// willChangeAnimatable copies the values out and keeps no pointer to it.
Block* g_Block = nullptr;
// Goes up by one for each animated block, which lets a view tell a second change in the same block
// from a change in a later one.
uint64_t g_Generation = 0;

// Slow at both ends, with 0, 0.5 and 1 mapped to themselves: a quarter of the way in time gives
// 0.0625 * 2.5 = 0.156 of the way in value.
double Ease(double t) { return t * t * (3 - 2 * t); }
} // namespace ViewDetail

void View::animate(double duration, const std::function<void()>& animations, std::function<void(bool)> completion,
                   double delay)
{
    RunLoop* loop = RunLoop::main();
    // A NaN duration fails the comparison with 0 and an infinite one fails isfinite, so both take
    // the immediate path and never reach the division in animationProgress.
    const bool animated = loop != nullptr && animationsEnabled() && duration > 0 && std::isfinite(duration);
    if (!animated)
    {
        // g_Block is left as it is here, so an immediate animate nested in an animated block still
        // has its changes animated by the outer one.
        if (animations)
            animations();
        if (completion)
            completion(true);
        return;
    }
    ViewDetail::Block block{loop->now() + std::max(0.0, delay), duration, ++ViewDetail::g_Generation};
    // Blocks nest: the inner timing applies while the inner changes run, then the outer one is put
    // back for the rest of its own changes.
    ViewDetail::Block* outer = ViewDetail::g_Block;
    ViewDetail::g_Block = &block;
    if (animations)
        animations();
    ViewDetail::g_Block = outer;
    if (completion)
        loop->post([completion = std::move(completion)] { completion(true); }, std::max(0.0, delay) + duration);
}

// Has to run before the model value is written. With no animation under way the presentation
// getters answer the model itself, so a call after the write would record the new value as the
// start and nothing would move.
void View::willChangeAnimatable()
{
    ViewDetail::Block* block = ViewDetail::g_Block;
    if (block == nullptr)
    {
        // A change outside a block ends any animation of the view.
        m_Animation.reset();
        return;
    }
    // The first change in a block has already stored all four starting values. Storing them again
    // after a second setter would take values that the first one had already touched.
    if (m_Animation && m_Animation->generation == block->generation)
        return;
    auto animation = std::make_unique<Animation>();
    animation->start = block->start;
    animation->duration = block->duration;
    animation->generation = block->generation;
    // The values are read while the previous animation is still in m_Animation, so a view caught
    // in mid-flight goes on from where it is drawn instead of jumping. That is why the new
    // animation is installed last.
    animation->fromCenter = presentationCenter();
    animation->fromBounds = presentationBounds();
    animation->fromAlpha = presentationAlpha();
    animation->fromTransform = presentationTransform();
    m_Animation = std::move(animation);
}

// Answers 1 when there is nothing to mix. The presentation getters rely on this: a result below 1
// means that m_Animation exists and can be dereferenced.
double View::animationProgress() const
{
    if (!m_Animation)
        return 1;
    RunLoop* loop = RunLoop::main();
    if (loop == nullptr)
        return 1;
    const double t = (loop->now() - m_Animation->start) / m_Animation->duration;
    // Before the start, during a delay, the progress stays 0 and the view is drawn at its old
    // values. A finished animation is not deleted; it answers 1 until the next change replaces or
    // resets it.
    return t >= 1 ? 1 : t <= 0 ? 0 : ViewDetail::Ease(t);
}

bool View::isAnimating() const { return m_Animation && animationProgress() < 1; }

Point View::presentationCenter() const
{
    const double t = animationProgress();
    if (t >= 1)
        return m_Center;
    const Point a = m_Animation->fromCenter;
    return {a.x + (m_Center.x - a.x) * t, a.y + (m_Center.y - a.y) * t};
}

Rect View::presentationBounds() const
{
    const double t = animationProgress();
    if (t >= 1)
        return m_Bounds;
    const Rect a = m_Animation->fromBounds;
    auto mix = [t](double from, double to) { return from + (to - from) * t; };
    return Rect(mix(a.origin.x, m_Bounds.origin.x), mix(a.origin.y, m_Bounds.origin.y),
                mix(a.size.width, m_Bounds.size.width), mix(a.size.height, m_Bounds.size.height));
}

double View::presentationAlpha() const
{
    const double t = animationProgress();
    return t >= 1 ? m_Alpha : m_Animation->fromAlpha + (m_Alpha - m_Animation->fromAlpha) * t;
}

AffineTransform View::presentationTransform() const
{
    const double t = animationProgress();
    if (t >= 1)
        return m_Transform;
    // Scale, rotation and translation each move on their own (transforms
    // without shear), so a turn stays a turn half-way.
    const AffineTransform& from = m_Animation->fromTransform;
    const AffineTransform& to = m_Transform;
    const double fromX = std::hypot(from.a, from.b), toX = std::hypot(to.a, to.b);
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    // A matrix with a zero first axis has no angle to turn from and would divide by zero below, so
    // its entries are mixed one by one.
    if (fromX == 0 || toX == 0)
        return {mix(from.a, to.a), mix(from.b, to.b), mix(from.c, to.c), mix(from.d, to.d), mix(from.tx, to.tx), mix(from.ty, to.ty)};
    // The second scale is the determinant divided by the first scale. It keeps the sign, so a
    // mirrored transform has a negative one and the mirroring survives the mix.
    const double fromY = (from.a * from.d - from.b * from.c) / fromX, toY = (to.a * to.d - to.b * to.c) / toX;
    const double fromAngle = std::atan2(from.b, from.a);
    double turn = std::atan2(to.b, to.a) - fromAngle;
    // Takes the shorter way round: from 170 to -170 degrees the raw difference is -340, and adding
    // a full turn makes it 20.
    if (turn > std::numbers::pi)
        turn -= 2 * std::numbers::pi;
    else if (turn < -std::numbers::pi)
        turn += 2 * std::numbers::pi;
    const double angle = fromAngle + turn * t, sx = mix(fromX, toX), sy = mix(fromY, toY);
    const double co = std::cos(angle), si = std::sin(angle);
    return {sx * co, sx * si, -sy * si, sy * co, mix(from.tx, to.tx), mix(from.ty, to.ty)};
}

void View::setTransform(const AffineTransform& t)
{
    if (t == m_Transform)
        return;
    willChangeAnimatable();
    m_Transform = t;
}

void View::setCenter(Point center)
{
    if (center == m_Center)
        return;
    willChangeAnimatable();
    m_Center = center;
}

void View::setAlpha(double alpha)
{
    if (alpha == m_Alpha)
        return;
    willChangeAnimatable();
    m_Alpha = alpha;
}

bool View::animationsEnabled()
{
    return ViewDetail::AnimationsEnabled();
}

void View::setAnimationsEnabled(bool enabled)
{
    ViewDetail::AnimationsEnabled() = enabled;
}

View::View(Rect frame)
{
    // Virtual calls made from a constructor stay in this class, so boundsDidChange of a derived
    // class does not run for the initial frame.
    setFrame(frame);
}

View::~View()
{
    // Subviews and recognizers are shared and may outlive this view, so their plain back pointers
    // are cleared here to keep them from dangling.
    for (auto& sub : m_Subviews)
        sub->m_Superview = nullptr;
    for (auto& recognizer : m_Recognizers)
        recognizer->m_View = nullptr;
}

Rect View::frame() const
{
    Size half{m_Bounds.size.width * 0.5, m_Bounds.size.height * 0.5};
    if (m_Transform.isIdentity())
        return Rect(m_Center.x - half.width, m_Center.y - half.height, m_Bounds.size.width, m_Bounds.size.height);
    // The corners are taken relative to the centre, about which the transform acts, so the bounds
    // origin plays no part. Bounds of 100 by 50 turned by 90 degrees give a frame of 50 by 100
    // around the same centre.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    const Point corners[4] = {{-half.width, -half.height}, {half.width, -half.height}, {-half.width, half.height}, {half.width, half.height}};
    for (Point c : corners)
    {
        Point p = m_Transform.apply(c);
        minX = std::fmin(minX, p.x);
        maxX = std::fmax(maxX, p.x);
        minY = std::fmin(minY, p.y);
        maxY = std::fmax(maxY, p.y);
    }
    return Rect(m_Center.x + minX, m_Center.y + minY, maxX - minX, maxY - minY);
}

void View::setFrame(Rect frame)
{
    setCenter(frame.center());
    if (m_Transform.isIdentity())
        setBounds(Rect(m_Bounds.origin.x, m_Bounds.origin.y, std::fabs(frame.size.width), std::fabs(frame.size.height)));
}

void View::setBounds(Rect bounds)
{
    bool sizeChanged = bounds.size != m_Bounds.size;
    if (sizeChanged || bounds.origin != m_Bounds.origin)
        willChangeAnimatable();
    const Size oldSize = m_Bounds.size;
    // Stored before the subviews are resized, because resizeSubviews reads the new size from
    // m_Bounds and gets just the old one as an argument.
    m_Bounds = bounds;
    if (sizeChanged)
        resizeSubviews(oldSize);
    if (sizeChanged)
        m_NeedsLayout = true;
    // Called even when nothing changed, so an override has to cope with repeated calls for the
    // same bounds.
    boundsDidChange();
}

namespace ViewDetail
{
// One axis of an autoresizing: the flexible parts among the leading margin,
// the length and the trailing margin share the change in proportion to
// their sizes (equally when those are all zero).
void ResizeAxis(double& origin, double& length, double oldSpan, double newSpan, bool flexLead, bool flexLength,
                bool flexTrail)
{
    const double delta = newSpan - oldSpan;
    if (delta == 0 || !(flexLead || flexLength || flexTrail))
        return;
    // A subview at 10 with length 80 in a span of 100 has a trailing margin of 10. If the span
    // grows to 150 with all three parts flexible, they gain 5, 40 and 5, giving origin 15 and
    // length 120.
    const double lead = origin, trail = oldSpan - origin - length;
    double total = (flexLead ? lead : 0) + (flexLength ? length : 0) + (flexTrail ? trail : 0);
    const int count = int(flexLead) + int(flexLength) + int(flexTrail);
    auto share = [&](bool flexible, double size) {
        if (!flexible)
            return 0.0;
        // A trailing margin is negative when the subview sticks out, so the total can be zero or
        // less. Equal shares then avoid dividing by it.
        return total > 0 ? delta * size / total : delta / count;
    };
    const double leadShare = share(flexLead, lead);
    const double lengthShare = share(flexLength, length);
    origin += leadShare;
    // The trailing share is not stored anywhere: it is what remains once origin and length are
    // set. The length stops at 0 when the span shrinks by more than it can give.
    length = std::max(0.0, length + lengthShare);
}
} // namespace ViewDetail

void View::resizeSubviews(Size oldSize)
{
    // Walks a copy that also holds a reference to each subview, because boundsDidChange overrides
    // reached through setFrame may change the subview list.
    for (const std::shared_ptr<View>& sub : std::vector<std::shared_ptr<View>>(m_Subviews))
    {
        const unsigned mask = sub->m_AutoresizingMask;
        // Under another transform the frame is only a bounding box and setFrame would not set the
        // size, so such a subview is left alone.
        if (mask == 0 || !sub->m_Transform.isIdentity())
            continue;
        Rect f = sub->frame();
        ViewDetail::ResizeAxis(f.origin.x, f.size.width, oldSize.width, m_Bounds.size.width, mask & kFlexibleLeftMargin,
                               mask & kFlexibleWidth, mask & kFlexibleRightMargin);
        ViewDetail::ResizeAxis(f.origin.y, f.size.height, oldSize.height, m_Bounds.size.height, mask & kFlexibleTopMargin,
                               mask & kFlexibleHeight, mask & kFlexibleBottomMargin);
        sub->setFrame(f);
    }
}

void View::setContentScaleFactor(double scale)
{
    if (scale > 0 && std::isfinite(scale))
        m_ContentScale = scale;
    // Runs for a refused scale too; the old scale is then still in place.
    boundsDidChange();
}

bool View::addSubview(const std::shared_ptr<View>& view)
{
    // isDescendantOf also answers true for the view itself and walks up to the root, so any
    // ancestor of this view is refused as a subview.
    if (!view || view.get() == this || isDescendantOf(view.get()))
        return false;
    if (view->m_Superview == this)
    {
        bringSubviewToFront(view.get());
        return true;
    }
    // The old superview's list may hold the last other reference, and the argument may even refer
    // to an element of that list. This copy keeps the view alive across the detach.
    std::shared_ptr<View> keep = view;
    keep->detachFromSuperview();
    keep->m_Superview = this;
    m_Subviews.push_back(keep);
    return true;
}

void View::detachFromSuperview()
{
    View* parent = m_Superview;
    if (!parent)
        return;
    m_Superview = nullptr;
    // The erase may drop the last reference to this view: nothing of `this`
    // is touched after it.
    auto& list = parent->m_Subviews;
    auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<View>& v) { return v.get() == this; });
    if (it != list.end())
        list.erase(it);
}

void View::bringSubviewToFront(View* view)
{
    auto it = std::find_if(m_Subviews.begin(), m_Subviews.end(), [&](const std::shared_ptr<View>& v) { return v.get() == view; });
    if (it == m_Subviews.end())
        return;
    // The last element is the front one. The local reference keeps the view alive between the
    // erase and the push.
    std::shared_ptr<View> keep = *it;
    m_Subviews.erase(it);
    m_Subviews.push_back(std::move(keep));
}

Window* View::window()
{
    View* root = this;
    while (root->m_Superview)
        root = root->m_Superview;
    return dynamic_cast<Window*>(root);
}

bool View::isDescendantOf(const View* view) const
{
    for (const View* v = this; v; v = v->m_Superview)
        if (v == view)
            return true;
    return false;
}

void View::layoutIfNeeded()
{
    if (!m_NeedsLayout)
        return;
    // Cleared before the call, so a setNeedsLayout made inside layoutSubviews is kept for the next
    // pass.
    m_NeedsLayout = false;
    layoutSubviews();
}

// The centre of the bounds lands on m_Center. With bounds of 100 by 50 at the origin, a centre of
// (200, 100) and no transform, the point (0, 0) maps to (150, 75); raising the bounds origin
// shifts the content the other way.
Point View::toSuperview(Point p) const
{
    Point local{p.x - m_Bounds.center().x, p.y - m_Bounds.center().y};
    Point t = m_Transform.apply(local);
    return {m_Center.x + t.x, m_Center.y + t.y};
}

Point View::fromSuperview(Point p) const
{
    Point t = m_Transform.inverted().apply(Point{p.x - m_Center.x, p.y - m_Center.y});
    return {t.x + m_Bounds.center().x, t.y + m_Bounds.center().y};
}

Point View::convertPointToView(Point p, const View* view) const
{
    // Up to the root: the root's bounds coordinates are the window's.
    const View* v = this;
    while (v && v != view)
    {
        if (!v->m_Superview)
        {
            // Reached the root without meeting `view`: leave the root's own
            // coordinates for the window space.
            if (!dynamic_cast<const Window*>(v))
                p = v->toSuperview(p);
            break;
        }
        p = v->toSuperview(p);
        v = v->m_Superview;
    }
    // An ancestor met on the way up already has the point in its own coordinates. Otherwise the
    // point is now in window space and goes down the other view's chain.
    if (v == view)
        return p;
    return view ? view->convertPointFromView(p, nullptr) : p;
}

Point View::convertPointFromView(Point p, const View* view) const
{
    if (view)
        p = view->convertPointToView(p, nullptr);
    // Down from the root to this view.
    std::vector<const View*> chain;
    for (const View* v = this; v; v = v->m_Superview)
        chain.push_back(v);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    {
        const View* v = *it;
        // A window at the root is skipped, as on the way up, because its bounds coordinates
        // already are the window space. The two directions must agree on this to undo each other.
        if (!v->m_Superview && dynamic_cast<const Window*>(v))
            continue;
        p = v->fromSuperview(p);
    }
    return p;
}

View* View::hitTest(Point p)
{
    // Uses the model values, so a moving view is hit where it will end and not where it is drawn.
    // Because the point is tested before the subviews, parts of a subview outside this view's area
    // cannot be hit.
    if (m_Hidden || !m_UserInteraction || m_Alpha < 0.01 || !pointInside(p))
        return nullptr;
    for (auto it = m_Subviews.rbegin(); it != m_Subviews.rend(); ++it)
    {
        View* sub = it->get();
        if (View* hit = sub->hitTest(sub->fromSuperview(p)))
            return hit;
    }
    return this;
}

View* View::viewWithTag(int tag) const
{
    // Looks at the direct subviews only, from back to front, so of two with the same tag the rear
    // one is found.
    for (const std::shared_ptr<View>& view : m_Subviews)
        if (view->tag() == tag)
            return view.get();
    return nullptr;
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer)
{
    if (!recognizer || recognizer->m_View == this)
        return;
    // The recognizer leaves its former view's list first, so it is listed by one view at a time
    // and m_View agrees with that list.
    if (View* previous = recognizer->m_View)
        previous->m_Recognizers.erase(std::find(previous->m_Recognizers.begin(), previous->m_Recognizers.end(), recognizer));
    recognizer->m_View = this;
    m_Recognizers.push_back(recognizer);
}

// A view taken out of its superview while its touches are down (a banner
// that goes away under a finger) passes them on to the view it lay in when
// they began: its superview would have had the begin, and must have the end.
View* View::touchesPassedTo(const TouchSet& touches) const
{
    if (m_Superview)
        return m_Superview;
    for (Touch* t : touches)
        if (View* holder = t->superviewAtBegin(this))
            return holder;
    return nullptr;
}

// This and the three methods below walk up one view per call until an override keeps the touches.
// They are dropped where touchesPassedTo finds no next view.
void View::touchesBegan(const TouchSet& touches, const TouchEvent& event)
{
    if (View* next = touchesPassedTo(touches))
        next->touchesBegan(touches, event);
}

void View::touchesMoved(const TouchSet& touches, const TouchEvent& event)
{
    if (View* next = touchesPassedTo(touches))
        next->touchesMoved(touches, event);
}

void View::touchesEnded(const TouchSet& touches, const TouchEvent& event)
{
    if (View* next = touchesPassedTo(touches))
        next->touchesEnded(touches, event);
}

void View::touchesCancelled(const TouchSet& touches, const TouchEvent& event)
{
    if (View* next = touchesPassedTo(touches))
        next->touchesCancelled(touches, event);
}
} // namespace plat
