// One reward box on the expedition's route: closed, claimable (glowing) or
// opened. A press on a claimable box opens it with one request; its awards
// are revealed and then listed.
using System.Collections;
using NuvraEngine;

public class ExpeditionBoxButton : ButtonBase
{
    public const string SpritePrefix = "expedition_box_";
    public const string OpenedSuffix = "_open";
    public const string RevealChildName = "Picture";
    public const int OpenSound = 600012;
    public const int AwardSound = 129;
    public const float CardRevealSeconds = 2.3f;
    public const float EquipRevealSeconds = 4.0f;
    public const float PlainSeconds = 1.3f;

    public GameObject effectParent;
    public UIAtlasSprite closedSprite;
    public UIAtlasSprite openedSprite;
    public GameObject openEffect;
    public GameObject glow;
    public int index;

    [System.NonSerialized] public int claimReplies;
    [System.NonSerialized] public float lastWait = -1f;

    private static ExpeditionManager Expedition { get { return ExpeditionManager.get_Instance(); } }

    // Picture number and state of the box at the index; a box past the
    // configuration's picture list shows picture 0.
    public void Init(int index, WindowBase owner)
    {
        ownerWindow = owner;
        this.index = index;
        string picture = SpritePrefix + GameUtil.FormatNumber(Expedition.config.BoxIcon(index));
        if (closedSprite != null) closedSprite.spriteName = picture;
        if (openedSprite != null) openedSprite.spriteName = picture + OpenedSuffix;
        int s = Expedition.GetBoxState(index);
        SetOpened(s == 1);
        if (glow != null) glow.SetActive(s == 0);
    }

    public void SetOpened(bool opened)
    {
        if (closedSprite != null) closedSprite.gameObject.SetActive(!opened);
        if (openedSprite != null) openedSprite.gameObject.SetActive(opened);
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (Expedition.GetBoxState(index) == 0)
        {
            if (glow != null) glow.SetActive(false);
            PortRegistry.get_Instance().GetPort<ExpeditionTeamListPort>().Access(OnClaimReply, Expedition.config.boxKeys[index]);
        }
        MaskWindow.Unlock();
    }

    public void OnClaimReply(AwardRecord[] awards)
    {
        claimReplies++;
        Expedition.MarkBoxClaimed(index);
        SoundManager.GetInstance().PlaySound(OpenSound);
        SetOpened(true);
        if (openEffect != null && effectParent != null) UIToolkitUtil.AddChild(effectParent, openEffect);
        ShowAwards(awards);
    }

    // An empty award list releases the lock it took: nothing follows that
    // would release it.
    public void ShowAwards(AwardRecord[] awards)
    {
        MaskWindow.Lock();
        PrizeSample[] prizes = awards == null ? new PrizeSample[0] : AwardManager.GetInstance().ParseAwards(awards);
        if (prizes.Length == 0)
        {
            MaskWindow.Unlock();
            return;
        }
        PrizeSample shown = System.Array.Find(prizes, p => p.type == PrizeSample.TypeCard || p.type == PrizeSample.TypeEquip);
        float wait = PlainSeconds;
        if (shown != null && shown.type == PrizeSample.TypeCard)
        {
            RevealCard(shown.sid);
            wait = CardRevealSeconds;
        }
        else if (shown != null)
        {
            RevealEquip(shown.sid);
            wait = EquipRevealSeconds;
        }
        lastWait = wait;
        ExpeditionBoxButton self = this;
        StartCoroutine(SceneLoader.DelayCall(delegate
        {
            // The reveal gives way to the award window.
            if (self.reveal != null) Destroy(self.reveal);
            self.reveal = null;
            OpenAwardWindow(prizes);
        }, wait));
    }

    // The award revealed while the box waits, if any.
    [System.NonSerialized] public GameObject reveal;

    // The route stays under the awards, so their close comes back to it.
    private static void OpenAwardWindow(PrizeSample[] prizes)
    {
        WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<AllAwardViewWindow>(delegate(AllAwardViewWindow w)
        {
            SoundManager.GetInstance().PlaySound(AwardSound);
            w.SetAwards(prizes, 0);
        });
    }

    private void RevealCard(int sid)
    {
        ExpeditionWindow owner = ownerWindow as ExpeditionWindow;
        CardSample sample = owner == null ? null : CardSampleManager.GetInstance().GetSample(sid);
        if (sample == null) return;
        reveal = Reveal(owner, owner.cardRevealPrefab, QualityManager.GetQualityCardSprite(sample.quality), sample.iconId);
    }

    private void RevealEquip(int sid)
    {
        ExpeditionWindow owner = ownerWindow as ExpeditionWindow;
        EquipSample sample = owner == null ? null : EquipSampleManager.GetInstance().GetSample(sid);
        if (sample == null) return;
        reveal = Reveal(owner, owner.equipRevealPrefab, QualityManager.GetQualityFrameSprite(sample.quality), sample.iconId);
    }

    // The window's template is kept hidden: its copy is shown.
    private static GameObject Reveal(ExpeditionWindow owner, GameObject prefab, string quality, int icon)
    {
        if (prefab == null) return null;
        GameObject shown = UIToolkitUtil.AddChild(owner.gameObject, prefab);
        shown.SetActive(true);
        Transform picture = shown.transform.Find(RevealChildName);
        if (picture == null) return shown;
        ResourcesManager resources = ResourcesManager.get_Instance();
        resources.LoadBundle(RoleView.FramePrefix + quality, picture.GetComponent<UIImageBase>());
        if (picture.childCount > 0) resources.LoadBundle(RoleView.IconPrefix + icon, picture.GetChild(0).GetComponent<UIImageBase>());
        return shown;
    }
}
