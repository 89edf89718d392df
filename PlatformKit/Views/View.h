// The view tree: rectangles in points with a centre, bounds and an affine
// transform relative to their superview, shown in a window, hit-tested for
// touches. Views are shared: a superview holds its subviews, controllers and
// windows hold their views; the superview link is a plain back pointer.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace plat
{
class GestureRecognizer;
class Touch;
class TouchEvent;
class Window;
using TouchSet = std::vector<Touch*>;

// Autoresizing mask bits.
enum : unsigned
{
    kFlexibleLeftMargin = 1,
    kFlexibleWidth = 2,
    kFlexibleRightMargin = 4,
    kFlexibleTopMargin = 8,
    kFlexibleHeight = 16,
    kFlexibleBottomMargin = 32
};

class View : public std::enable_shared_from_this<View>
{
public:
    explicit View(Rect frame = Rect());
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Frame: the bounding box of the transformed bounds in the superview.
    // Setting it moves the centre; it sets the bounds size only while the
    // transform is the identity (otherwise the frame is not well defined).
    Rect frame() const;
    void setFrame(Rect frame);
    Rect bounds() const { return m_Bounds; }
    void setBounds(Rect bounds);
    Point center() const { return m_Center; }
    void setCenter(Point center);
    AffineTransform transform() const { return m_Transform; }
    // Animatable: inside an animation block the drawn transform turns and
    // scales from the old one to the new.
    void setTransform(const AffineTransform& t);

    double contentScaleFactor() const { return m_ContentScale; }
    virtual void setContentScaleFactor(double scale);

    // A tag to find the view by among its superview's subviews.
    int tag() const { return m_Tag; }
    void setTag(int tag) { m_Tag = tag; }
    // The first subview with the tag, or null.
    View* viewWithTag(int tag) const;
    bool hidden() const { return m_Hidden; }
    virtual void setHidden(bool hidden) { m_Hidden = hidden; }
    double alpha() const { return m_Alpha; }
    void setAlpha(double alpha);
    bool userInteractionEnabled() const { return m_UserInteraction; }
    void setUserInteractionEnabled(bool on) { m_UserInteraction = on; }
    bool multipleTouchEnabled() const { return m_MultipleTouch; }
    void setMultipleTouchEnabled(bool on) { m_MultipleTouch = on; }
    bool exclusiveTouch() const { return m_ExclusiveTouch; }
    void setExclusiveTouch(bool on) { m_ExclusiveTouch = on; }
    // A view whose pixels reach the frame through GL of its own (the game's
    // view, a splash, a movie): the compositor does not draw the view's own
    // background or picture, only its subviews over it.
    bool drawsOwnContent() const { return m_DrawsOwnContent; }
    void setDrawsOwnContent(bool on) { m_DrawsOwnContent = on; }
    unsigned autoresizingMask() const { return m_AutoresizingMask; }
    void setAutoresizingMask(unsigned mask) { m_AutoresizingMask = mask; }

    // Subviews are kept back to front. Adding a view that has another
    // superview moves it; adding a view to itself or to one of its own
    // subviews (a cycle) is refused. A view that refuses removal (see
    // removeFromSuperview) is still moved by adding it elsewhere.
    bool addSubview(const std::shared_ptr<View>& view);
    virtual void removeFromSuperview() { detachFromSuperview(); }
    void bringSubviewToFront(View* view);
    const std::vector<std::shared_ptr<View>>& subviews() const { return m_Subviews; }
    View* superview() const { return m_Superview; }
    // The window at the root of this view's tree, or null.
    Window* window();
    bool isDescendantOf(const View* view) const;

    // The process-wide switch for view animations. While it is off, blocks
    // given to animate change the views at once.
    static bool animationsEnabled();
    static void setAnimationsEnabled(bool enabled);

    // Block animations: the changes the block makes to centres, bounds,
    // frames and alphas take effect at once in the model (what the getters
    // answer), while the drawn values (the presentation ones below) move
    // from the old values to the new over `duration` seconds of the main
    // run loop's clock, eased in and out. The completion runs on the run
    // loop once the duration has passed (true: the animation ran to its
    // end; false when a later animation of the same view took over). Without
    // a run loop, or with animations off, or for a duration of 0, the
    // completion runs at once.
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool finished)> completion = nullptr, double delay = 0);
    // The values drawn now: the model ones unless an animation moves them.
    Point presentationCenter() const;
    Rect presentationBounds() const;
    double presentationAlpha() const;
    AffineTransform presentationTransform() const;
    bool isAnimating() const;

    // Layout: setNeedsLayout marks, layoutIfNeeded runs layoutSubviews once.
    virtual void layoutSubviews() {}
    void setNeedsLayout() { m_NeedsLayout = true; }
    void layoutIfNeeded();

    // Point conversion between this view's bounds coordinates and another
    // view's (null: the window's coordinates). Views of different trees go
    // through their windows, which are taken to share one origin.
    Point convertPointToView(Point p, const View* view) const;
    Point convertPointFromView(Point p, const View* view) const;

    // Hit test in this view's bounds coordinates: the deepest visible,
    // interactive view containing the point, front subviews first; null when
    // this view is hidden, has alpha below 0.01, refuses interaction or does
    // not contain the point.
    virtual View* hitTest(Point p);
    virtual bool pointInside(Point p) const { return m_Bounds.contains(p); }

    // Recognizers attached to this view; a recognizer moves from the view
    // it was attached to before.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return m_Recognizers; }

    // Touch delivery. The defaults pass the touches up the superview chain.
    virtual void touchesBegan(const TouchSet& touches, const TouchEvent& event);
    virtual void touchesMoved(const TouchSet& touches, const TouchEvent& event);
    virtual void touchesEnded(const TouchSet& touches, const TouchEvent& event);
    virtual void touchesCancelled(const TouchSet& touches, const TouchEvent& event);

protected:
    // Where the default touch delivery passes touches: the superview, or for
    // a view taken out of it during the touches, the one it lay in at their
    // begin.
    View* touchesPassedTo(const TouchSet& touches) const;
    virtual void boundsDidChange() {}
    // Takes the view out of its superview whatever removeFromSuperview does.
    void detachFromSuperview();

private:
    struct Animation
    {
        double start = 0, duration = 0;
        Point fromCenter;
        Rect fromBounds;
        double fromAlpha = 1;
        AffineTransform fromTransform;
        uint64_t generation = 0;
    };
    // Called before a model change: inside an animation block, keeps where
    // the drawn value starts from.
    void willChangeAnimatable();
    double animationProgress() const;
    // Applies each subview's autoresizing mask after the bounds size changed.
    void resizeSubviews(Size oldSize);

    // Maps a point of this view's bounds to its superview's bounds.
    Point toSuperview(Point p) const;
    Point fromSuperview(Point p) const;

    Rect m_Bounds;
    Point m_Center;
    AffineTransform m_Transform;
    double m_ContentScale = 1.0;
    double m_Alpha = 1.0;
    bool m_Hidden = false;
    bool m_UserInteraction = true;
    bool m_MultipleTouch = false;
    bool m_ExclusiveTouch = false;
    bool m_NeedsLayout = true;
    bool m_DrawsOwnContent = false;
    unsigned m_AutoresizingMask = 0;
    int m_Tag = 0;
    View* m_Superview = nullptr;
    std::vector<std::shared_ptr<View>> m_Subviews;
    std::vector<std::shared_ptr<GestureRecognizer>> m_Recognizers;
    std::unique_ptr<Animation> m_Animation;
};
} // namespace plat
