// Two integers a prefab carries, set together.
using NuvraEngine;

public class IntPairHolder : MonoBehaviour
{
    public int first;
    public int second;

    public IntPairHolder Set(int a, int b)
    {
        first = a;
        second = b;
        return this;
    }
}
