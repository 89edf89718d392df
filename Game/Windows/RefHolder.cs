// Holds one object reference for a window that keeps an array of them.
using NuvraEngine;

public class RefHolder : MonoBehaviour
{
    public GameObject target;
}
