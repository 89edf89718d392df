// Managed callers of the lightmap, light probe and geometry utility API.
using System;
using NuvraEngine;

namespace NuvraTests
{
    public static class LightmapCalls
    {
        // "<outcome>|<mode read back>".
        public static string SetMode(int mode)
        {
            string outcome = ApiOutcome.Of(() => { LightmapSettings.lightmapsMode = (LightmapsMode)mode; });
            return outcome + "|" + (int)LightmapSettings.lightmapsMode;
        }

        // Two entries, the second without an indirect lightmap; read back as
        // "<count>|<first same>|<first indirect same>|<second indirect null>".
        public static string RoundTrip()
        {
            Texture2D a = new Texture2D(4, 4);
            Texture2D b = new Texture2D(4, 4);
            Texture2D c = new Texture2D(4, 4);
            LightmapData first = new LightmapData();
            first.lightmap = a;
            first.indirectLightmap = b;
            LightmapData second = new LightmapData();
            second.lightmapColor = c;
            LightmapSettings.lightmaps = new LightmapData[] { first, second };
            LightmapData[] read = LightmapSettings.lightmaps;
            return read.Length + "|" + (read[0].lightmap == a) + "|" + (read[0].indirectLightmap == b) + "|"
                + (read[1].indirectLightmap == null) + "|" + (read[1].lightmap == c);
        }

        public static int ClearWithNull()
        {
            LightmapSettings.lightmaps = null;
            return LightmapSettings.lightmaps.Length;
        }

        public static string NullElement()
        {
            return ApiOutcome.Of(() => { LightmapSettings.lightmaps = new LightmapData[] { new LightmapData(), null }; });
        }

        public static void UseProbes(LightProbes probes) { LightmapSettings.lightProbes = probes; }
        public static bool ProbesAre(LightProbes probes) { return LightmapSettings.lightProbes == probes; }

        // "<count>|<cells>|<positions>|<coefficients>".
        public static string Describe(LightProbes probes)
        {
            return probes.count + "|" + probes.cellCount + "|" + probes.positions.Length + "|" + probes.coefficients.Length;
        }

        public static string SetCoefficients(LightProbes probes, int length, float value)
        {
            float[] values = new float[length];
            for (int i = 0; i < length; ++i)
                values[i] = value;
            return ApiOutcome.Of(() => { probes.coefficients = values; }) + "|" + probes.coefficients[0];
        }

        // The interpolation's argument check comes before the set is looked at.
        public static string Interpolate(LightProbes probes, int length)
        {
            float[] values = length < 0 ? null : new float[length];
            return ApiOutcome.Of(() => probes.GetInterpolatedLightProbe(Vector3.zero, null, values));
        }

        public static string InterpolateOnUnbound(int length)
        {
            return Interpolate(new LightProbes(), length);
        }

        // The six planes of a matrix as "nx,ny,nz,d;" each.
        public static string Planes(Matrix4x4 matrix)
        {
            string text = "";
            foreach (Plane plane in GeometryUtility.ExtractFrustumPlanes(matrix))
                text += plane.normal.x + "," + plane.normal.y + "," + plane.normal.z + "," + plane.distance + ";";
            return text;
        }

        public static bool Test(Matrix4x4 matrix, Vector3 center, Vector3 size, bool noPlanes)
        {
            Plane[] planes = noPlanes ? new Plane[0] : GeometryUtility.ExtractFrustumPlanes(matrix);
            return GeometryUtility.TestPlanesAABB(planes, new Bounds(center, size));
        }
    }
}
