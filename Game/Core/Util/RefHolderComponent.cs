// A component that only holds one object reference for whoever placed it.
using NuvraEngine;

public class RefHolderComponent : MonoBehaviour
{
    public NuvraEngine.Object reference;
}
