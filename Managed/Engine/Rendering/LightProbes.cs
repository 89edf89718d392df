// A baked light probe set: probe positions, 27 spherical-harmonics
// coefficients per probe (nine for each of red, green and blue) and the
// interpolated coefficients at a point.
using System.Runtime.CompilerServices;

namespace NuvraEngine
{
    public sealed class LightProbes : Object
    {
        public LightProbes()
        {
        }

        // Fills coefficients (27 elements) with the probes blended at the
        // position; the renderer, when given, remembers where it was found.
        public void GetInterpolatedLightProbe(Vector3 position, Renderer renderer, float[] coefficients)
        {
            INTERNAL_CALL_GetInterpolatedLightProbe(this, ref position, renderer, coefficients);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void INTERNAL_CALL_GetInterpolatedLightProbe(LightProbes self, ref Vector3 position,
            Renderer renderer, float[] coefficients);

        public extern Vector3[] positions
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        // count x 27 values.
        public extern float[] coefficients
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
            [MethodImpl(MethodImplOptions.InternalCall)]
            set;
        }

        public extern int count
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }

        public extern int cellCount
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            get;
        }
    }
}
