// A script whose fields animation curves drive: a float, a bool, a vector
// and a Transform reference, and a field that is not stored.
using NuvraEngine;

namespace NuvraTests
{
    public class AnimatedFieldTarget : MonoBehaviour
    {
        public float speed;
        public bool lit;
        public Vector3 offset;
        public Transform follow;
        public GameObject holder;
        [System.NonSerialized] public float unstored;
    }
}
