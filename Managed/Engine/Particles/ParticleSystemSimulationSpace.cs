// Where a modular particle system's particles live: with its transform, or
// in the world once emitted.
namespace NuvraEngine
{
    public enum ParticleSystemSimulationSpace
    {
        Local = 0,
        World = 1,
    }
}
