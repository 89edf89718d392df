// How a legacy particle renderer draws each particle.
namespace NuvraEngine
{
    public enum ParticleRenderMode
    {
        Billboard = 0,
        Stretch = 1,
        SortedBillboard = 2,
        TailStretch = 3,
        HorizontalBillboard = 4,
        VerticalBillboard = 5,
    }
}
