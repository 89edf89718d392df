// A guide table of plain steps that may run at once, behind a row 0 that no
// test stands on, and a guide view to watch.
using System.Collections.Generic;

public static class GuideFixture
{
    public const int FirstRow = 1000;

    public static string Row(int step, int resume, int talk, string conditions)
    {
        return step + "|" + resume + "|" + talk + "|" + conditions + "|Step " + step + "~go";
    }

    public static GuideView Steps(params int[] steps)
    {
        List<string> rows = new List<string> { Row(FirstRow, FirstRow, 0, GuideManager.PassCondition1 + ",-") };
        foreach (int s in steps) rows.Add(Row(s, s, 0, GuideManager.PassCondition1 + ",-"));
        return Table(rows.ToArray());
    }

    public static GuideView Table(params string[] rows)
    {
        ConfigFixture.Write(GuideStepTable.TableName, string.Join("\n", rows));
        GuideView view = new GuideView();
        WindowManager.get_Instance().guideView = view;
        GuideManager.GetInstance().view = view;
        return view;
    }
}
