// One slot of a card's talent view: the opened or locked mark, the header,
// the talent's text and the frame behind them.
using NuvraEngine;

public class TalentSkillSlot : MonoBehaviour
{
    public UIAtlasSprite stateSprite;
    public UITextLabel headerLabel;
    public UITextLabel textLabel;
    public GameObject frame;
}
