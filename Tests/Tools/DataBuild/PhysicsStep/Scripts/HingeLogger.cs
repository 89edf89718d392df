// Logs its hinge's angle at every 30th frame.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class HingeLogger : MonoBehaviour
    {
        void Update()
        {
            if (Time.frameCount % 30 != 0)
                return;
            HingeJoint hinge = GetComponent<HingeJoint>();
            Debug.Log(name + " frame " + Time.frameCount + " angle " +
                      Mathf.Abs(hinge.angle).ToString("0.00", CultureInfo.InvariantCulture));
        }
    }
}
