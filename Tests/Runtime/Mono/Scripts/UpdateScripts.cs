// A script component whose Update does almost nothing, for measuring what
// the engine's call into a script's Update costs.
using NuvraEngine;

namespace NuvraTests
{
    public class CountingUpdate : MonoBehaviour
    {
        public static int s_Calls;

        void Update() { s_Calls++; }
    }
}
