// The cross-server fight window: the player's season figures as the
// server last told them (rank, score, wins and losses), and the matched
// opponent when there is one; its cross closes it.
using NuvraEngine;

public class InterServiceFightWindow : FillableWindow
{
    public const string RankTextId = "isf_rank_label";
    public const string ScoreTextId = "isf_score_label";
    public const string WinsTextId = "isf_wins_label";
    public const string LossesTextId = "isf_losses_label";
    public const string OpponentTextId = "isf_opponent_label";
    public const string NoOpponentTextId = "isf_no_opponent_label";

    // Whether the battle the window sent the player to was won.
    public bool lastBattleWon;
    public UITextLabel figuresLabel;

    public override void OnBegin()
    {
        MaskWindow.Unlock();
        ShowFigures();
    }

    public void ShowFigures()
    {
        if (figuresLabel == null) return;
        InterServiceFightManager isf = InterServiceFightManager.GetInstance();
        TextTableManager t = TextTableManager.GetInstance();
        // Own values as the state snapshot stores them: wins, losses and
        // score at 3, 4 and 5; the opponent's name is its third text.
        string shown = t.GetText(RankTextId) + " " + isf.headValue + "   " + t.GetText(ScoreTextId) + " " + isf.ownValues[5] + "\n"
            + t.GetText(WinsTextId) + " " + isf.ownValues[3] + "   " + t.GetText(LossesTextId) + " " + isf.ownValues[4] + "\n";
        string opponent = isf.opponentTexts[2];
        shown += opponent == null ? t.GetText(NoOpponentTextId) : t.GetText(OpponentTextId) + " " + opponent;
        figuresLabel.text = shown;
    }

    public override void ButtonClicked(GameObject button) { CloseWindow(); }
}
