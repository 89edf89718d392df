// The notices' data the refresh reads in one list, against the serve mode
// through the game's own ports: each role's own counts of what he bought
// from an activity shop, as his record keeps them.
using NUnit.Framework;

[TestFixture]
public class ServeNoticeDataTests
{
    private const int Shop = 315;

    // The activity shop's goods 3001 and 3002 as the role's list gives them:
    // the count of each he bought, -1 when the list has no data of the shop.
    private static int[] Bought(ServeSession s)
    {
        NoticeDataManager data = NoticeDataManager.GetInstance();
        data.dataById = new IntHashMap();
        bool read = false;
        ServeSession.Port<NoticeDataListPort>().Access(delegate { read = true; });
        s.Pump(delegate { return read; }, "the notices' data");
        NoticeShopRecord shop = data.GetData(Shop) as NoticeShopRecord;
        if (shop == null) return new[] { -1, -1 };
        int[] counts = new int[2];
        for (int i = 0; i < 2; i++)
        {
            NoticeGoods goods = shop.entries.Get(3001 + i) as NoticeGoods;
            counts[i] = goods == null ? -1 : goods.personalBought;
        }
        return counts;
    }

    // Ann buys two of 3001 (60 gems each, ten a role at most); her list then
    // counts them, and Bea's, who bought none, counts none.
    [Test]
    public void TheNoticesDataListCountsEachRolesOwnPurchases()
    {
        using (ServeServer server = ServeServer.WithNewRole("gems => 500"))
        {
            using (ServeSession ann = ServeSession.Enter(server, "ann", "Rann"))
            {
                Assert.AreEqual(new[] { 0, 0 }, Bought(ann), "ann's shop before she buys");
                int got = -1;
                ServeSession.Port<BuyCountPort>().Access(3001, 2, delegate(int id, int n) { got = n; });
                ann.Pump(delegate { return got >= 0; }, "ann's purchase");
                Assert.AreEqual(new[] { 2, 0 }, Bought(ann), "ann's shop after her purchase");
            }
            using (ServeSession bea = ServeSession.Enter(server, "bea", "Rbea"))
                Assert.AreEqual(new[] { 0, 0 }, Bought(bea), "bea's shop");
        }
    }
}
