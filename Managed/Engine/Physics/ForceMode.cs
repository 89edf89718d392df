// How a force or torque given to a rigid body acts: continuously over the
// step, at once, as a change of velocity, or as an acceleration.
namespace NuvraEngine
{
    public enum ForceMode
    {
        Force = 0,
        Acceleration = 5,
        Impulse = 1,
        VelocityChange = 2,
    }
}
