// A star soul to look at, from the lists and item controls: the slot
// window's view without a card, and a line naming the card that wears it
// (or saying that no card of the player's does).
using NuvraEngine;

public class StarSoulAttrWindow : StarSoulAWindow
{
    public const int ViewMode = 0;
    public const string WearerTextKey = "star_soul_worn_by";
    public const string NoWearerTextKey = "star_soul_worn_by_none";

    public UITextLabel wearerLabel;

    public static void Open(StarSoul soul)
    {
        WindowManager.get_Instance().OpenPopupWithCallback<StarSoulAttrWindow>(delegate(StarSoulAttrWindow w) { w.Init(soul, ViewMode); });
    }

    public override void Show()
    {
        base.Show();
        if (wearerLabel == null) return;
        bool worn = starSoul != null && starSoul.HasStateFlag(StarSoulManager.WornBit);
        wearerLabel.gameObject.SetActive(worn);
        if (!worn) { wearerLabel.text = ""; return; }
        string wearer = StarSoulManager.GetInstance().FindWearerName(starSoul.uid);
        wearerLabel.text = string.IsNullOrEmpty(wearer) ? GetText(NoWearerTextKey) : GetText(WearerTextKey, wearer);
    }
}
