// The choice between the two ways of evolving the strengthening's selected
// card. The first reports option 1 and then that a choice was made; the
// second needs the card's rule record, which it hands to the strengthening
// window beneath before it reports option 2; a card without one is told so
// and the choice stays open.
using System;
using System.Collections.Generic;
using NuvraEngine;

public class EvolutionChooseWindow : WindowBase
{
    public const string CloseName = "close";
    public const string FirstName = "option1";
    public const string SecondName = "option2";
    public const string NoRuleKey = "evolution_choose_no_rule";

    [NonSerialized] public Action onChosen;
    [NonSerialized] public Action<int> onChoice;
    // The rule record handed to the strengthening window by the second way.
    [NonSerialized] public CardRuleSample handedRule;

    private static Dictionary<string, int> buttons;

    private static Dictionary<string, int> Buttons()
    {
        if (buttons == null) buttons = new Dictionary<string, int>(3) { { CloseName, 0 }, { FirstName, 1 }, { SecondName, 2 } };
        return buttons;
    }

    public void Init(Action chosen, Action<int> choice)
    {
        onChosen = chosen;
        onChoice = choice;
    }

    public override void OnBegin()
    {
        GuideManager.GetInstance().ShowGuide();
        MaskWindow.Unlock();
    }

    public override void ButtonClicked(string name)
    {
        int entry;
        if (name == null || !Buttons().TryGetValue(name, out entry))
        {
            MaskWindow.Unlock();
            return;
        }
        switch (entry)
        {
            case 0:
                CloseWindow();
                return;
            case 1:
                GuideManager.GetInstance().NextGuideStep();
                if (onChoice != null) onChoice(1);
                if (onChosen != null) onChosen();
                CloseWindow();
                return;
            default:
                ChooseSecond();
                return;
        }
    }

    private void ChooseSecond()
    {
        Card card = IntensifyManager.GetInstance().GetSelectedCard();
        if (card == null)
        {
            MaskWindow.Unlock();
            return;
        }
        CardRuleSample rule = CardRuleTable.get_Instance().FindForCard(card);
        if (rule == null)
        {
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(NoRuleKey));
            return;
        }
        handedRule = rule;
        IntensifyCardWindow below = previousWindow as IntensifyCardWindow;
        if (below != null && !below.isDestroyed) below.shownRule = rule;
        if (onChoice != null) onChoice(2);
        CloseWindow();
    }
}
