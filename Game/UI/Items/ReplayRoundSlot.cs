// One fight of an arena replay: its title and the mark of the side that
// won it.
using NuvraEngine;

public class ReplayRoundSlot : MonoBehaviour
{
    public UITextLabel titleLabel;
    public GameObject rightWonMark;
    public GameObject leftWonMark;
}
