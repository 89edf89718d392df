// The state of the shop-bound activity: the player's score and points from
// the state request and the goods of the activity's shop.
using System;
using System.Collections.Generic;

public class ActivityStateManager
{
    public List<Goods> goodsList;
    public int points;
    public int score;

    public static ActivityStateManager GetInstance()
    {
        return SingletonRegistry.get_Instance().GetOrCreate("ActivityStateManager") as ActivityStateManager;
    }

    // Sends the state and the shop requests together; the shop's reply
    // calls back.
    public void Request(Action callback)
    {
        PortRegistry ports = PortRegistry.get_Instance();
        ports.GetPort<ActivityStatePort>().RequestState(ApplyState);
        ports.GetPort<ShopListPort>().Access(delegate
        {
            goodsList = ShopManager.GetInstance().GetActivityShopGoods();
            if (callback != null) callback();
        });
    }

    // Element 0 is the score and element 1 the points; an empty state
    // changes nothing and a single element is only the score.
    public void ApplyState(ErlArray state)
    {
        if (state == null || state.value == null || state.value.Length == 0) return;
        int s = ReplyTerms.Int(state.value[0], "activity score");
        int p = state.value.Length > 1 ? ReplyTerms.Int(state.value[1], "activity points") : points;
        score = s;
        points = p;
    }

    public List<Goods> GetGoodsList() { return goodsList; }

    public bool IsAvailable() { return true; }
}
