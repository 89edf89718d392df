// One award row of the arena's award window: its title, the player's
// progress (the tallies' count), the awards' prizes as icons and a claim
// button, enabled while the award can be claimed and has not been; once
// taken, the taken mark stands in the button's place. The final
// standings' rows only show: the champion's is marked. A claim goes to
// the server by the award's kind; its yes marks the row claimed and shows
// it again, its no says so.
using System;
using NuvraEngine;

public class ArenaAwardItem : MonoBehaviour
{
    public const int StandingsKind = 1;
    public const int TallyKind = 2;
    public const int ScoreKind = 3;
    // The standings' row of this place (the champion) carries the mark.
    public const int MarkedPlace = 7;
    // The champion's crown.
    public const string MarkSprite = "sym_crown";
    public const float StandingsTitleX = -206f;
    // The icons and their count plates stand inside the row.
    public const float PrizeY = 2f;
    public const float CardIconScale = 0.55f;
    public const string ClaimedKey = ArenaAwardWindow.ClaimedKey;
    public const string ClaimFailedKey = ArenaAwardWindow.ClaimFailedKey;

    [NonSerialized] public ArenaAwardWindow ownerWindow;
    [NonSerialized] public ArenaAwardInfo record;
    public UITextLabel titleLabel;
    public ButtonBase claimButton;
    public GameObject claimedMark;
    public UITextLabel progressLabel;
    public UIAtlasSprite stateIcon;
    public GameObject prizeRow;
    // How many claims the row sent, for whoever checks.
    [NonSerialized] public int claimsSent;

    public static int KindOf(ArenaAwardInfo a) { return a == null || a.sample == null ? 0 : a.sample.kind; }

    // A tally pays while anything was counted; any other award once the
    // player's value has reached the award's.
    public static bool IsClaimable(ArenaAwardInfo a)
    {
        if (a == null || a.sample == null) return false;
        return a.sample.kind == TallyKind ? a.state > 0 : a.state >= a.sample.key;
    }

    // Where the i-th prize of a row of that kind stands.
    public static float PrizeX(int kind, int i)
    {
        switch (kind)
        {
            case TallyKind: return 135f * i;
            case ScoreKind: return 108f * i + 10f;
            default: return 103f * i;
        }
    }

    public void Init(ArenaAwardWindow window, ArenaAwardInfo award)
    {
        ownerWindow = window;
        record = award;
        if (award == null || award.sample == null) return;
        int kind = award.sample.kind;
        if (titleLabel != null) titleLabel.text = award.sample.text2;
        Show(progressLabel, false);
        if (kind == StandingsKind)
        {
            Show(claimedMark, false);
            Show(claimButton, false);
            bool marked = award.sample.key == MarkedPlace;
            Show(stateIcon, marked);
            if (marked)
            {
                stateIcon.spriteName = MarkSprite;
                stateIcon.color = Color.white;
            }
            if (titleLabel != null)
            {
                Vector3 p = titleLabel.transform.localPosition;
                titleLabel.transform.localPosition = new Vector3(StandingsTitleX, p.y, p.z);
            }
        }
        else if (kind == TallyKind)
        {
            Show(progressLabel, true);
            if (progressLabel != null) progressLabel.text = award.state.ToString();
        }
        else
        {
            // The taken mark stands where the claim button does: a taken
            // award shows the mark alone, never "Taken" over "Claim".
            Show(claimedMark, award.isReceived);
            Show(claimButton, !award.isReceived);
        }
        if (claimButton != null)
        {
            claimButton.SetDisabled(!(IsClaimable(award) && !award.isReceived));
            ArenaAwardItem item = this;
            claimButton.clickCallback = delegate { item.Claim(); };
        }
        BuildPrizes(kind, award.sample.prizes);
    }

    private void BuildPrizes(int kind, PrizeSample[] prizes)
    {
        if (prizeRow == null) return;
        for (int i = prizeRow.transform.childCount - 1; i >= 0; i--) NuvraEngine.Object.Destroy(prizeRow.transform.GetChild(i).gameObject);
        if (prizes == null || ownerWindow == null) return;
        for (int i = 0; i < prizes.Length; i++)
        {
            PrizeSample prize = prizes[i];
            bool card = prize != null && (prize.type == PrizeSample.TypeCard || prize.type == PrizeSample.TypeCard2);
            GameObject prefab = card ? ownerWindow.cardIconPrefab : ownerWindow.goodsIconPrefab;
            if (prefab == null || prize == null) continue;
            GameObject made = UIToolkitUtil.AddChild(prizeRow, prefab);
            made.SetActive(true);
            made.transform.localPosition = new Vector3(PrizeX(kind, i), PrizeY, 0f);
            made.transform.localScale = card ? new Vector3(CardIconScale, CardIconScale, CardIconScale) : Vector3.one;
            GoodsIconButton icon = made.GetComponent<GoodsIconButton>();
            if (icon == null) continue;
            // Each prize's plate names it with its count ("Coins x500").
            icon.namesPrize = true;
            icon.SetPrize(prize);
            icon.SetOwnerWindow(ownerWindow);
        }
    }

    // The claim by the award's kind: a score award by its id, a tally by
    // its key. The standings' rows send nothing and free the screen.
    public void Claim()
    {
        int kind = KindOf(record);
        PortRegistry ports = PortRegistry.get_Instance();
        ArenaAwardItem item = this;
        Action<bool> reply = delegate(bool ok) { if (item != null) item.OnClaimed(ok); else MaskWindow.Unlock(); };
        if (kind == ScoreKind)
        {
            if (ownerWindow != null) ownerWindow.claimingItem = this;
            claimsSent++;
            ports.GetPort<ArenaScoreAwardTakePort>().Access(record.sample.sid, reply);
        }
        else if (kind == TallyKind)
        {
            claimsSent++;
            ports.GetPort<ArenaTallyAwardTakePort>().Access(record.sample.key, reply);
        }
        else MaskWindow.Unlock();
    }

    public void OnClaimed(bool ok)
    {
        MaskWindow.Unlock();
        if (ownerWindow != null && ownerWindow.claimingItem == this) ownerWindow.claimingItem = null;
        TextTableManager texts = TextTableManager.GetInstance();
        if (!ok)
        {
            MessageWindow.Show(texts.GetText(ClaimFailedKey));
            return;
        }
        WindowManager.get_Instance().ShowMessageLine(texts.GetText(ClaimedKey), true);
        if (record == null) return;
        record.isReceived = true;
        if (KindOf(record) == TallyKind) record.state = 0;
        Init(ownerWindow, record);
    }

    private static void Show(Component c, bool on)
    {
        if (c != null && c.GetInstanceID() != 0) c.gameObject.SetActive(on);
    }

    private static void Show(GameObject o, bool on)
    {
        if (o != null) o.SetActive(on);
    }
}
