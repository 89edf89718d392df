// The stored star souls offered for one slot of a card, on their own over
// the star-soul window: the free star souls of a type the card does not
// wear yet elsewhere. A tap puts the chosen one on the slot the star-soul
// manager recorded, replacing the star soul there.
using System;
using NuvraEngine;

public class StarSoulStoreAloneWindow : WindowBase
{
    public const string CloseName = "close";

    public GameObject listPrefab;
    public GameObject listHolder;
    // What the slot holds now: the star soul a row's Replace takes off, or
    // that the slot is empty.
    public UITextLabel currentLabel;
    public const string CurrentKey = "star_soul_alone_current";
    public const string EmptyKey = "star_soul_alone_current_none";
    [NonSerialized] public StarSoulListView list;
    [NonSerialized] public Card card;
    [NonSerialized] public StarSoul starSoul;
    [NonSerialized] public int mode;

    public void Init(Card card, StarSoul starSoul, int mode) { Fill(card, starSoul, mode); }

    // The star soul on its own: the list is made again around it.
    public void SetStarSoul(StarSoul soul) { Fill(card, soul, mode); }

    // The list is made afresh and restricted by the card's worn types as
    // they are now, so a change of the card's star souls shows next time.
    public void Fill(Card card, StarSoul starSoul, int mode)
    {
        this.card = card;
        this.starSoul = starSoul;
        this.mode = mode;
        ShowCurrent();
        if (list != null) UIToolkitUtil.DestroyAndDetach(list.gameObject);
        list = null;
        if (listPrefab == null || listHolder == null) return;
        GameObject made = UIToolkitUtil.AddChild(listHolder, listPrefab);
        made.SetActive(true);
        list = made.GetComponent<StarSoulListView>();
        if (list == null) return;
        SortCondition condition = new SortCondition();
        Condition types = new Condition(SortManager.StarSoulExcludedType);
        types.values.AddRange(StarSoulSlotButton.ExcludedTypes(card, starSoul));
        condition.siftConditions = new[] { types };
        list.condition = condition;
        list.Init(this, mode);
    }

    private void ShowCurrent()
    {
        if (currentLabel == null) return;
        TextTableManager texts = TextTableManager.GetInstance();
        currentLabel.text = starSoul == null ? texts.GetText(EmptyKey)
            : texts.GetTextWithOneArg(CurrentKey, QualityManager.GetQualityColorTag2(starSoul.GetQuality()) + starSoul.GetName() + "[-] Lv." + starSoul.level);
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // The popup comes without the window-open sound.
    public override void PlayOpenSound() { }

    public override void ButtonClicked(string buttonName)
    {
        if (buttonName == CloseName)
        {
            CloseWindow();
            StarSoulWindow pages = WindowManager.get_Instance().FindWindow<StarSoulWindow>();
            if (pages != null) pages.ShowAgain();
        }
        MaskWindow.Unlock();
    }
}
