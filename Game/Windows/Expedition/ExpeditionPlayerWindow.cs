// The current stage's opponent: name, stage, head, level and power, the
// card he shows and his badge, and his five places, each card with the HP
// it kept in earlier fights (a fallen card tinted). A card's tap inspects it;
// the prepare button leads on to the supply window.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ExpeditionPlayerWindow : WindowBase
{
    public const string CloseName = "close";
    public const string PrepareName = "prepare";
    public const string RulesName = "rules";
    public const string BadgePrefix = "badge_";
    public const string EmptyPicturePrefix = "frame/";
    // The tutorial step before which an opponent's card cannot be inspected.
    public const int InspectGuideStep = 50001000;
    public const int Places = 5;
    public const float SlotScale = 0.6f;

    public UITextLabel nameLabel;
    public UITextLabel stageLabel;
    public UITextureImage headSprite;
    public UITextLabel levelLabel;
    public UITextLabel powerLabel;
    public UITextureImage cardSprite;
    public UITextLabel cardNameLabel;
    public GameObject slotGrid;
    public GameObject slotPrefab;
    public GameObject emptySlotPrefab;
    public GameObject hpBarPrefab;
    public UITextLabel badgeLabel;
    public UIAtlasSprite badgeSprite;

    [NonSerialized] public ExpeditionOpponent opponent;
    [NonSerialized] public readonly List<RoleView> portraits = new List<RoleView>();

    private static Action<RoleView> pressCallback;

    public static ExpeditionOpponentCard FindCard(int slot, List<ExpeditionOpponentCard> cards)
    {
        if (cards == null) return null;
        foreach (ExpeditionOpponentCard c in cards) if (c != null && c.position == slot + 1) return c;
        return null;
    }

    public void Init(ExpeditionOpponent opponent)
    {
        this.opponent = opponent ?? new ExpeditionOpponent();
        ExpeditionOpponent o = this.opponent;
        Set(nameLabel, o.name);
        Set(stageLabel, ExpeditionManager.get_Instance().GetStageText());
        if (headSprite != null)
        {
            string head = PlayerManager.GetInstance().GetIndexedText(o.headIndex);
            if (!string.IsNullOrEmpty(head)) ResourcesManager.get_Instance().LoadBundle(head, headSprite);
        }
        Set(levelLabel, o.level.ToString());
        Set(powerLabel, o.power.ToString());
        if (o.cardSid != 0)
        {
            CardSample sample = CardSampleManager.GetInstance().GetSample(o.cardSid);
            if (sample != null)
            {
                if (cardSprite != null) ResourcesManager.get_Instance().LoadBundle(RoleView.IconPrefix + sample.iconId, cardSprite);
                Set(cardNameLabel, sample.name);
            }
        }
        bool badge = o.badge > 0;
        if (badgeLabel != null)
        {
            if (badge) badgeLabel.text = o.badge.ToString();
            badgeLabel.gameObject.SetActive(false);
        }
        if (badgeSprite != null)
        {
            badgeSprite.gameObject.SetActive(badge);
            if (badge) badgeSprite.spriteName = BadgePrefix + o.badge;
        }
        ShowSlots(o);
    }

    private void ShowSlots(ExpeditionOpponent o)
    {
        portraits.Clear();
        if (slotGrid == null) return;
        if (pressCallback == null) pressCallback = OnCardPressed;
        for (int i = 0; i < Places; i++)
        {
            ExpeditionOpponentCard c = FindCard(i, o.cards);
            Card card = c == null ? null : CardManager.GetInstance().CreateCardBySidWithValues(c.sid, c.extraValue1, c.extraValue2);
            if (card != null && slotPrefab != null)
            {
                GameObject slot = UIToolkitUtil.AddChild(slotGrid, slotPrefab);
                slot.SetActive(true);
                slot.transform.localScale = new Vector3(SlotScale, SlotScale, 1f);
                slot.name = GameUtil.FormatNumber(i);
                card.level = c.level;
                card.uid = c.uid;
                card.currentHp = c.hp;
                card.maxHp = c.maxHp;
                RoleView view = slot.GetComponent<RoleView>();
                if (view != null)
                {
                    view.Init(card, this, pressCallback);
                    ExpeditionSlots.Dress(view);
                    view.SetTint(c.hp == 0);
                    portraits.Add(view);
                }
                ExpeditionSlots.AddBar(slot, hpBarPrefab, card, c.maxHp <= 0 ? 0f : c.hp * 1.0f / c.maxHp, false);
            }
            else
                ExpeditionSlots.AddEmpty(slotGrid, emptySlotPrefab, i, new Vector3(SlotScale, SlotScale, 1f), false);
        }
        ExpeditionSlots.Reposition(slotGrid);
    }

    private static void Set(UITextLabel label, string text)
    {
        if (label != null) label.text = text ?? "";
    }

    public override void OnBegin() { MaskWindow.Unlock(); }

    // A tap on an opponent's card shows it in the card book, coming back
    // here; during the early tutorial it does nothing.
    public static void OnCardPressed(RoleView view)
    {
        if (GuideManager.GetInstance().IsBeforeStep(InspectGuideStep) || view == null || view.card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        ExpeditionPlayerWindow owner = view.ownerWindow as ExpeditionPlayerWindow;
        if (owner == null || owner.opponent == null) return;
        owner.PlayCloseAnimation();
        PortRegistry.get_Instance().GetPort<CardViewPort>().AccessFromWindow(owner.opponent.playerId, view.card.uid, null, owner);
    }

    public override void ButtonClicked(string buttonName)
    {
        switch (buttonName)
        {
            case CloseName:
                CloseWindow();
                return;
            case RulesName:
                OpenFurther();
                return;
            case PrepareName:
                OnceOnClosed(delegate
                {
                    WindowManager.get_Instance().OpenWindowWithCallback<ExpeditionSupplyWindow>(delegate(ExpeditionSupplyWindow w)
                    {
                        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate { if (!w.isDestroyed) w.Refresh(); });
                    });
                });
                CloseWindow();
                return;
            default:
                MaskWindow.Unlock();
                return;
        }
    }

    // The rules over the expedition, with the state asked anew first; this
    // window comes back when they are gone.
    private void OpenFurther()
    {
        ExpeditionPlayerWindow self = this;
        PortRegistry.get_Instance().GetPort<ExpeditionInfoPort>().Access(delegate
        {
            if (self.isDestroyed) return;
            self.OnceOnClosed(delegate
            {
                WindowManager.get_Instance().OpenWindowWithCallback<ExpeditionRuleWindow>(delegate(ExpeditionRuleWindow w)
                {
                    w.ShowRules();
                    w.onClosedCallbacks.Add(delegate { if (!self.isDestroyed) self.ShowWindow(); });
                });
            });
            self.PlayCloseAnimation();
        });
    }

    public void OnceOnClosed(Action then)
    {
        Action once = null;
        once = delegate
        {
            onClosedCallbacks.Remove(once);
            then();
        };
        onClosedCallbacks.Add(once);
    }
}
