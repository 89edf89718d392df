// On the falling crate of the 2D level: logs its 2D collision messages (the
// other collider, the contact count and the normal's direction) and, ten
// frames after it landed, moves its own transform off the floor's end, so
// that the contact ends and the crate falls free.
using System.Globalization;
using NuvraEngine;

namespace NuvraPhysicsTests
{
    public class CrateProbe : MonoBehaviour
    {
        private int frame;
        private int landedAt = -1;
        private bool moved;

        void OnCollisionEnter2D(Collision2D collision)
        {
            string normal = collision.contacts.Length > 0
                ? collision.contacts[0].normal.y.ToString("0.#", CultureInfo.InvariantCulture)
                : "none";
            Debug.Log("CrateProbe OnCollisionEnter2D " + collision.collider.gameObject.name + " contacts " +
                      collision.contacts.Length + " normal y " + normal + " self " +
                      (collision.contacts.Length > 0 && collision.contacts[0].otherCollider == GetComponent<BoxCollider2D>()));
            landedAt = frame;
        }

        void OnCollisionExit2D(Collision2D collision)
        {
            Debug.Log("CrateProbe OnCollisionExit2D " + collision.collider.gameObject.name);
        }

        void Update()
        {
            ++frame;
            if (landedAt >= 0 && !moved && frame >= landedAt + 10)
            {
                moved = true;
                transform.position = new Vector3(6.0f, 3.0f, 0.0f);
                Debug.Log("CrateProbe moved away at frame " + frame);
            }
        }
    }
}
