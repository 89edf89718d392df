// Logs its object's height at frame 150.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class HeightLogger : MonoBehaviour
    {
        void Update()
        {
            if (Time.frameCount == 150)
                Debug.Log(name + " frame 150 height " +
                          transform.position.y.ToString("0.0000", CultureInfo.InvariantCulture));
        }
    }
}
