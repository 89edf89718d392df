// The action button of a star-soul row. Mode 0 opens the star soul on its
// own, where it is strengthened, and shows the row again when that window
// goes; modes 1 and 2 put the row's star soul into the slot the star-soul
// screens chose (an empty one, or one that holds a star soul already), say
// what changed and redraw the star-soul window.
using System;
using NuvraEngine;

public class StarSoulActionButton : ButtonBase
{
    public const int AloneMode = 0;
    public const int WearMode = 1;
    public const int ReplaceMode = 2;
    public const int WornSound = 600021;
    public static readonly string[] CaptionKeys = { "star_soul_action_alone", "star_soul_action_wear", "star_soul_action_replace" };
    public const string ReplacedTextKey = "star_soul_action_replaced";
    public const string WornTextKey = "star_soul_action_worn";

    [NonSerialized] public StarSoul starSoul;
    // The effect of the star soul that held the slot before the request;
    // null when the slot was empty.
    [NonSerialized] public string replacedEffectText;
    [NonSerialized] public int mode;

    public void Init(StarSoul soul, int mode)
    {
        starSoul = soul;
        this.mode = mode;
        Refresh();
    }

    public void Refresh()
    {
        if (mode < AloneMode || mode > ReplaceMode) return;
        bool typeless = starSoul == null || TypeOf(starSoul) == 0;
        bool hidden = typeless || (mode == AloneMode && starSoul.IsMaxLevel());
        if (HasObject) gameObject.SetActive(!hidden);
        if (hidden) return;
        if (textLabel == null && HasObject) textLabel = GetComponentInChildren<UITextLabel>();
        if (textLabel == null) return;
        textLabel.text = TextTableManager.GetInstance().GetText(CaptionKeys[mode]);
        if (mode == ReplaceMode) textLabel.gameObject.SetActive(true);
    }

    // A star soul the tables lack is of no kind: it can be neither worn nor
    // strengthened.
    public static int TypeOf(StarSoul soul)
    {
        if (soul == null || StarSoulSampleManager.GetInstance().IsRowMissing(soul.sid)) return 0;
        return soul.GetStarSoulType();
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        if (mode == AloneMode)
        {
            OpenAlone();
            return;
        }
        if (mode != WearMode && mode != ReplaceMode) return;
        StarSoulManager souls = StarSoulManager.GetInstance();
        replacedEffectText = souls.GetTargetSlotEffectText();
        Card card = souls.GetSelectedCard();
        int slot = souls.GetSelectedSlot();
        // Slots are numbered from 1: below that no slot was chosen.
        if (card == null || slot < 1 || starSoul == null)
        {
            MaskWindow.Unlock();
            return;
        }
        PortRegistry.get_Instance().GetPort<StarSoulPort>().Equip(card.uid, starSoul.uid, slot, OnWorn);
    }

    // The star soul on its own, where it is strengthened; when that window
    // goes the row shows the star soul as it is then.
    private void OpenAlone()
    {
        StarSoul soul = starSoul;
        Transform parent = HasObject ? transform.parent : null;
        WindowManager.get_Instance().OpenPopupWithCallback<StarSoulStoreStrengWindow>(delegate(StarSoulStoreStrengWindow w)
        {
            w.Init(soul);
            w.onDestroyCallbacks.Add(delegate
            {
                StarSoulItemButton row = parent == null ? null : parent.GetComponent<StarSoulItemButton>();
                if (row != null) row.Refresh();
            });
        });
    }

    // The reply: the store the row stands in goes, and over the star-soul
    // window the lines say what left the slot and what is in it now.
    public void OnWorn()
    {
        WindowManager windows = WindowManager.get_Instance();
        StarSoulStoreAloneWindow store = ownerWindow as StarSoulStoreAloneWindow;
        if (store != null)
        {
            store.CloseWindow();
            StarSoulWindow pages = windows.starSoulWindow;
            if (pages != null && !pages.IsDestroyed())
            {
                string replaced = replacedEffectText;
                string worn = StarSoulManager.GetInstance().GetEffectText(starSoul);
                windows.OpenPopupWithCallback<MessageLineWindow>(delegate(MessageLineWindow w)
                {
                    TextTableManager texts = TextTableManager.GetInstance();
                    if (replaced != null) w.AddMessage(texts.GetTextWithOneArg(ReplacedTextKey, replaced));
                    w.AddMessage(texts.GetTextWithOneArg(WornTextKey, worn));
                });
                pages.RefreshTab();
            }
        }
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(WornSound);
        MaskWindow.Unlock();
    }
}
