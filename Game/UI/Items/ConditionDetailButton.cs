// The tap on a sharing line that tells of a card, a piece of equipment or
// a list of cards: the card book on that card or list, or the piece's
// details to look at; their close shows the sharing window again.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class ConditionDetailButton : ButtonBase
{
    public const string CardCode = "card", EquipCode = "equip", CardListCode = "cards";
    private static Dictionary<string, int> kinds;

    [NonSerialized] public ShareCondition condition;

    public static int KindOf(string code)
    {
        if (kinds == null)
            kinds = new Dictionary<string, int> { { CardCode, ConditionLineButton.CardKind }, { EquipCode, ConditionLineButton.EquipKind },
                                                  { CardListCode, ConditionLineButton.CardListKind } };
        int k;
        return code != null && kinds.TryGetValue(code, out k) ? k : -1;
    }

    public override void DoClickCallback()
    {
        base.DoClickCallback();
        ShareCondition c = condition;
        if (c == null) { MaskWindow.Unlock(); return; }
        switch (KindOf(c.code))
        {
            case ConditionLineButton.CardKind:
                ShowCards(new List<int> { GameUtil.ParseInt(c.value) });
                return;
            case ConditionLineButton.CardListKind:
                ShowCards(ConditionLineButton.CardSids(c.value));
                return;
            case ConditionLineButton.EquipKind:
                int sid = GameUtil.ParseInt(c.value);
                if (sid <= 0 || EquipSampleManager.GetInstance().IsRowMissing(sid)) break;
                Equip equip = EquipManager.CreateEquipBySid(sid);
                WindowManager.get_Instance().OpenWindowHidePreviousWithCallback<EquipAttrWindow>(delegate(EquipAttrWindow w)
                {
                    w.Init(equip, EquipAttrWindow.ViewOnlyMode, null);
                });
                return;
        }
        MaskWindow.Unlock();
    }

    // The card book on cards made from their sids (those the tables hold).
    private static void ShowCards(List<int> sids)
    {
        List<Card> cards = new List<Card>();
        CardSampleManager table = CardSampleManager.GetInstance();
        foreach (int sid in sids)
            if (sid > 0 && !table.IsRowMissing(sid)) cards.Add(CardManager.GetInstance().CreateCardBySid(sid));
        if (cards.Count == 0) { MaskWindow.Unlock(); return; }
        CardBookWindow.OpenAt(cards, 0, CardBookWindow.ItemIconMode, delegate { });
    }
}
