// The motion sensors: see MotionManager.h.
#include "PlatformKit/Input/MotionManager.h"

#include <atomic>

namespace plat
{
namespace MotionManagerDetail
{
// Takes sensor data from any thread for the manager made last. Accelerometer samples queue up for
// a worker thread that calls the handler, while gyro and device motion keep just the latest value
// for reading. One mutex guards which manager is current, the other a manager's own state; the
// push methods take them in that order, and new code must not reverse it.
std::mutex g_CurrentMutex;
MotionManager* g_Current = nullptr;
// Atomic because the availability queries read them without a lock.
std::atomic<bool> g_Accelerometer{false}, g_Gyro{false}, g_Motion{false};
} // namespace MotionManagerDetail

MotionManager::MotionManager()
{
    m_Queue = std::thread([this] { run(); });
    std::lock_guard<std::mutex> lock(MotionManagerDetail::g_CurrentMutex);
    MotionManagerDetail::g_Current = this;
}

MotionManager::~MotionManager()
{
    {
        // Withdrawn first: a push holds this mutex to its end, so after this block no push can
        // still be using the manager.
        std::lock_guard<std::mutex> lock(MotionManagerDetail::g_CurrentMutex);
        if (MotionManagerDetail::g_Current == this)
            MotionManagerDetail::g_Current = nullptr;
    }
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep.
        m_Quit = true;
    }
    m_Wake.notify_all();
    // Waits for a handler call in progress, so the manager must not be destroyed from its own
    // handler. No lock is held here, as the worker needs m_Mutex to see m_Quit.
    m_Queue.join();
}

MotionManager* MotionManager::current()
{
    std::lock_guard<std::mutex> lock(MotionManagerDetail::g_CurrentMutex);
    return MotionManagerDetail::g_Current;
}

void MotionManager::setAvailability(bool accelerometer, bool gyroscope, bool deviceMotion)
{
    MotionManagerDetail::g_Accelerometer = accelerometer;
    MotionManagerDetail::g_Gyro = gyroscope;
    MotionManagerDetail::g_Motion = deviceMotion;
}

bool MotionManager::accelerometerAvailable() const { return MotionManagerDetail::g_Accelerometer; }
bool MotionManager::gyroAvailable() const { return MotionManagerDetail::g_Gyro; }
bool MotionManager::deviceMotionAvailable() const { return MotionManagerDetail::g_Motion; }

void MotionManager::startAccelerometerUpdates(double interval, AccelerometerHandler handler)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Only recorded for the getter; samples go out as they are pushed, not at this pace.
    m_AccelerometerInterval = interval;
    m_Handler = std::move(handler);
    m_AccelerometerActive = true;
}

void MotionManager::stopAccelerometerUpdates()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_AccelerometerActive = false;
    // Drops the samples still waiting; one the worker has already taken may still reach the
    // handler.
    m_Samples.clear();
}

bool MotionManager::accelerometerActive() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_AccelerometerActive;
}

double MotionManager::accelerometerUpdateInterval() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_AccelerometerInterval;
}

void MotionManager::startGyroUpdates()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_GyroActive = true;
}

void MotionManager::stopGyroUpdates()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_GyroActive = false;
    // Cleared so that a restart gives no rate until a new one is pushed.
    m_Rate.reset();
}

bool MotionManager::gyroActive() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_GyroActive;
}

void MotionManager::startDeviceMotionUpdates()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_MotionActive = true;
}

void MotionManager::stopDeviceMotionUpdates()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_MotionActive = false;
    m_Motion.reset();
}

bool MotionManager::deviceMotionActive() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_MotionActive;
}

void MotionManager::setGyroUpdateInterval(double seconds)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_GyroInterval = seconds;
}

double MotionManager::gyroUpdateInterval() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_GyroInterval;
}

std::optional<Vector3d> MotionManager::gyroRotationRate() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_GyroActive ? m_Rate : std::nullopt;
}

std::optional<DeviceMotion> MotionManager::deviceMotion() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_MotionActive ? m_Motion : std::nullopt;
}

void MotionManager::pushAcceleration(Vector3d acceleration, double timestamp)
{
    std::lock_guard<std::mutex> current(MotionManagerDetail::g_CurrentMutex);
    MotionManager* m = MotionManagerDetail::g_Current;
    if (m == nullptr)
        return;
    {
        std::lock_guard<std::mutex> lock(m->m_Mutex);
        // Checked under the same lock as the stop, so no sample slips into the queue after it was
        // cleared.
        if (!m->m_AccelerometerActive)
            return;
        m->m_Samples.emplace_back(acceleration, timestamp);
    }
    m->m_Wake.notify_all();
}

void MotionManager::pushGyro(Vector3d rotationRate)
{
    std::lock_guard<std::mutex> current(MotionManagerDetail::g_CurrentMutex);
    if (MotionManager* m = MotionManagerDetail::g_Current)
    {
        std::lock_guard<std::mutex> lock(m->m_Mutex);
        // Overwrites the last rate; readers see the newest one and never a backlog.
        if (m->m_GyroActive)
            m->m_Rate = rotationRate;
    }
}

void MotionManager::pushDeviceMotion(const DeviceMotion& motion)
{
    std::lock_guard<std::mutex> current(MotionManagerDetail::g_CurrentMutex);
    if (MotionManager* m = MotionManagerDetail::g_Current)
    {
        std::lock_guard<std::mutex> lock(m->m_Mutex);
        if (m->m_MotionActive)
            m->m_Motion = motion;
    }
}

void MotionManager::run()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    for (;;)
    {
        m_Wake.wait(lock, [this] { return m_Quit || !m_Samples.empty(); });
        // Tested before the queue, so samples still waiting at destruction are discarded.
        if (m_Quit)
            return;
        auto [acceleration, timestamp] = m_Samples.front();
        m_Samples.pop_front();
        // Copied under the lock, because a new start may replace m_Handler while the call runs.
        AccelerometerHandler handler = m_Handler;
        // Released during the call so the handler can itself use the manager, such as stopping
        // updates, and pushes are not held up.
        lock.unlock();
        if (handler)
            handler(acceleration, timestamp);
        lock.lock();
    }
}
} // namespace plat
