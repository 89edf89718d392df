// The steps of the guided tutorial, in row order: "step|value1|value2|
// actions|text", where actions is "#"-separated "number,text" pairs or the
// none marker.
using System.Collections.Generic;

public class GuideStepAction
{
    public int number;
    public string text;
}

public class GuideStepTable : ConfigManagerBase
{
    public const string TableName = "guide_step";

    private static GuideStepTable instance;

    public List<int> stepIds = new List<int>();
    public List<int> values1 = new List<int>();
    public List<int> values2 = new List<int>();
    public List<GuideStepAction[]> actions = new List<GuideStepAction[]>();
    public List<string> texts4 = new List<string>();

    public static GuideStepTable GetInstance()
    {
        return TableGetter.Plain(ref instance, () => new GuideStepTable());
    }

    public GuideStepTable()
    {
        Load(TableName);
    }

    public override void ParseRow(string row)
    {
        string[] f = SplitFields(row);
        if (f.Length < 5) throw new ConfigException("guide step row needs five fields: " + row);
        stepIds.Add(GameUtil.ParseInt(f[0]));
        values1.Add(GameUtil.ParseInt(f[1]));
        values2.Add(GameUtil.ParseInt(f[2]));
        actions.Add(ParseActions(f[3], row));
        texts4.Add(f[4]);
    }

    private static GuideStepAction[] ParseActions(string text, string row)
    {
        if (text == ConfigMarkers.None) return null;
        string[] pieces = text.Split('#');
        GuideStepAction[] list = new GuideStepAction[pieces.Length];
        for (int i = 0; i < pieces.Length; i++)
        {
            string[] p = pieces[i].Split(',');
            if (p.Length < 2) throw new ConfigException("guide action needs a number and a text: " + row);
            list[i] = new GuideStepAction { number = GameUtil.ParseInt(p[0]), text = p[1] };
        }
        return list;
    }

    public List<int> GetStepIds() { return stepIds; }
    public List<GuideStepAction[]> GetActionsList() { return actions; }

    public int IndexOfStep(int stepId)
    {
        int i = stepIds.IndexOf(stepId);
        return i < 0 ? 0 : i;
    }

    public int GetValue1OfStep(int stepId)
    {
        if (stepId == 0) return values1[0];
        int i = stepIds.IndexOf(stepId);
        return i < 0 ? stepId : values1[i];
    }

    public GuideStepAction[] GetActionsAt(int index)
    {
        return actions[index];
    }
}
