// Applies configuration rows the server pushes. Only the tables named here
// take rows, each through its own row update; a table named by the server
// is never looked up or created by that name.
public class NoticeDataManager
{
    public const string RefusedLine = "configuration row refused: ";

    public static NoticeDataManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("NoticeDataManager") as NoticeDataManager;
    }

    // [[table key, row id], row text].
    public void ApplyConfigOverride(ErlArray record)
    {
        ErlTerm[] r = PushValues.Tuple(record, 2, "configuration row");
        ErlTerm[] target = PushValues.Tuple(r[0], 2, "configuration row target");
        string key = target[0].GetValueText();
        int id = PushValues.Int(target[1]);
        string row = r[1].GetValueText();
        switch (key)
        {
            case ProtocolLiterals.ConfigNoticeTable:
                NoticeSampleManager.GetInstance().OverrideRow(id, row);
                break;
            case ProtocolLiterals.ConfigGoodsTable:
                GoodsSampleManager.GetInstance().UpdateRow(id, row);
                break;
            default:
                Log.Warn(RefusedLine + key);
                break;
        }
    }
}
