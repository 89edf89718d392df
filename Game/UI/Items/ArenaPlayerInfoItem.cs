// One opponent of the auditions' row: his name, his player and VIP levels,
// his score, and which of the row's two marks stands: the open one while he
// can be challenged, the beaten one once he was beaten.
using NuvraEngine;

public class ArenaPlayerInfoItem : MonoBehaviour
{
    public const string LevelPrefix = "Lv.";
    public const string VipPrefix = "VIP ";

    public UITextLabel nameLabel;
    public UITextLabel levelLabel;
    public UITextLabel secondLabel;
    public UITextLabel scoreLabel;
    public GameObject stateObjectA;
    public GameObject stateObjectB;

    public void Show(ArenaFighterInfo record)
    {
        if (record == null) return;
        SetText(nameLabel, ArenaAuditionsWindow.OpponentName(record));
        SetText(scoreLabel, record.value6.ToString());
        SetText(levelLabel, LevelPrefix + record.level);
        SetText(secondLabel, VipPrefix + record.vipLevel);
        if (stateObjectA != null) stateObjectA.SetActive(!record.flag);
        if (stateObjectB != null) stateObjectB.SetActive(record.flag);
    }

    private static void SetText(UITextLabel label, string text) { if (label != null) label.text = text; }
}
