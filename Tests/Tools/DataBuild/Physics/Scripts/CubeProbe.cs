// On the 3D level's falling cube: logs its collision messages with the
// relative velocity, and its height in every tenth frame of the level.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class CubeProbe : MonoBehaviour
    {
        private int frames;

        void Update()
        {
            ++frames;
            if (frames % 10 == 0)
                Debug.Log("CubeProbe level frame " + frames + " height " +
                          transform.position.y.ToString("0.0000", CultureInfo.InvariantCulture));
        }

        void OnCollisionEnter(Collision collision)
        {
            Debug.Log("CubeProbe OnCollisionEnter " + collision.gameObject.name + " relativeVelocity y " +
                      collision.relativeVelocity.y.ToString("0.00", CultureInfo.InvariantCulture) + " level frame " +
                      frames);
        }
    }
}
