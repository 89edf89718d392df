using System;

// What an attribute training did, per attribute in the order HP, attack,
// defence, magic, agility: the training level before and after, whether
// the attribute was trained (0 or more) or not (negative), and its training
// EXP before.
public class AttrTrainResult
{
    public int[] levelsBefore = new int[Card.AttrRows];
    public int[] levelsAfter = new int[Card.AttrRows];
    public int[] trained = new int[Card.AttrRows];
    public int[] expBefore = new int[Card.AttrRows];

    // From the card as the strengthening was sent (the preview's EXP and
    // levels) and the card as it is now: an attribute is trained when its
    // EXP grew, or when the materials were to give it some.
    public static AttrTrainResult FromStep(IntensifyPreview sent, Card now)
    {
        if (sent == null || now == null) return null;
        AttrTrainResult r = new AttrTrainResult();
        for (int k = 0; k < Card.AttrRows; k++)
        {
            long after = now.GetAttrExp(k);
            r.levelsBefore[k] = sent.currentLevel[k];
            r.levelsAfter[k] = Card.GetTrainingLevel(after);
            r.trained[k] = after > sent.currentExp[k] || sent.materialExp[k] > 0 ? 0 : -1;
            r.expBefore[k] = sent.currentExp[k];
        }
        return r;
    }

    // From the card before a step and after it: an attribute is trained
    // when its training EXP grew.
    public static AttrTrainResult FromCards(Card before, Card after)
    {
        if (before == null || after == null) return null;
        AttrTrainResult r = new AttrTrainResult();
        for (int k = 0; k < Card.AttrRows; k++)
        {
            long was = before.GetAttrExp(k), now = after.GetAttrExp(k);
            r.levelsBefore[k] = Card.GetTrainingLevel(was);
            r.levelsAfter[k] = Card.GetTrainingLevel(now);
            r.trained[k] = now > was ? 0 : -1;
            r.expBefore[k] = (int)Math.Min(was, int.MaxValue);
        }
        return r;
    }
}
