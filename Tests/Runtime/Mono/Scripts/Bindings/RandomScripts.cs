// Script-side callers of Random for the native Random tests.
using NuvraEngine;

namespace NuvraTests
{
    public static class RandomCalls
    {
        // "seed after seeding|seed after one value|value" for a seed.
        public static string Seeded(int seed)
        {
            Random.seed = seed;
            int first = Random.seed;
            float value = Random.value;
            return first + "|" + Random.seed + "|" + value.ToString("R");
        }

        // Every member once, as text: the same seed gives the same line.
        public static string Sequence(int seed)
        {
            Random.seed = seed;
            return Random.value.ToString("R") + "|" + Random.Range(-1f, 1f).ToString("R") + "|" + Random.Range(0, 100) + "|"
                + Random.RandomRange(3, 1) + "|" + Random.insideUnitSphere + "|" + Random.onUnitSphere + "|"
                + Random.insideUnitCircle + "|" + Random.rotation + "|" + Random.rotationUniform + "|"
                + Random.RandomRange(0f, 1f).ToString("R");
        }

        public static int RangeInt(int min, int max) { return Random.Range(min, max); }
    }
}
