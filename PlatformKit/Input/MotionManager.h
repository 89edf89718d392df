// The motion sensors as the platform offers them: an accelerometer whose
// samples are handed to a handler on a background queue, and a gyroscope
// with device motion whose latest data is read when asked. On this platform
// the samples come from the scripted timeline (headless) or from a sensor
// SDL finds (windowed); without either the sensors are unavailable. Started
// and stopped on the main thread; samples may be pushed from any thread.
#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace plat
{
struct Vector3d
{
    double x = 0, y = 0, z = 0;
};

struct DeviceMotion
{
    Vector3d rotationRate, gravity, userAcceleration;
    // The attitude quaternion; absent in some samples.
    std::optional<std::array<double, 4>> attitude;
};

class MotionManager
{
public:
    using AccelerometerHandler = std::function<void(Vector3d acceleration, double timestamp)>;

    MotionManager();
    ~MotionManager();
    MotionManager(const MotionManager&) = delete;
    MotionManager& operator=(const MotionManager&) = delete;

    // What the device has: set by the source that feeds it (the timeline,
    // an SDL sensor, a test).
    static void setAvailability(bool accelerometer, bool gyroscope, bool deviceMotion);
    bool accelerometerAvailable() const;
    bool gyroAvailable() const;
    bool deviceMotionAvailable() const;

    // Samples go to the handler, one at a time and in order, on the
    // manager's own queue thread.
    void startAccelerometerUpdates(double interval, AccelerometerHandler handler);
    void stopAccelerometerUpdates();
    bool accelerometerActive() const;
    double accelerometerUpdateInterval() const;

    void startGyroUpdates();
    void stopGyroUpdates();
    bool gyroActive() const;
    void startDeviceMotionUpdates();
    void stopDeviceMotionUpdates();
    bool deviceMotionActive() const;
    void setGyroUpdateInterval(double seconds);
    double gyroUpdateInterval() const;

    // The latest data while updates run, else none.
    std::optional<Vector3d> gyroRotationRate() const;
    std::optional<DeviceMotion> deviceMotion() const;

    // The feeding side (any thread). Samples for a stopped sensor are dropped.
    static void pushAcceleration(Vector3d acceleration, double timestamp);
    static void pushGyro(Vector3d rotationRate);
    static void pushDeviceMotion(const DeviceMotion& motion);

    // The manager that the feeding side reaches (the last one made).
    static MotionManager* current();

private:
    void run();

    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::pair<Vector3d, double>> m_Samples;
    AccelerometerHandler m_Handler;
    double m_AccelerometerInterval = 0, m_GyroInterval = 0;
    bool m_AccelerometerActive = false, m_GyroActive = false, m_MotionActive = false;
    bool m_Quit = false;
    std::optional<Vector3d> m_Rate;
    std::optional<DeviceMotion> m_Motion;
    std::thread m_Queue;
};
} // namespace plat
