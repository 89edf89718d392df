// Destroys its own GameObject at once on the first particle collision
// message it receives, after logging it.
using NuvraEngine;

namespace NuvraParticlesWorldTests
{
    public class SelfDestroyer : MonoBehaviour
    {
        void OnParticleCollision(GameObject other)
        {
            Debug.Log("particle hit: frame " + Time.frameCount + " " + name + " <- " + (other != null ? other.name : "null") +
                      ", destroying itself");
            DestroyImmediate(gameObject);
        }
    }
}
