// A prop named only by its sample id, as award and exchange lists give it;
// a tap opens the prop's detail, which frees the screen.
using System;
using NuvraEngine;

public class PropSidButton : ButtonBase
{
    public int propSid;

    public override void DoClickCallback()
    {
        Prop prop = PropManager.GetInstance().CreatePropBySid(propSid);
        WindowManager.get_Instance().OpenPopupWithCallback<PropAttrWindow>(delegate(PropAttrWindow w) { w.Init(prop); });
    }
}
