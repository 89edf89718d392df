// After a won fight the player's cards on the board show what they gained:
// each standing card with an experience entry in the awards gets its gain
// floating over it, and a card whose level rose says so; the team's lead
// shows its own gain last.
using System.Collections.Generic;
using NuvraEngine;

public partial class BattleSceneController
{
    public const string ExpGainTextKey = "battle_exp_gain";
    public const string LevelUpTextKey = "battle_level_up";
    public const string ExpGainLine = "battle: experience shown for ";

    // The card entries of the awards the chain holds, from every part.
    public static List<CardExpAward> AwardCardEntries()
    {
        List<CardExpAward> entries = new List<CardExpAward>();
        BattleSceneController board = get_Instance();
        AwardPopupChain chain = board == null || board.GetInstanceID() == 0 ? null : board.GetComponent<AwardPopupChain>();
        if (chain == null || chain.parts == null) return entries;
        foreach (AwardRecord part in chain.parts)
            if (part != null && part.cardExps != null)
                foreach (CardExpAward e in part.cardExps)
                    if (e != null && !string.IsNullOrEmpty(e.cardUid)) entries.Add(e);
        return entries;
    }

    // The entry of a figure: the one whose card uid is the figure's.
    public static CardExpAward FindAwardEntry(BattleUnit figure, List<CardExpAward> entries)
    {
        string key = FigureKey(figure);
        if (key == null || entries == null) return null;
        return entries.Find(e => e.cardUid == key);
    }

    private static string FigureKey(BattleUnit figure)
    {
        if (figure == null) return null;
        if (figure.card != null && !string.IsNullOrEmpty(figure.card.uid)) return figure.card.uid;
        return string.IsNullOrEmpty(figure.uid) ? null : figure.uid;
    }

    public static bool LevelRose(CardExpAward entry)
    {
        return entry != null && entry.progress != null && entry.progress.newLevel > entry.progress.oldLevel;
    }

    // Every standing card of the player's side but the lead, which shows
    // its own afterwards; returns how many showed a gain.
    public int ShowTeamExpGains(List<CardExpAward> entries)
    {
        int shown = 0;
        if (ownTeam == null || ownTeam.members == null) return 0;
        foreach (BattleUnit u in ownTeam.members)
        {
            if (u == null || u == ownTeam.leaderUnit || u.dead || u.currentHp <= 0) continue;
            CardExpAward entry = FindAwardEntry(u, entries);
            if (entry != null && ShowFigureExpGain(u, entry)) shown++;
        }
        return shown;
    }

    // The gain over the figure, and the level-up below it when the level
    // rose; false when the figure has no card on the board to show it over.
    public bool ShowFigureExpGain(BattleUnit figure, CardExpAward entry)
    {
        BattleCardActor actor = BattleCardActor.Of(figure);
        if (actor == null || actor.GetInstanceID() == 0 || entry == null) return false;
        TextTableManager texts = TextTableManager.GetInstance();
        EffectManager effects = EffectManager.GetInstance();
        effects.ShowRisingLabelAt(actor, texts.GetTextWithOneArg(ExpGainTextKey, System.Math.Max(0, entry.expGain)), null);
        bool rose = LevelRose(entry);
        // A level gained pops up over the figure.
        if (rose) effects.ShowPopAt(actor, texts.GetTextWithOneArg(LevelUpTextKey, entry.progress.newLevel), EffectManager.PopLifetime);
        Log.Debug(ExpGainLine + entry.cardUid + " +" + System.Math.Max(0, entry.expGain) + (rose ? " level " + entry.progress.newLevel : ""));
        return true;
    }
}
