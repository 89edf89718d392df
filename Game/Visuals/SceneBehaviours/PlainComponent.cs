// Five values a scene object carries for the scene's data; nothing reads
// them in code.
using NuvraEngine;

public class PlainComponent : BehaviourBase
{
    public GameObject first;
    public GameObject second;
    public int number;
    public float amount;
    public string text;
}
