// Time sources for the run loop: the real monotonic clock, and a virtual
// clock that only moves when told to, so that tests and headless runs step
// frames exactly.
#pragma once

#include <atomic>

namespace plat
{
class Clock
{
public:
    virtual ~Clock() = default;
    // Seconds since an arbitrary fixed origin; never decreases.
    virtual double now() const = 0;
    // True when time moves only through advanceTo (the run loop then jumps to
    // the next timer instead of sleeping).
    virtual bool isVirtual() const = 0;
    // Virtual clocks move to `time` when it is later than now; real clocks
    // ignore the call.
    virtual void advanceTo(double time) = 0;
};

class RealClock final : public Clock
{
public:
    double now() const override;
    bool isVirtual() const override { return false; }
    void advanceTo(double) override {}
};

class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(double start = 0) : m_Now(start) {}
    double now() const override { return m_Now.load(); }
    bool isVirtual() const override { return true; }
    void advanceTo(double time) override;
    void advanceBy(double seconds) { advanceTo(now() + seconds); }

private:
    std::atomic<double> m_Now;
};
} // namespace plat
