// Moves its kinematic body 0.1 along x in every fixed step through
// Rigidbody.MovePosition and logs where the transform stands each frame.
// It also sets the frame rate the level's time advances by.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class KinematicMover : MonoBehaviour
    {
        private Rigidbody body;
        private int steps;

        // Every frame is one fixed step of 0.02 s, whatever the machine's speed.
        void Start()
        {
            Time.captureFramerate = 50;
            body = GetComponent<Rigidbody>();
        }

        void FixedUpdate()
        {
            if (steps >= 20)
                return;
            ++steps;
            body.MovePosition(new Vector3(-3.0f + 0.1f * steps, 1.5f, -3.0f));
        }

        void Update()
        {
            if (Time.frameCount <= 12)
                Debug.Log(name + " frame " + Time.frameCount + " steps " + steps + " x " +
                          transform.position.x.ToString("0.0000", CultureInfo.InvariantCulture));
        }
    }
}
