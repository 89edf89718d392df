// Logs every particle collision message its object receives, with the
// frame and the other side's name.
using NuvraEngine;

namespace NuvraParticlesWorldTests
{
    public class ParticleHitLogger : MonoBehaviour
    {
        void OnParticleCollision(GameObject other)
        {
            Debug.Log("particle hit: frame " + Time.frameCount + " " + name + " <- " + (other != null ? other.name : "null"));
        }
    }
}
