// One beast evolution chain: the card sample id of each stage and the
// exchange offer that evolves a card into that stage. A row is the stages
// joined by "|", each "sid,exchange id".
using System;

public class BeastEvolve
{
    public readonly int[] stageSids;
    public readonly int[] exchangeIds;

    public BeastEvolve(string row)
    {
        string[] pieces = row.Split(ConfigManagerBase.FieldSeparator);
        stageSids = new int[pieces.Length];
        exchangeIds = new int[pieces.Length];
        for (int i = 0; i < pieces.Length; i++)
        {
            string[] v = pieces[i].Split(',');
            stageSids[i] = GameUtil.ParseInt(v[0]);
            exchangeIds[i] = v.Length > 1 ? GameUtil.ParseInt(v[1]) : 0;
        }
    }

    public int IndexOfStage(int sid) { return Array.IndexOf(stageSids, sid); }

    public bool ContainsStage(int sid) { return IndexOfStage(sid) >= 0; }

    // The player's own card of the stage, else a display card of its sid.
    public Card GetStageCard(int index)
    {
        Card own = StorageManager.GetInstance().GetOwnCardBySid(stageSids[index]);
        return own ?? CardManager.GetInstance().CreateCardBySid(stageSids[index]);
    }

    public Card GetFirstStageCard() { return GetStageCard(0); }

    // The card of the first stage the player owns, else stage 0's display
    // card.
    public Card GetOwnedOrFirstStageCard()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (int sid in stageSids)
        {
            Card own = storage.GetOwnCardBySid(sid);
            if (own != null) return own;
        }
        return GetFirstStageCard();
    }

    public Card GetNextStageCard() { return StepFromOwned(1); }

    // Callers ask only when the owned card is past the first stage.
    public Card GetPrevStageCard() { return StepFromOwned(-1); }

    private Card StepFromOwned(int step)
    {
        Card c = GetOwnedOrFirstStageCard();
        if (string.IsNullOrEmpty(c.uid)) return c;
        return GetStageCard(Math.Min(IndexOfStage(c.sid) + step, stageSids.Length - 1));
    }

    public bool IsAtLastStage()
    {
        return IndexOfStage(GetOwnedOrFirstStageCard().sid) >= stageSids.Length - 1;
    }

    public bool IsFirstStageOwned()
    {
        return stageSids.Length > 0 && StorageManager.GetInstance().GetOwnCardBySid(stageSids[0]) != null;
    }

    public bool IsAnyStageOwned()
    {
        StorageManager storage = StorageManager.GetInstance();
        foreach (int sid in stageSids)
            if (storage.GetOwnCardBySid(sid) != null) return true;
        return false;
    }

    // Condition kinds of an evolution offer, the player's level and a done
    // exchange named as in the other offers, and the texts of the checks.
    public const string PlayerLevelKind = ModelTexts.ExchangeLevelKey;
    public const string StageLevelKind = "stage_level";
    public const string ExchangeDoneKind = ModelTexts.ExchangeTakenKey;
    public const string ConditionTextKey = "beast_condition";
    public const string AllMetTextKey = "beast_conditions_met";

    // The exchange offer that evolves a card into the stage of sid; none for
    // a sid outside the chain.
    public ExchangeSample GetExchange(int sid)
    {
        int i = IndexOfStage(sid);
        if (i < 0) return null;
        return ExchangeSampleManager.GetInstance().GetSample(exchangeIds[i]);
    }

    // The conditions of the chain's next stage; none past the last stage.
    private static ExchangeCondition[] NextConditions(BeastEvolve chain)
    {
        ExchangeSample s = chain.GetExchange(chain.GetNextStageCard().sid);
        return s == null ? new ExchangeCondition[0] : s.conditions;
    }

    private static string Formatted(ExchangeCondition c)
    {
        return TextTableManager.GetInstance().GetTextWithOneArg(ConditionTextKey, c.text);
    }

    // The empty text when the condition holds, else its failure text.
    public string CheckCondition(ExchangeCondition c, BeastEvolve chain)
    {
        bool held;
        switch (c.key)
        {
            case PlayerLevelKind:
                held = PlayerManager.GetInstance().player.level >= c.value;
                break;
            case StageLevelKind:
                held = chain.GetOwnedOrFirstStageCard().level >= c.value;
                break;
            case ExchangeDoneKind:
                held = ExchangeManager.GetInstance().HasTaken(c.value);
                break;
            default:
                held = true;
                break;
        }
        return held ? "" : Formatted(c);
    }

    public bool AreConditionsMet(BeastEvolve chain)
    {
        foreach (ExchangeCondition c in NextConditions(chain))
            if (CheckCondition(c, chain).Length > 0) return false;
        return true;
    }

    // The chain's own condition beyond its offer's; no chain carries one
    // yet, so it always holds.
    public bool IsExtraConditionMet(BeastEvolve chain) { return true; }

    public bool AreConditionsMetWithExtra(BeastEvolve chain)
    {
        return AreConditionsMet(chain) && IsExtraConditionMet(chain);
    }

    // A chain at its last stage has nothing to evolve into.
    public bool CanEvolve(BeastEvolve chain)
    {
        return !chain.IsAtLastStage() && AreConditionsMet(chain) && HasCosts(chain.GetExchange(chain.GetNextStageCard().sid));
    }

    public bool IsFirstConditionMet(BeastEvolve chain)
    {
        ExchangeCondition[] list = NextConditions(chain);
        return list.Length == 0 || CheckCondition(list[0], chain).Length == 0;
    }

    public string GetFirstFailureText(BeastEvolve chain)
    {
        foreach (ExchangeCondition c in NextConditions(chain))
        {
            string t = CheckCondition(c, chain);
            if (t.Length > 0) return t;
        }
        return TextTableManager.GetInstance().GetText(AllMetTextKey);
    }

    // One text a condition: its failure text, or the formatted condition
    // when it holds.
    public string[] GetConditionTexts(BeastEvolve chain)
    {
        return Array.ConvertAll(NextConditions(chain), c =>
        {
            string t = CheckCondition(c, chain);
            return t.Length > 0 ? t : Formatted(c);
        });
    }

    // One entry a condition, filled only for those that hold.
    public string[] GetMetConditionTexts(BeastEvolve chain)
    {
        return Array.ConvertAll(NextConditions(chain), c => CheckCondition(c, chain).Length == 0 ? Formatted(c) : null);
    }

    // The player holds every cost of the offer; costs of other types than
    // the two currencies, props, equipment and cards are not counted.
    public static bool HasCosts(ExchangeSample exchange)
    {
        if (exchange == null) return false;
        Player player = PlayerManager.GetInstance().player;
        StorageManager storage = StorageManager.GetInstance();
        foreach (ExchangeCost cost in exchange.costs)
        {
            long held;
            switch (cost.type)
            {
                case 1: held = player.currency1; break;
                case 2: held = player.currency2; break;
                case 3:
                    if (storage.GetPropCount(cost.sid) <= 0) return false;
                    held = storage.GetPropCount(cost.sid);
                    break;
                case 4: held = storage.equips.items.FindAll(e => e.sid == cost.sid).Count; break;
                case 5: held = storage.cards.items.FindAll(c => c.sid == cost.sid).Count; break;
                default: continue;
            }
            if (held < cost.num) return false;
        }
        return true;
    }
}
