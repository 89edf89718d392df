// What a card's attribute training did: a row for each trained attribute,
// its bar playing the EXP gained, its training level and its bonus before
// and after. The panel holds two sets of rows, one for the attribute-level
// screen and one with a separate gain label for the training's success
// window. Once the bars of a set's first three rows have played, the awards
// the strengthening kept for display are shown, a moment later when the
// last row filled gained a level, and forgotten.
using System;
using System.Collections;
using NuvraEngine;

public class AttrTrainPanel : MonoBehaviour
{
    public const int ResultSound = 600044;
    public const float GainedDelay = 1.5f;
    // Rows from this index on are not waited for: a level gained there
    // shows its value label instead.
    public const int WaitedRows = 3;
    // By attribute, in the order HP, attack, defence, magic, agility: the
    // name's key and the card manager's attribute index.
    public static readonly string[] NameKeys = { "card_attr_hp", "card_attr_attack", "card_attr_defense", "card_attr_magic", "card_attr_agile" };
    public static readonly int[] AttrIndexes = { 1, 0, 2, 3, 4 };

    public AttrTrainGainRow[] gainRows = new AttrTrainGainRow[0];
    public AttrTrainRow[] rows = new AttrTrainRow[0];
    // Shows the awards the strengthening kept, once the bars have played.
    public RefundAwardItem refundItem;
    [NonSerialized] public bool rowsPending;
    [NonSerialized] public bool gainRowsPending;
    [NonSerialized] public float awardDelay;
    // How many award routines the panel started, for whoever checks.
    [NonSerialized] public int awardRoutines;

    public void Awake() { ResetState(); }

    public void ResetState()
    {
        rowsPending = false;
        awardDelay = 0f;
    }

    public void ShowResult(Card card, AttrTrainResult result) { FillRows(card, result); }

    public void ShowResultWithSound(Card card, AttrTrainResult result)
    {
        SoundManager sounds = SoundManager.GetInstance();
        if (sounds != null) sounds.PlaySound(ResultSound);
        FillGainRows(card, result);
    }

    public void FillRows(Card card, AttrTrainResult result)
    {
        if (card == null || result == null) return;
        SetRowsActive(false);
        bool lastGain = Fill(card, result, delegate(int row, string name, int expBefore, long exp, int before, int after)
        {
            AttrTrainRow r = rows != null && row < rows.Length ? rows[row] : null;
            return r != null && r.Show(row, name, expBefore, exp, before, after);
        });
        rowsPending = true;
        if (lastGain) awardDelay = GainedDelay;
    }

    public void FillGainRows(Card card, AttrTrainResult result)
    {
        if (card == null || result == null) return;
        bool lastGain = Fill(card, result, delegate(int row, string name, int expBefore, long exp, int before, int after)
        {
            AttrTrainGainRow r = gainRows != null && row < gainRows.Length ? gainRows[row] : null;
            return r != null && r.Show(row, name, expBefore, exp, before, after);
        });
        gainRowsPending = true;
        if (lastGain) awardDelay = GainedDelay;
    }

    private delegate bool RowShow(int row, string name, int expBefore, long exp, int before, int after);

    // The rows from the first on, one per trained attribute; the answer is
    // the last filled row's. A result with more trained attributes than
    // rows leaves the rest unshown.
    private static bool Fill(Card card, AttrTrainResult result, RowShow show)
    {
        int rowIndex = 0;
        bool lastGain = false;
        TextTableManager texts = TextTableManager.GetInstance();
        for (int a = 0; a < Card.AttrRows; a++)
        {
            if (result.trained[a] < 0) continue;
            int before = Card.GetAttrBonus(result.levelsBefore[a], AttrIndexes[a]);
            int after = Card.GetAttrBonus(result.levelsAfter[a], AttrIndexes[a]);
            lastGain = show(rowIndex, texts.GetText(NameKeys[a]), result.expBefore[a], card.GetAttrExp(a), before, after);
            rowIndex++;
        }
        return lastGain;
    }

    public void SetRowsActive(bool on)
    {
        foreach (AttrTrainRow r in rows ?? new AttrTrainRow[0])
            SetActive(r, on);
    }

    public bool AreRowsFinished()
    {
        foreach (AttrTrainRow r in rows ?? new AttrTrainRow[0])
            if (r != null && r.expBar != null && r.expBar.onFinished != null) return false;
        return true;
    }

    public bool AreGainRowsFinished()
    {
        foreach (AttrTrainGainRow r in gainRows ?? new AttrTrainGainRow[0])
            if (r != null && r.expBar != null && r.expBar.onFinished != null) return false;
        return true;
    }

    public void Update()
    {
        if (rowsPending && AreRowsFinished())
        {
            StartAwards();
            rowsPending = false;
            awardDelay = 0f;
        }
        if (gainRowsPending && AreGainRowsFinished())
        {
            StartAwards();
            gainRowsPending = false;
            awardDelay = 0f;
        }
    }

    // The wait is the delay the fill left.
    private void StartAwards()
    {
        awardRoutines++;
        if (refundItem != null) refundItem.ShowAfter(awardDelay);
    }

    // ---- shared by the two kinds of row ----

    // Plays a row's bar from the EXP before to the card's training EXP on
    // the training curve and writes its level; answers the levels gained.
    public static int PlayBar(ExpBar bar, int expBefore, long trainExp, UITextLabel levelLabel, string prefix, string separator)
    {
        LevelExpSampleManager curve = LevelExpSampleManager.GetInstance();
        int newLevel = Card.GetTrainingLevel(trainExp);
        int oldLevel = Card.GetTrainingLevel(expBefore);
        int maxLevel = curve.GetMaxLevel(Card.TrainingCurve);
        if (bar != null)
            bar.SetExp(new LevelChangeInfo
            {
                oldLevel = oldLevel,
                oldExp = expBefore,
                oldLevelStartExp = curve.GetLevelStartExp(Card.TrainingCurve, oldLevel + 1),
                oldNextLevelExp = curve.GetNextLevelExp(Card.TrainingCurve, oldLevel + 1),
                newLevel = newLevel,
                newExp = trainExp,
                newLevelStartExp = curve.GetLevelStartExp(Card.TrainingCurve, newLevel + 1),
                newNextLevelExp = curve.GetNextLevelExp(Card.TrainingCurve, newLevel + 1),
            });
        if (levelLabel != null) levelLabel.text = prefix + newLevel + separator + maxLevel;
        return newLevel - oldLevel;
    }

    // A row at the curve's end is put away and gains nothing; a shown row
    // of the first three that gained a level is waited for until its bar
    // has played, a later one shows its value label instead.
    public static bool FinishRow(MonoBehaviour row, ExpBar bar, UITextLabel valueLabel, int rowIndex, long trainExp, int gained, Action finished)
    {
        if (trainExp >= LevelExpSampleManager.GetInstance().GetMaxExp(Card.TrainingCurve))
        {
            SetActive(row, false);
            return false;
        }
        SetActive(row, true);
        if (gained <= 0) return false;
        if (rowIndex < WaitedRows)
        {
            if (bar != null) bar.onFinished = finished;
        }
        else SetActive(valueLabel, true);
        return true;
    }

    // A component made without its object (a rule's check) has nothing to
    // show or hide.
    private static void SetActive(Component c, bool on)
    {
        if (c != null && c.GetInstanceID() != 0) c.gameObject.SetActive(on);
    }
}
