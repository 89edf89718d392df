// Holds one object reference, the second kind of holder windows keep.
using NuvraEngine;

public class RefHolderB : MonoBehaviour
{
    public GameObject target;
}
