// Walks its character controller along +x, falling as it goes, and logs the
// collision flags of every tenth move with its height, and the first hit
// of each shape it touches.
using System.Collections.Generic;
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class WalkerLogger : MonoBehaviour
    {
        private readonly HashSet<string> touched = new HashSet<string>();

        void Update()
        {
            CharacterController controller = GetComponent<CharacterController>();
            CollisionFlags flags = controller.Move(new Vector3(0.05f, -0.1f, 0));
            if (Time.frameCount % 10 == 0)
                Debug.Log(name + " frame " + Time.frameCount + " flags " + (int)flags + " x " +
                          transform.position.x.ToString("0.000", CultureInfo.InvariantCulture) + " height " +
                          transform.position.y.ToString("0.000", CultureInfo.InvariantCulture) + " grounded " +
                          controller.isGrounded);
        }

        void OnControllerColliderHit(ControllerColliderHit hit)
        {
            if (touched.Add(hit.gameObject.name))
                Debug.Log(name + " OnControllerColliderHit " + hit.gameObject.name + " frame " + Time.frameCount);
        }
    }
}
