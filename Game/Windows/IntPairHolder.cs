// Two integers a prefab carries, set together; read back through the
// holder's accessors.
using NuvraEngine;

public class IntPairHolder : TwoValueHolder
{
    public IntPairHolder Set(int a, int b)
    {
        first = a;
        second = b;
        return this;
    }
}
