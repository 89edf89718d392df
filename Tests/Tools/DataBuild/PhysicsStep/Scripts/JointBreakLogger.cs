// Logs the joint breaks its object hears of, with the force that broke the
// joint against its limit, and its height at every 30th frame.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class JointBreakLogger : MonoBehaviour
    {
        const float Limit = 5;

        void OnJointBreak(float force)
        {
            Debug.Log(name + " OnJointBreak " + (force >= Limit ? "at or past" : "below") + " its limit, frame " + Time.frameCount);
        }

        void Update()
        {
            if (Time.frameCount % 30 == 0)
                Debug.Log(name + " frame " + Time.frameCount + " height " +
                          transform.position.y.ToString("0.0000", CultureInfo.InvariantCulture));
        }
    }
}
