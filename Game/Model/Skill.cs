// A skill a card owns: its sample, kind (1, 2 or 3), level and experience.
// The level follows the experience on the skill's curve.
public class Skill : CloneableObject
{
    public int sid;
    public int kind;
    public int level;
    public long exp;

    public SkillSample GetSample()
    {
        return SkillSampleManager.GetInstance().GetSample(sid);
    }

    public int GetMaxLevel()
    {
        return GetSample().maxLevel;
    }

    public int GetQuality()
    {
        return GetSample().quality;
    }

    public void SetExp(long value)
    {
        exp = value;
        int curve = GetSample().expCurveSid;
        level = curve == 0 ? 0 : LevelExpSampleManager.GetInstance().GetLevelForExpFrom(curve, exp, level);
    }
}
