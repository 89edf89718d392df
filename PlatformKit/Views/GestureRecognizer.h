// Gesture recognizers: attached to a view, a recognizer sees the touches of
// that view and of its subviews before the views do (the window feeds it),
// and runs its action when it recognises its gesture. A disabled recognizer
// sees nothing and forgets a gesture in progress.
#pragma once

#include "PlatformKit/Foundation/Geometry.h"
#include "PlatformKit/Input/Touch.h"

#include <functional>
#include <map>

namespace plat
{
class View;

class GestureRecognizer
{
public:
    virtual ~GestureRecognizer() = default;

    bool enabled() const { return m_Enabled; }
    void setEnabled(bool enabled);
    // The view it is attached to, or null.
    View* view() const { return m_View; }

    virtual void touchesBegan(const TouchSet&, const TouchEvent&) {}
    virtual void touchesMoved(const TouchSet&, const TouchEvent&) {}
    virtual void touchesEnded(const TouchSet&, const TouchEvent&) {}
    virtual void touchesCancelled(const TouchSet& touches, const TouchEvent&);

protected:
    // Drops the gesture in progress.
    virtual void reset() {}

private:
    friend class View;
    View* m_View = nullptr;
    bool m_Enabled = true;
};

// One touch that ends within 10 points of where it began, on anything but a
// button.
class TapGestureRecognizer : public GestureRecognizer
{
public:
    explicit TapGestureRecognizer(std::function<void()> action) : m_Action(std::move(action)) {}
    void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
    void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
    void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;

protected:
    void reset() override { m_Touch = nullptr; }

private:
    std::function<void()> m_Action;
    const Touch* m_Touch = nullptr;
    Point m_Start;
    bool m_Failed = false;
};

// Two touches moving apart or together; when one of them ends the action
// gets the scale, the touches' distance at the end over the one at the start.
class PinchGestureRecognizer : public GestureRecognizer
{
public:
    explicit PinchGestureRecognizer(std::function<void(double scale)> action) : m_Action(std::move(action)) {}
    void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
    void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
    void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;

protected:
    void reset() override { m_Points.clear(); m_StartDistance = 0; }

private:
    double Distance() const;

    std::function<void(double)> m_Action;
    std::map<const Touch*, Point> m_Points;
    double m_StartDistance = 0;
};
} // namespace plat
