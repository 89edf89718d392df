// Two integers kept on an object for whoever reads them later, each with
// its getter and setter. The formation lists keep theirs in the pair holder
// their items carry.
using NuvraEngine;

public class TwoValueHolder : MonoBehaviour
{
    public int first;
    public int second;

    public int GetFirst() { return first; }
    public void SetFirst(int value) { first = value; }
    public int GetSecond() { return second; }
    public void SetSecond(int value) { second = value; }
}
