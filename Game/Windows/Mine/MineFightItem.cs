// One fight of a mine fight report: the raider and the defender with
// their levels and heads, the result's mark, who won in words, and the
// replay.
using System;
using NuvraEngine;

public class MineFightItem : MonoBehaviour
{
    public const string LevelPrefix = "Lv.";
    public const string ReplayName = "replay";
    public const string ReplayWaitTextId = "mine_replay_wait";
    public const string WinnerTextId = "mine_fight_winner";

    [NonSerialized] public MineFightRecord record;
    public UITextLabel firstNameLabel;
    public UITextLabel secondNameLabel;
    public UITextLabel firstLevelLabel;
    public UITextLabel secondLevelLabel;
    public UITextureImage firstHeadPicture;
    public UITextureImage secondHeadPicture;
    public UIAtlasSprite resultIcon;
    // Who won the fight: the mark alone does not say for whom it stands.
    public UITextLabel resultLabel;
    [NonSerialized] public MineFightLogWindow window;

    public void SetRecord(MineFightRecord record, MineFightLogWindow window)
    {
        this.window = window;
        this.record = record;
        if (record == null) return;
        MineTexts.Set(firstNameLabel, record.firstName);
        MineTexts.Set(secondNameLabel, record.secondName);
        MineTexts.Set(firstLevelLabel, LevelPrefix + record.firstLevel);
        MineTexts.Set(secondLevelLabel, LevelPrefix + record.secondLevel);
        if (resultIcon != null) resultIcon.spriteName = MineLogItem.IsWon(record.resultCode) ? MineLogItem.WonSprite : MineLogItem.LostSprite;
        PlayerManager players = PlayerManager.GetInstance();
        MineTexts.Set(resultLabel, WinnerText(record, players.player == null ? null : players.player.name));
        Load(firstHeadPicture, record.firstHeadIndex);
        Load(secondHeadPicture, record.secondHeadIndex);
    }

    // The fight's winner in words. The result is the player's, who is one
    // of the two sides: a won fight was won by his side, a lost one by the
    // other. Where his name does not tell his side (neither or both sides
    // bear it) the words are his result alone, as the log line says it.
    public static string WinnerText(MineFightRecord record, string playerName)
    {
        if (record == null) return "";
        bool won = MineLogItem.IsWon(record.resultCode);
        bool first = record.firstName == playerName, second = record.secondName == playerName;
        TextTableManager texts = TextTableManager.GetInstance();
        if (first == second) return texts.GetText(won ? MineLogItem.WonTextId : MineLogItem.LostTextId);
        string winner = first == won ? record.firstName : record.secondName;
        return texts.GetTextWithOneArg(WinnerTextId, winner);
    }

    // The fight played again. The window the report was asked from is
    // destroyed and the report closes; the battle's way back brings that
    // window back from the kept list or award. A replay the port would
    // drop (one is sent every three seconds) changes nothing and is told,
    // so the screen is never left without a window to go on from.
    public void OnReplay()
    {
        if (record == null) return;
        MineSearchPort port = PortRegistry.get_Instance().GetPort<MineSearchPort>();
        if (!port.ReplayAllowed())
        {
            MaskWindow.Unlock();
            WindowManager.get_Instance().ShowMessageLine(TextTableManager.GetInstance().GetText(ReplayWaitTextId));
            return;
        }
        MineManager mines = MineManager.get_Instance();
        WindowBase from = window == null ? null : window.previousWindow;
        MineAwardWindow award = from as MineAwardWindow;
        if (award != null && award.mine != null)
        {
            MineWindow hub = award.previousWindow as MineWindow;
            if (hub != null) hub.RemovePage(award.mine);
            mines.RemoveMine(award.mine);
        }
        // The way back after the battle: the list or the award the report
        // was asked from.
        if (from is MineLogWindow) mines.pendingLogRecord = mines.lastLogs;
        else if (award != null) mines.pendingViewRecord = mines.lastAward;
        MaskWindow.Lock();
        if (from != null && !from.isDestroyed) from.DestroyWindow();
        if (window != null) window.CloseWindow();
        port.Access(record.replayId);
    }

    private static void Load(UITextureImage picture, int headIndex)
    {
        if (picture == null) return;
        string name = PlayerManager.GetInstance().GetIndexedText(headIndex);
        if (!string.IsNullOrEmpty(name)) ResourcesManager.get_Instance().LoadBundle(name, picture);
    }
}
