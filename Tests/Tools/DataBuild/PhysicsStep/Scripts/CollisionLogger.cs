// Logs the collision messages its object receives, with the other side's
// name, the relative velocity and the first contact, and (for a body) its
// height at a few frames.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsStepTests
{
    public class CollisionLogger : MonoBehaviour
    {
        static string F(float value) { return value.ToString("0.0000", CultureInfo.InvariantCulture); }

        void Log(string message, Collision collision)
        {
            string line = name + " " + message + " " + (collision.gameObject != null ? collision.gameObject.name : "null") +
                          " relativeVelocity " + F(collision.relativeVelocity.x) + " " + F(collision.relativeVelocity.y) +
                          " " + F(collision.relativeVelocity.z) + " contacts " + collision.contacts.Length;
            if (collision.contacts.Length > 0)
            {
                ContactPoint first = collision.contacts[0];
                line += " normal " + F(first.normal.y) + " this " + (first.thisCollider != null ? first.thisCollider.name : "null") +
                        " other " + (first.otherCollider != null ? first.otherCollider.name : "null");
            }
            Debug.Log(line);
        }

        void OnCollisionEnter(Collision collision) { Log("OnCollisionEnter", collision); }
        void OnCollisionExit(Collision collision) { Log("OnCollisionExit", collision); }

        void Update()
        {
            if (Time.frameCount % 30 == 0)
                Debug.Log(name + " frame " + Time.frameCount + " height " + F(transform.position.y));
        }
    }
}
