using NuvraEngine;

// The four objects an effect prefab points its parts at.
public class EffectSlots : MonoBehaviour
{
    public GameObject slotA;
    public GameObject slotB;
    public GameObject slotC;
    public GameObject slotD;
}
