// Reads the collision events of the system whose particles hit its object
// and logs the first message's events: their count, the collider named by
// the first and its normal.
using NuvraEngine;

namespace NuvraParticlesScriptedTests
{
    public class HitReader : MonoBehaviour
    {
        bool logged;

        void OnParticleCollision(GameObject other)
        {
            if (logged)
                return;
            logged = true;
            ParticleSystem rain = other.GetComponent<ParticleSystem>();
            ParticleSystem.CollisionEvent[] events = new ParticleSystem.CollisionEvent[8];
            int count = rain.GetCollisionEvents(gameObject, events);
            Collider collider = count > 0 ? events[0].collider : null;
            Vector3 normal = count > 0 ? events[0].normal : Vector3.zero;
            Debug.Log("rain hit: " + other.name + " events " + count + " (safe " + rain.safeCollisionEventSize + "), collider " +
                      (collider != null ? collider.name : "none") + ", normal " + normal.ToString("F1") + ", none for " +
                      rain.GetCollisionEvents(other, events) + " and " + rain.GetCollisionEvents(gameObject, null));
        }
    }
}
