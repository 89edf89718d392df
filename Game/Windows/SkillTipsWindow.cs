// The plain skill-tips popup.
public class SkillTipsWindow : TipsWindowBase
{
}
