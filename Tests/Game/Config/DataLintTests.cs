// Loads every generated table of the bundle through the real table classes
// and requests every sample, so a bad row fails the build's tests instead of
// the first window that asks for it.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using NUnit.Framework;

[TestFixture]
public class DataLintTests
{
    [SetUp]
    public void SetUp()
    {
        ConfigFixture.Reset();
        string build = Environment.GetEnvironmentVariable("NUVRA_BUILD_DIR");
        Assert.IsNotNull(build, "NUVRA_BUILD_DIR names the build folder");
        string resources = Path.Combine(build, "bundle", "Data", "Resources");
        Assert.IsTrue(File.Exists(Path.Combine(resources, "config", CardSampleManager.TableName + ".txt")), "tables generated");
        ConfigAssets.resources = new FolderConfigResources(resources);
    }

    [TearDown]
    public void TearDown() { ConfigFixture.Cleanup(); }

    private static IEnumerable<SampleManagerBase> SampleTables()
    {
        yield return LevelExpSampleManager.GetInstance();
        yield return CardSampleManager.GetInstance();
        yield return SkillSampleManager.GetInstance();
        yield return StarSoulSampleManager.GetInstance();
        yield return StarSoulGroupSampleManager.GetInstance();
        yield return EquipSetSampleManager.GetInstance();
        yield return EquipSampleManager.GetInstance();
        yield return EquipLevelBonusSampleManager.GetInstance();
        yield return EquipStepTable.GetInstance();
        yield return PropSampleManager.GetInstance();
        yield return GiftBoxSampleManager.GetInstance();
        yield return GuildSampleManager.GetInstance();
        yield return TaskSampleManager.GetInstance();
        yield return MissionEventSampleManager.GetInstance();
        yield return MissionEventParamSampleManager.GetInstance();
        yield return LuckyDrawSampleManager.GetInstance();
        yield return GuildSkillSampleManager.GetInstance();
        yield return HonorSampleManager.GetInstance();
        yield return PriceSampleManager.GetInstance();
        yield return FettersSampleManager.GetInstance();
        yield return FormationSampleManager.GetInstance();
        yield return GuildActivitySampleManager.GetInstance();
        yield return CardBondListSampleManager.GetInstance();
        yield return RefineCapSampleManager.GetInstance();
        yield return IdTextTable.GetInstance();
        yield return IntPairSampleManager.GetInstance();
        yield return IntListSampleManager.GetInstance();
        yield return ValueListSampleManager.GetInstance();
        yield return IdValueConfigManager.GetInstance();
        yield return IdListSampleManager.GetInstance();
        yield return StepValueSampleManager.GetInstance();
        yield return ValueSetSampleManager.GetInstance();
        yield return CardTrainingTable.GetInstance();
        yield return AstrolabeSampleTable.GetInstance();
        yield return StageSampleManager.GetInstance();
        yield return GoodsSampleManager.GetInstance();
        yield return ExchangeSampleManager.GetInstance();
        yield return ArenaAwardSampleManager.GetInstance();
        yield return ReplayTextSampleManager.GetInstance();
        yield return ArenaRankAwardSampleManager.GetInstance();
        yield return ArenaFillerSampleManager.GetInstance();
        yield return PresetSampleManager.GetInstance();
        yield return SingleValueSampleManager.GetInstance();
        yield return LevelRangeSampleManager.GetInstance();
        yield return CombatPowerManager.GetInstance();
        yield return TextListSampleManager.GetInstance();
        yield return RechargeSampleManager.GetInstance();
        yield return LuckyActivitySampleManager.GetInstance();
        yield return CrossFightAwardSampleManager.GetInstance();
        yield return TierAwardSampleManager.GetInstance();
        yield return GuideDisplaySampleManager.GetInstance();
        yield return WeekdayAwardSampleManager.GetInstance();
        yield return HeroRoadTextSampleManager.GetInstance();
        yield return LevelInfoSampleManager.GetInstance();
        yield return UnlockLevelSampleManager.GetInstance();
        yield return JumpLinkSampleManager.GetInstance();
        yield return GuildDisplaySampleManager.GetInstance();
        yield return GuildEffectSampleManager.GetInstance();
    }

    // Every schedule gives a window all week long: none loops, divides by
    // zero or closes as broken.
    [Test]
    public void EverySchedulePlacesItsWindows()
    {
        List<ScheduleDefinition> rows = KeyedRecordListManager.GetInstance().definitions;
        Assert.IsNotEmpty(rows);
        for (long now = 1704038400; now < 1704038400 + 7 * 86400; now += 3 * 3600)
        {
            GameUtil.SetServerTime(now * 1000 + 1000, 1704038400);
            foreach (ScheduleDefinition row in rows) Assert.IsNotNull(TimeActivity.CreateByKey(row.key), "schedule " + row.key);
        }
        StringAssert.DoesNotContain("closed:", TestWorld.stdout.ToString());
    }

    // Every notice row parses into a notice of its type.
    [Test]
    public void EveryNoticeRowBecomesANotice()
    {
        int[] ids = NoticeSampleManager.GetInstance().GetSortedSids();
        Assert.IsNotEmpty(ids);
        Assert.AreEqual(ids.Length, NoticeManager.GetInstance().EnsureNotices().Count);
        StringAssert.DoesNotContain("left out", TestWorld.stdout.ToString());
        Assert.IsNotEmpty(WeekdayRewardTable.GetInstance().rows);
    }

    [Test]
    public void VipTableHoldsEveryShownLevelInOrder()
    {
        List<VipSample> rows = VipSampleManager.GetInstance().samples;
        Assert.GreaterOrEqual(rows.Count, VipManager.AlwaysShown, "the VIP window always pages through twelve levels");
        for (int i = 0; i < rows.Count; i++)
        {
            Assert.AreEqual(i + 1, rows[i].level, "row " + i);
            Assert.AreEqual(15, rows[i].privileges.Length, "row " + i);
        }
    }

    private static string SourceFolder()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        return source;
    }

    // The picture each bundle name stands for, from the bundles' list.
    private static Dictionary<string, string> PicturesOfBundles(string source)
    {
        Dictionary<string, string> pictures = new Dictionary<string, string>();
        foreach (string line in File.ReadAllLines(Path.Combine(source, "Content", "Bundles", "pictures.list")))
        {
            string[] f = line.Trim().Split(' ');
            if (f.Length == 2 && !f[0].StartsWith("#")) pictures[f[0]] = f[1];
        }
        return pictures;
    }

    // The pictures' recipe lines, each split into its words: the picture's
    // name, its size, its recipe and the recipe's parameters.
    private static IEnumerable<string[]> PictureRecipes(string source)
    {
        foreach (string line in File.ReadAllLines(Path.Combine(source, "Content", "Textures", "pictures.textures")))
        {
            string[] f = line.Trim().Split(' ');
            if (f.Length >= 3 && !f[0].StartsWith("#")) yield return f;
        }
    }

    // Each draw the lucky draw list shows has a banner of its own that
    // names it: the banner its kind loads is a picture whose title is the
    // draw's name, so two draws never stand under one draw's banner.
    [Test]
    public void EachListedDrawsBannerNamesTheDraw()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        Dictionary<string, string> titleOfTexture = new Dictionary<string, string>();
        foreach (string[] f in PictureRecipes(source))
        {
            string title = Array.Find(f, w => w.StartsWith("title="));
            if (title != null) titleOfTexture[f[0]] = title.Substring(6).Replace('_', ' ');
        }
        LuckyDrawSampleManager draws = LuckyDrawSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        int listed = 0;
        foreach (int sid in draws.GetAllSids())
        {
            LuckyDrawSample d = draws.GetSample(sid);
            if (d.ShowKind != 1) continue;
            listed++;
            string texture, title = "no title";
            if (!pictures.TryGetValue(LuckyDrawEntryButton.BannerPrefix + d.value2, out texture)) title = "no banner";
            else if (!titleOfTexture.TryGetValue(texture, out title)) title = "no title";
            if (!string.Equals(title, d.name, StringComparison.OrdinalIgnoreCase)) wrong.Add(sid + " " + d.name + " under kind " + d.value2 + "'s banner: " + title);
        }
        Assert.Greater(listed, 1, "the table lists draws");
        Assert.IsEmpty(wrong, "listed draws whose banner names another draw");
    }

    // The holiday window's pictures over and under its activities show the
    // holiday's land: each bundle it loads is a scene, never a bare gradient
    // such as the shared background.
    [Test]
    public void TheHolidayWindowsPicturesAreScenes()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        Dictionary<string, string> recipes = new Dictionary<string, string>();
        foreach (string[] f in PictureRecipes(source)) recipes[f[0]] = f[2];
        foreach (string bundle in new[] { HolidayWindow.TopPicture, HolidayWindow.BottomPicture })
        {
            string picture, recipe = "no picture";
            if (pictures.TryGetValue(bundle, out picture)) recipes.TryGetValue(picture, out recipe);
            Assert.AreEqual("scene", recipe, bundle + " (" + (picture ?? "no bundle") + ")");
        }
    }

    // Every picture a card is drawn in carries its class's sign, so cards of
    // one colour tell apart: the card type's weapon or mark (1 Warrior a
    // sword, 2 Guardian a shield, 3 Archer a bow, 4 Mage a staff, 5 Healer a
    // cross, 6 Assassin two daggers), a beast's (its category 2, or drawn as
    // an animal) a claw.
    [Test]
    public void EveryCardsPicturesCarryItsClassSign()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        Dictionary<string, string[]> recipes = new Dictionary<string, string[]>();
        foreach (string[] f in PictureRecipes(source)) recipes[f[0]] = f;
        string[] byType = { null, "sword", "shield", "bow", "staff", "heal", "dagger" };
        CardSampleManager cards = CardSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        int read = 0;
        foreach (int sid in cards.GetAllSids())
        {
            CardSample card = cards.GetSample(sid);
            string[] bundles = { "card_picture/" + card.pictureId, "card_standing/" + card.pictureId, "card_lineup/" + card.pictureId,
                                 "icon/" + card.iconId, "card_head/" + card.iconId, "card_face/" + card.iconId, "card_figure/" + card.iconId };
            foreach (string bundle in bundles)
            {
                string picture;
                string[] recipe;
                if (!pictures.TryGetValue(bundle, out picture) || !recipes.TryGetValue(picture, out recipe)) continue;
                if (recipe[2] != "portrait" && recipe[2] != "bust") continue;
                read++;
                string sign = Array.Find(recipe, w => w.StartsWith("sign="));
                string figure = Array.Find(recipe, w => w.StartsWith("figure="));
                bool beast = card.category == 2 || (figure != null && figure != "figure=person");
                string expected = beast ? "claw" : card.cardType >= 1 && card.cardType < byType.Length ? byType[card.cardType] : null;
                if (expected == null) wrong.Add(sid + " " + card.name + ": card type " + card.cardType + " has no sign");
                else if (sign != "sign=" + expected) wrong.Add(sid + " " + card.name + " " + bundle + " (" + picture + "): " + (sign ?? "no sign") + ", not " + expected);
            }
        }
        Assert.Greater(read, cards.GetAllSids().Length, "the cards' pictures are read");
        Assert.IsEmpty(wrong, "cards' pictures without their class's sign");
    }

    // A card named after a class is of that class: its card type's name is
    // its own, so the type's sign and power weights follow the name a
    // player reads.
    [Test]
    public void ACardNamedAfterAClassIsOfThatClass()
    {
        CardSampleManager cards = CardSampleManager.GetInstance();
        Dictionary<string, int> typeOfName = new Dictionary<string, int>();
        for (int type = 1; type <= 6; type++) typeOfName[CardManager.GetInstance().GetCardTypeName(type)] = type;
        List<string> wrong = new List<string>();
        int named = 0;
        foreach (int sid in cards.GetAllSids())
        {
            CardSample card = cards.GetSample(sid);
            int type;
            if (!typeOfName.TryGetValue(card.name, out type)) continue;
            named++;
            if (card.cardType != type) wrong.Add(sid + " " + card.name + ": card type " + card.cardType + " (" + CardManager.GetInstance().GetCardTypeName(card.cardType) + ")");
        }
        Assert.Greater(named, 0, "some card is named after a class");
        Assert.IsEmpty(wrong, "cards named after a class but of another");
    }

    // A shop's goods that give a prop are drawn as a thing: the icon bundle
    // its icon names is an item's picture, never a card's portrait or a
    // bundle the game lacks. And the row shows what it gives: its picture is
    // its prop's.
    [Test]
    public void GoodsOfAPropAreDrawnAsAThing()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        PropSampleManager props = PropSampleManager.GetInstance();
        GoodsSampleManager goods = GoodsSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        List<string> other = new List<string>();
        foreach (int id in goods.GetAllSids())
        {
            GoodsSample g = goods.GetSample(id);
            if (g.goodsType != 3) continue;
            string picture;
            if (!pictures.TryGetValue("icon/" + g.iconId, out picture) || !picture.StartsWith("item_icon_"))
                wrong.Add(id + " " + g.name + " icon/" + g.iconId + " " + (picture ?? "none"));
            PropSample prop = props.IsRowMissing(g.itemSid) ? null : props.GetSample(g.itemSid);
            if (prop == null || prop.iconId != g.iconId)
                other.Add(id + " " + g.name + " icon " + g.iconId + " gives " + g.itemSid + " " + (prop == null ? "no prop" : prop.name + " icon " + prop.iconId));
        }
        Assert.IsEmpty(wrong, "goods of a prop drawn as no thing");
        Assert.IsEmpty(other, "goods of a prop drawn as another thing than they give");
    }

    // Every cost kind of the shops' goods draws a mark the sheets of their
    // currency icons hold (the common sheet, or its continuation that the
    // rows and boxes take the props' pictures from): a price is never left
    // without its currency's picture.
    [Test]
    public void EveryCostOfGoodsIsDrawnByASpriteOfTheSheet()
    {
        HashSet<string> sprites = SpritesOfSheet(Path.Combine(SourceFolder(), "Content", "Atlases", "common.atlas"));
        sprites.UnionWith(SpritesOfSheet(Path.Combine(SourceFolder(), "Content", "Atlases", "common2.atlas")));
        GoodsSampleManager goods = GoodsSampleManager.GetInstance();
        List<string> missing = new List<string>();
        foreach (int id in goods.GetAllSids())
        {
            GoodsSample g = goods.GetSample(id);
            object[] row = BuyWindow.CurrencyRow(g.costType);
            string[] marks =
            {
                GoodsShopRow.CostSprite(g.costType, g.number8),
                TavrekBuyWindow.CurrencySprite(g.costType, g.number8),
                row == null ? null : (string)row[2],
            };
            foreach (string mark in marks)
                if (mark != null && !sprites.Contains(mark)) missing.Add(id + " cost " + g.costType + " " + mark);
        }
        Assert.IsEmpty(missing, "goods whose cost mark is no sprite of the sheet");
    }

    private static HashSet<string> SpritesOfSheet(string path)
    {
        HashSet<string> names = new HashSet<string>();
        foreach (string line in File.ReadAllLines(path))
        {
            string[] f = line.Trim().Split(' ');
            if (f.Length < 3 || f[0].StartsWith("#")) continue;
            names.Add(f[0]);
        }
        return names;
    }

    // The name the shops show for goods (in the row, the buy box and the
    // bought line) is the name of the thing they give, letter for letter: a
    // player who buys by the name gets what it says. Goods of a prop, an
    // equipment or a card are looked up in their own table.
    [Test]
    public void GoodsAreNamedForWhatTheyGive()
    {
        GoodsSampleManager goods = GoodsSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        foreach (int id in goods.GetAllSids())
        {
            GoodsSample g = goods.GetSample(id);
            string given = NameOfThing(g.goodsType, g.itemSid);
            if (given != null && g.name != given) wrong.Add(id + " \"" + g.name + "\" gives " + g.itemSid + " \"" + given + "\"");
        }
        Assert.IsEmpty(wrong, "goods named otherwise than what they give");
    }

    // The guild's exchange rows show an offer by its text alone (beside its
    // price and what is left), so that text is the name of what the member
    // takes. Offers of other lists show what they give as its own picture
    // and name, their text a title at most.
    [Test]
    public void GuildExchangesAreNamedForWhatTheyGive()
    {
        ExchangeSampleManager offers = ExchangeSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        foreach (int id in offers.GetAllSids())
        {
            ExchangeSample e = offers.GetSample(id);
            if (e.category != GuildExchangeListView.GuildCategory) continue;
            string given = NameOfThing(e.itemKind, e.itemSid);
            if (e.name != (given ?? "a single thing")) wrong.Add(id + " \"" + e.name + "\" gives " + e.itemKind + "/" + e.itemSid + " \"" + given + "\"");
        }
        Assert.IsEmpty(wrong, "guild exchanges named otherwise than what they give");
    }

    // The name of the thing goods of a kind give; null for a kind that gives
    // no single thing, "no such thing" for a sample its table lacks.
    private static string NameOfThing(int goodsType, int sid)
    {
        switch (goodsType)
        {
            case 3:
                PropSampleManager props = PropSampleManager.GetInstance();
                return props.IsRowMissing(sid) ? "no such thing" : props.GetSample(sid).name;
            case 4:
                EquipSampleManager equips = EquipSampleManager.GetInstance();
                return equips.IsRowMissing(sid) ? "no such thing" : equips.GetSample(sid).name;
            case 5:
                CardSampleManager cards = CardSampleManager.GetInstance();
                return cards.IsRowMissing(sid) ? "no such thing" : cards.GetSample(sid).name;
            default:
                return null;
        }
    }

    // Each recipe's texture and the kind it draws: an item's own kind, else
    // the recipe's.
    private static Dictionary<string, string> KindsOfTextures(string source)
    {
        Dictionary<string, string> kinds = new Dictionary<string, string>();
        foreach (string[] f in PictureRecipes(source))
        {
            string kind = Array.Find(f, w => w.StartsWith("kind="));
            kinds[f[0]] = f[2] == "item" && kind != null ? kind.Substring(5) : f[2];
        }
        return kinds;
    }

    // An equipment's picture shows what its name says it is: boots are drawn
    // as boots, never as a ring. The word that names the kind ends the name;
    // the picture's kind is read from its recipe line.
    [Test]
    public void EveryEquipmentIsDrawnAsItsKind()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        Dictionary<string, string> kindOfTexture = KindsOfTextures(source);
        Dictionary<string, string> kindOfWord = new Dictionary<string, string>
        {
            { "Blade", "weapon" }, { "Sword", "weapon" }, { "Mail", "armour" }, { "Plate", "armour" },
            { "Helm", "helm" }, { "Boots", "boots" }, { "Ring", "accessory" },
        };
        EquipSampleManager equips = EquipSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        foreach (int sid in equips.GetAllSids())
        {
            EquipSample e = equips.GetSample(sid);
            string word = e.name.Substring(e.name.LastIndexOf(' ') + 1), wanted;
            kindOfWord.TryGetValue(word, out wanted);
            // The windows load it by either of its two bundle names.
            foreach (string bundle in new[] { "icon/" + e.iconId, "equip_icon_" + e.iconId })
            {
                string texture, drawn = "no picture";
                if (pictures.TryGetValue(bundle, out texture) && !kindOfTexture.TryGetValue(texture, out drawn))
                    drawn = "no recipe";
                if (wanted == null || drawn != wanted)
                    wrong.Add(sid + " " + e.name + " " + bundle + " drawn as " + drawn);
            }
        }
        Assert.IsEmpty(wrong, "equipment drawn as another kind than its name says");
    }

    // A prop's picture shows what its name says it is, as equipment's does:
    // a banner is drawn as a banner, never as a draught. The word that names
    // the kind ends the name.
    [Test]
    public void EveryPropIsDrawnAsItsKind()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        Dictionary<string, string> kindOfTexture = KindsOfTextures(source);
        Dictionary<string, string> kindOfWord = new Dictionary<string, string>
        {
            { "Draught", "potion" }, { "Banner", "banner" }, { "Scroll", "scroll" }, { "Key", "key" },
            { "Bandage", "bandage" }, { "Pouch", "pouch" }, { "Pack", "pack" }, { "Dust", "dust" },
        };
        PropSampleManager props = PropSampleManager.GetInstance();
        List<string> wrong = new List<string>();
        foreach (int sid in props.GetAllSids())
        {
            PropSample p = props.GetSample(sid);
            string word = p.name.Substring(p.name.LastIndexOf(' ') + 1), wanted, texture, drawn = "no picture";
            if (!kindOfWord.TryGetValue(word, out wanted)) continue;
            string bundle = "icon/" + p.iconId;
            if (pictures.TryGetValue(bundle, out texture) && !kindOfTexture.TryGetValue(texture, out drawn))
                drawn = "no recipe";
            if (drawn != wanted) wrong.Add(sid + " " + p.name + " " + bundle + " drawn as " + drawn);
        }
        Assert.IsEmpty(wrong, "props drawn as another kind than their name says");
    }

    // A picture drawn with a quality edge shows the quality of each thing
    // shown by it: a legendary sword's icon is edged in the legendary colour,
    // as its frame and name are. The things are the cards, equipment, props
    // and gift boxes of the tables, by every bundle name the windows load
    // their pictures by; the picture's quality is read from its recipe line.
    [Test]
    public void EveryPictureWithAQualityEdgeShowsItsThingsQuality()
    {
        string source = SourceFolder();
        Dictionary<string, string> pictures = PicturesOfBundles(source);
        Dictionary<string, int> qualityOfTexture = new Dictionary<string, int>();
        foreach (string[] f in PictureRecipes(source))
        {
            string quality = Array.Find(f, w => w.StartsWith("quality="));
            if (f[2] != "quality" && quality != null)
                qualityOfTexture[f[0]] = int.Parse(quality.Substring(8));
        }
        List<string> wrong = new List<string>();
        Action<string, int, string[]> check = delegate(string thing, int quality, string[] bundles)
        {
            foreach (string bundle in bundles)
            {
                string texture;
                int drawn;
                if (pictures.TryGetValue(bundle, out texture) && qualityOfTexture.TryGetValue(texture, out drawn) && drawn != quality)
                    wrong.Add(thing + " of quality " + quality + ": " + bundle + " is " + texture + " of quality " + drawn);
            }
        };
        CardSampleManager cards = CardSampleManager.GetInstance();
        foreach (int sid in cards.GetAllSids())
        {
            CardSample c = cards.GetSample(sid);
            check("card " + sid + " " + c.name, c.quality, new[]
            {
                "icon/" + c.iconId, "card_picture/" + c.pictureId, "card_lineup/" + c.pictureId,
                "card_head/" + c.pictureId, "card_face/" + c.pictureId, "card_figure/" + c.pictureId,
            });
        }
        EquipSampleManager equips = EquipSampleManager.GetInstance();
        foreach (int sid in equips.GetAllSids())
        {
            EquipSample e = equips.GetSample(sid);
            check("equipment " + sid + " " + e.name, e.quality, new[] { "icon/" + e.iconId, "equip_icon_" + e.iconId });
        }
        PropSampleManager props = PropSampleManager.GetInstance();
        foreach (int sid in props.GetAllSids())
        {
            PropSample p = props.GetSample(sid);
            check("prop " + sid + " " + p.name, p.quality, new[] { "icon/" + p.iconId });
        }
        GiftBoxSampleManager boxes = GiftBoxSampleManager.GetInstance();
        foreach (int sid in boxes.GetAllSids())
        {
            GiftBoxSample b = boxes.GetSample(sid);
            check("gift box " + sid + " " + b.name, b.quality, new[] { "icon/" + b.iconId, GiftBoxButton.IconBundlePrefix + b.iconId });
        }
        Assert.IsEmpty(wrong, "pictures edged in another quality than the thing they show:\n" + string.Join("\n", wrong.ToArray()));
    }

    [Test]
    public void EverySampleOfEveryTableParses()
    {
        foreach (SampleManagerBase t in SampleTables())
        {
            int[] ids = t.GetAllSids();
            Assert.IsNotEmpty(ids, t.GetType().Name);
            MethodInfo get = t.GetType().GetMethod("GetSample") ?? t.GetType().GetMethod("GetText") ?? t.GetType().GetMethod("GetValues");
            foreach (int id in ids)
            {
                try
                {
                    Assert.IsNotNull(get.Invoke(t, new object[] { id }), t.GetType().Name + " " + id);
                }
                catch (TargetInvocationException e)
                {
                    Assert.Fail(t.GetType().Name + " " + id + ": " + e.InnerException.Message);
                }
            }
        }
    }

    [Test]
    public void EveryListTableLoads()
    {
        Assert.IsNotNull(SidCategoryManager.GetInstance().GetSidsOfKind(1));
        Assert.IsNotEmpty(SidListTable.GetInstance().sids);
        Assert.AreEqual(2, GuildMijingPointTable.GetInstance().CreateInfo("1").points.Count);
        Assert.IsNotNull(GuildMijingPointTable.GetInstance().CreateInfo("2"));
        Assert.IsNotEmpty(TimeActivityAwardManager.GetInstance().GetRecords());
        Assert.IsNotEmpty(TimeActivityAwardAltManager.GetInstance().GetRecords());
        foreach (int chapter in StageSampleManager.GetInstance().GetAllSids())
            foreach (int mission in StageSampleManager.GetInstance().GetSample(chapter).missionIds)
                Assert.IsNotNull(MissionSampleManager.GetInstance().GetSample(mission), "chapter " + chapter + " mission " + mission);
        foreach (int sid in CardSampleManager.GetInstance().GetAllSids())
            Assert.IsNotNull(CardRuleTable.get_Instance().FindByKey(CardSampleManager.GetInstance().GetSample(sid).groupId), "rule of card " + sid);
        Assert.IsNotNull(SurmountTable.get_Instance().FindForCard(new Card { sid = 1 }), "the main cards' surmount steps");
        Assert.AreEqual("gold cave", TimedSwitchManager.GetInstance().GetRowTail(1));
        int beastLevels = LevelExpSampleManager.GetInstance().GetSample(LevelExpSampleManager.BeastCurve).exps.Length;
        Assert.AreEqual(beastLevels + 1, CombatPowerManager.GetInstance().GetBeastLevelValues().Length, "a beast value for every beast level");
        foreach (BeastEvolve chain in BeastEvolveTable.GetInstance().GetEvolves())
            foreach (int sid in chain.stageSids) Assert.IsNotNull(CardSampleManager.GetInstance().GetSample(sid), "beast stage " + sid);
        GoddessAstrolabeManager stars = GoddessAstrolabeManager.GetInstance();
        Assert.IsNotEmpty(stars.stars);
        foreach (GoddessAstrolabeSample star in stars.stars)
            Assert.IsTrue(star.prerequisiteStarId == 0 || stars.FindStar(star.prerequisiteStarId) != null, "star " + star.starId);
        foreach (int level in AstrolabeSampleTable.GetInstance().GetAllSids())
            foreach (int id in AstrolabeSampleTable.GetInstance().GetSample(level).starIds)
                Assert.IsNotNull(stars.FindStar(id), "level " + level + " star " + id);
        TimeActivityScheduleManager schedule = TimeActivityScheduleManager.GetInstance();
        Assert.AreEqual(7, schedule.GetWeeklyEntries().Length);
        Assert.IsNotEmpty(schedule.GetPeriodEntries());
        foreach (TimeActivityRecord e in schedule.GetPeriodEntries()) Assert.IsNotEmpty(e.periodName, "period " + e.periodKey + " is defined above entry " + e.id);
        Assert.IsNotEmpty(IdRowTable.GetInstance().GetValues());
        FunctionOpenManager open = FunctionOpenManager.GetInstance();
        Assert.IsTrue(open.HasTierEntries(501) && open.FindClaimEntry(501) != null, "the activity's award entries");
        Assert.Greater(open.GetRowValue(FunctionOpenManager.GuildRow), 0);
        Assert.AreNotEqual(0, NumberTableA.GetInstance().GetValue());
        Assert.AreNotEqual(0, NumberTableB.GetInstance().GetValue());
        Assert.IsNotEmpty(TextRowTable.GetInstance().GetEntries());
        Assert.IsNotEmpty(ThreeGroupTable.GetInstance().texts1);
        Assert.IsNotEmpty(LevelTipTable.GetInstance().GetCurrentTip());
        Assert.IsNotEmpty(DungeonPairTable.GetInstance().GetPairs());
        Assert.AreNotEqual("", PrefixedTextTable.GetInstance().GetPrefixedText(1000));
        Assert.IsNotNull(RequirementGroupManager.GetInstance().groups);
        Assert.IsNotEmpty(InviteAwardManager.GetInstance().GetAwards());
        Assert.IsTrue(HonorLevelManager.GetInstance().IsMaxLevel(6));
        Assert.IsNotEmpty(PvpAwardListManager.GetInstance().GetKind1());
        Assert.IsNotEmpty(PvpAwardListManager.GetInstance().GetKind2());
        Assert.IsNotEmpty(LuckyActivityConfigManager.GetInstance().GetGoalKeys());
        Assert.IsNotNull(LuckyActivityTierManager.GetInstance().FindFirstKind2());
        foreach (int key in new[] { 1, 3, 4, 5, 6 }) Assert.Greater(IntKeyValueTable.GetInstance().GetLong(key), 0L, "setting " + key);
        IntKeyValueTable.GetInstance().GetFlag(2);
        Assert.Greater(NumberRowListTable.GetInstance().GetCount(), 0);
        foreach (int id in ItemEffectManager.GetInstance().GetAllSids()) Assert.IsNotNull(ItemEffectManager.GetInstance().GetRecord(id));
        Assert.IsNotNull(LevelupRewardManager.GetInstance().GetByLevel(10));
        foreach (int id in ExpeditionShopConfigManager.GetInstance().GetAllSids()) Assert.IsNotNull(ExpeditionShopConfigManager.GetInstance().GetEntry(id));
        Assert.AreEqual(5, ExpeditionShopConfigManager.GetInstance().GetRowFields105().Length);
        Assert.IsNotEmpty(TipEntryListManager.GetInstance().GetEntries());
    }

    [Test]
    public void IdsTheCodeNamesExist()
    {
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        foreach (int curve in new[] { 1, LevelExpSampleManager.BeastCurve, Card.TrainingCurve })
            Assert.IsFalse(curves.IsRowMissing(curve), "curve " + curve);
        foreach (int item in new[] { Card.RefundItem, Card.RareRefundItem })
            Assert.IsFalse(PropSampleManager.GetInstance().IsRowMissing(item), "item " + item);
        GuideStepTable guide = GuideStepTable.GetInstance();
        CollectionAssert.Contains(guide.GetStepIds(), 104);
        CollectionAssert.Contains(guide.GetStepIds(), 101007000);
        KeyValueConfigManager settings = KeyValueConfigManager.GetInstance();
        Assert.IsNotNull(settings.listD);
        Assert.IsNotNull(settings.listE);
        Assert.IsNotNull(settings.listA);
        Assert.AreNotEqual(0f, settings.GetFactor());
        Assert.IsFalse(CardSampleManager.GetInstance().IsRowMissing(1), "a main card");
    }

    // The guide steps' level conditions that are no level a player can
    // reach (a positive whole number, 1000 for never): a value that reads as
    // 0 makes a level guide of every player and moves every login.
    private static List<string> UnreadableGuideLevels()
    {
        List<string> bad = new List<string>();
        GuideStepTable guide = GuideStepTable.GetInstance();
        for (int i = 0; i < guide.stepIds.Count; i++)
        {
            GuideStepAction[] conditions = guide.GetActionsAt(i);
            if (conditions == null) continue;
            foreach (GuideStepAction c in conditions)
            {
                int level;
                if (c.number == GuideManager.LevelCondition && !(int.TryParse(c.text, out level) && level > 0))
                    bad.Add(guide.stepIds[i] + ": " + c.text);
            }
        }
        return bad;
    }

    [Test]
    public void EveryGuideLevelConditionIsALevel()
    {
        CollectionAssert.IsEmpty(UnreadableGuideLevels());
        ConfigFixture.Reset();
        ConfigFixture.Write(GuideStepTable.TableName, "104|1|0|1,10|t\n6002000|6002000|0|1,ten|u\n6003000|6003000|0|1,0|v");
        CollectionAssert.AreEqual(new[] { "6002000: ten", "6003000: 0" }, UnreadableGuideLevels());
    }

    // The shipped guide's level rules at a login, on a role with no card,
    // team or cleared mission: the tutorial's steps and the end step stay
    // where they are at the levels those roles have, and only the level
    // guide's own steps move.
    [TestCase(6002000, 1, 6002000, TestName = "a tutorial step at level 1 stays")]
    [TestCase(13001000, 2, 13001000, TestName = "a tutorial step at level 2 stays")]
    [TestCase(101007000, 9, 101007000, TestName = "the last pointer below the level guide stays")]
    [TestCase(GuideManager.EndStep, 5, GuideManager.EndStep, TestName = "the end step below the level guide stays")]
    [TestCase(GuideManager.EndStep, 10, GuideManager.EndStep, TestName = "the end step at the level guide's level stays")]
    [TestCase(GuideManager.EndStep, 30, GuideManager.EndStep, TestName = "the end step above it stays")]
    [TestCase(113001000, 3, 113001000, TestName = "the level guide below its level waits")]
    [TestCase(113001000, 10, 113001000, TestName = "the level guide at its level stays")]
    [TestCase(113002000, 10, 113001000, TestName = "the choice starts again at the presentation")]
    [TestCase(113001000, 11, GuideManager.EndStep, TestName = "a role past the level before it skips it")]
    public void TheShippedLevelGuideMovesOnlyItsOwnSteps(int stored, int level, int expected)
    {
        Player player = PlayerManager.GetInstance().player;
        player.uid = "p1";
        player.level = level;
        GuideManager g = GuideManager.GetInstance();
        g.InitGuide(stored, null);
        Assert.AreEqual(expected, g.stepId);
    }

    [Test]
    public void EveryTextKeyHasItsText()
    {
        TextTableManager texts = TextTableManager.GetInstance();
        foreach (Type t in typeof(TextTableManager).Assembly.GetTypes())
            foreach (FieldInfo f in t.GetFields(BindingFlags.Public | BindingFlags.Static))
                if (f.IsLiteral && f.FieldType == typeof(string) && (f.Name.Contains("TextId") || f.Name.EndsWith("TextKey")))
                {
                    string key = (string)f.GetRawConstantValue();
                    Assert.AreNotEqual(TextTableManager.MissingMarker + key, texts.GetText(key), t.Name + "." + f.Name);
                }
    }

    [Test]
    public void CardsSkillsEffectsAndAwardsResolve()
    {
        CardSampleManager cards = CardSampleManager.GetInstance();
        SkillSampleManager skills = SkillSampleManager.GetInstance();
        LevelExpSampleManager curves = LevelExpSampleManager.GetInstance();
        foreach (int sid in cards.GetAllSids())
        {
            CardSample c = cards.GetSample(sid);
            Assert.Greater(curves.GetMaxLevel(c.expCurveSid), 0);
            foreach (int[] group in new[] { c.skillSids1, c.skillSids2, c.skillSids3 })
                if (group != null)
                    foreach (int skill in group) Assert.IsNotNull(skills.GetSample(skill), "card " + sid + " skill " + skill);
            Assert.GreaterOrEqual(c.trainingValues.Length, 5, "card " + sid);
            Assert.AreEqual(c.name, PrizeSample.ConstructFromValues(PrizeSample.TypeCard, sid, 1).GetName());
        }
        foreach (int sid in skills.GetAllSids())
        {
            SkillSample s = skills.GetSample(sid);
            if (s.effects != null)
                foreach (LevelEffect e in s.effects) e.ValueAtLevel(s.maxLevel);
        }
        foreach (int sid in EquipLevelBonusSampleManager.GetInstance().GetAllSids())
        {
            EquipLevelBonusSample b = EquipLevelBonusSampleManager.GetInstance().GetSample(sid);
            for (int level = 1; b.levelTexts != null && level <= b.levelTexts.Length; level++) b.GetLevelEffects(level);
        }
        foreach (int sid in EquipSampleManager.GetInstance().GetAllSids())
        {
            EquipSample e = EquipSampleManager.GetInstance().GetSample(sid);
            if (e.bonusSid == 0) continue;
            EquipLevelBonusSample b = EquipLevelBonusSampleManager.GetInstance().GetSample(e.bonusSid);
            Assert.AreEqual(b.levelTexts.Length, EquipStepTable.GetInstance().GetSample(sid).GetStepCount(), "steps of equipment " + sid);
            for (int level = 0; level <= b.levelTexts.Length; level++)
                b.GetNextLevelEffects(new Equip { sid = sid, refineLevel = level });
        }
        foreach (int sid in PropSampleManager.GetInstance().GetAllSids())
            Assert.AreNotEqual("", PrizeSample.ConstructFromValues(PrizeSample.TypeItem, sid, 1).GetName());
        foreach (int sid in EquipSampleManager.GetInstance().GetAllSids())
            Assert.AreNotEqual("", PrizeSample.ConstructFromValues(PrizeSample.TypeEquip, sid, 1).GetName());
        foreach (int sid in GiftBoxSampleManager.GetInstance().GetAllSids())
            Assert.AreNotEqual("", PrizeSample.ConstructFromValues(PrizeSample.TypeGiftBox, sid, 1).GetName());
        for (int type = 0; type < PrizeSample.TypeGiftBox; type++)
            if (type != 3 && type != 4 && type != 5 && type != 6)
                StringAssert.DoesNotStartWith(TextTableManager.MissingMarker, PrizeSample.ConstructFromValues(type, 0, 1).GetName());
    }

    // The names of the nodes the content's prefabs build: a node line's
    // first word, or the name an included prefab takes.
    private static HashSet<string> PrefabNodeNames(string prefabs)
    {
        HashSet<string> names = new HashSet<string>();
        foreach (string file in Directory.GetFiles(prefabs, "*.prefab", SearchOption.AllDirectories))
            foreach (string raw in File.ReadAllLines(file))
            {
                string line = raw.Trim();
                if (line.Length == 0 || line[0] == '#' || line[0] == '+' || line[0] == '.') continue;
                string[] words = line.Split(' ');
                int asAt = Array.IndexOf(words, "as");
                names.Add(words[0] == "include" && asAt > 0 && asAt + 1 < words.Length ? words[asAt + 1] : words[0]);
            }
        return names;
    }

    // The guide steps' object conditions that name no node of a prefab: a
    // step that waits for an object nothing builds never runs.
    private static List<string> UnbuiltGuideObjects(HashSet<string> nodes)
    {
        List<string> missing = new List<string>();
        GuideStepTable guide = GuideStepTable.GetInstance();
        for (int i = 0; i < guide.stepIds.Count; i++)
        {
            GuideStepAction[] conditions = guide.GetActionsAt(i);
            if (conditions == null) continue;
            foreach (GuideStepAction c in conditions)
                if (c.number == GuideManager.ObjectCondition && !nodes.Contains(c.text)) missing.Add(guide.stepIds[i] + ": " + c.text);
        }
        return missing;
    }

    // The guide's display targets whose path names a node no prefab has: a
    // pointer that looks for it never finds it. A one-character target is a
    // code the guide view resolves itself.
    private static List<string> UnbuiltGuideTargets(HashSet<string> nodes)
    {
        List<string> missing = new List<string>();
        GuideDisplaySampleManager display = GuideDisplaySampleManager.GetInstance();
        foreach (int step in display.GetAllSids())
        {
            string target = display.GetSample(step).targetName;
            if (string.IsNullOrEmpty(target) || target.Length == 1) continue;
            foreach (string part in target.Split('/'))
                if (!nodes.Contains(part))
                {
                    missing.Add(step + ": " + target);
                    break;
                }
        }
        return missing;
    }

    [Test]
    public void EveryGuideTargetNamesNodesOfAPrefab()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        HashSet<string> nodes = PrefabNodeNames(Path.Combine(source, "Content", "Prefabs"));
        CollectionAssert.IsEmpty(UnbuiltGuideTargets(nodes));
        // A target whose path ends in a node no prefab has is named; the
        // view's own codes are not.
        ConfigFixture.Reset();
        ConfigFixture.Write(GuideDisplaySampleManager.TableName, "6002000|1|Missions/no_such_node|0|0|1\n6003000|1|s|0|0|1");
        CollectionAssert.AreEqual(new[] { "6002000: Missions/no_such_node" }, UnbuiltGuideTargets(nodes));
    }

    // The board's card prefabs whose unit view names no HP bar: such a card
    // falls at once at 0 HP instead of when its bar empties.
    public static List<string> CardPrefabsWithoutABar(string folder)
    {
        List<string> missing = new List<string>();
        foreach (string file in Directory.GetFiles(folder, "*.prefab", SearchOption.AllDirectories))
        {
            string[] lines = File.ReadAllLines(file);
            for (int i = 0; i < lines.Length; i++)
            {
                if (lines[i].Trim() != "+ BattleUnitView") continue;
                bool bar = false;
                for (int j = i + 1; j < lines.Length && lines[j].TrimStart().StartsWith("."); j++)
                {
                    string field = lines[j].Trim();
                    if (field.StartsWith(".hpBar = ") && field != ".hpBar = null") bar = true;
                }
                if (!bar) missing.Add(Path.GetFileName(file));
            }
        }
        return missing;
    }

    [Test]
    public void EveryCardPrefabOfTheBoardHasAnHpBar()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        string battle = Path.Combine(source, "Content", "Prefabs", "Battle");
        Assert.IsTrue(File.Exists(Path.Combine(battle, "unit.prefab")), "the board's prefabs are read");
        CollectionAssert.IsEmpty(CardPrefabsWithoutABar(battle));
        // A unit view without the field, or with it empty, is named.
        string scratch = Path.Combine(Path.GetTempPath(), "card-bar-lint-" + Guid.NewGuid().ToString("N"));
        Directory.CreateDirectory(scratch);
        try
        {
            File.WriteAllText(Path.Combine(scratch, "bare.prefab"), "Unit\n  + BattleUnitView\n    .effectAnchor = EffectAnchor\n  EffectAnchor\n");
            File.WriteAllText(Path.Combine(scratch, "empty.prefab"), "Unit\n  + BattleUnitView\n    .hpBar = null\n");
            File.WriteAllText(Path.Combine(scratch, "kept.prefab"), "Unit\n  + BattleUnitView\n    .hpBar = HpBar:HealthBar\n  HpBar\n    + HealthBar\n");
            List<string> named = CardPrefabsWithoutABar(scratch);
            named.Sort();
            CollectionAssert.AreEqual(new[] { "bare.prefab", "empty.prefab" }, named);
        }
        finally { Directory.Delete(scratch, true); }
    }

    [Test]
    public void EveryGuideObjectConditionNamesANodeOfAPrefab()
    {
        string source = Environment.GetEnvironmentVariable("NUVRA_SOURCE_DIR");
        Assert.IsNotNull(source, "NUVRA_SOURCE_DIR names the source folder");
        HashSet<string> nodes = PrefabNodeNames(Path.Combine(source, "Content", "Prefabs"));
        Assert.IsTrue(nodes.Contains("close"), "the prefabs are read");
        CollectionAssert.IsEmpty(UnbuiltGuideObjects(nodes));
        // A step waiting for a node no prefab has is named.
        ConfigFixture.Reset();
        ConfigFixture.Write(GuideStepTable.TableName, "104|1|0|2,close|t\n6002000|6002000|0|2,no_such_node#1,5|u");
        CollectionAssert.AreEqual(new[] { "6002000: no_such_node" }, UnbuiltGuideObjects(nodes));
    }

    // The steps a login's resync moves a stored step to: its resume step,
    // then the moves by what the player has done (a mission cleared, the
    // team filled, a skill trained, a beast owned), each from the step the
    // one before left. Each must be a row of the sequence before the end
    // step, or a lost step report would leave the tutorial on a row that
    // nothing leads on from, or back at the first row. A story step after
    // the end resumes at itself: it is told again and ends the guide again.
    private static readonly int[][] ResyncMoves =
    {
        new[] { 20001000, 23001000 }, new[] { 13001000, 16001000 }, new[] { 9001000, 12001000 }, new[] { 7001000, 8001000 },
        new[] { 8001000, 9001000 }, new[] { 9001000, 8001000 }, new[] { 12001000, 13001000 }, new[] { 16001000, 17001000 },
        new[] { 17001000, 16001000 }, new[] { 101001000, 108001000 }, new[] { 110001000, 103001000 },
    };

    private static bool IsStoryStep(GuideStepTable guide, int row)
    {
        int talk = guide.values2[row];
        return guide.values1[row] == guide.stepIds[row] && (talk == StoryPrologueWindow.TalkId || talk == LevelAnnounceWindow.TalkId);
    }

    private static List<string> ResyncStepsOffTheSequence()
    {
        GuideStepTable guide = GuideStepTable.GetInstance();
        int end = guide.stepIds.IndexOf(GuideManager.EndStep);
        HashSet<int> reached = new HashSet<int>();
        for (int i = 1; i < guide.stepIds.Count; i++) reached.Add(guide.values1[i]);
        for (bool grew = true; grew;)
        {
            grew = false;
            foreach (int[] move in ResyncMoves)
                if (reached.Contains(move[0]) && reached.Add(move[1])) grew = true;
        }
        List<string> off = new List<string>();
        foreach (int step in reached)
        {
            int at = guide.stepIds.IndexOf(step);
            if (at > end && IsStoryStep(guide, at)) continue;
            if (step != GuideManager.EndStep && (at <= 0 || at > end)) off.Add(step.ToString());
        }
        off.Sort();
        return off;
    }

    [Test]
    public void EveryStepALoginResyncsToIsARowOfTheSequence()
    {
        CollectionAssert.IsEmpty(ResyncStepsOffTheSequence());
        // A resume at the team's step with the second mission cleared moves
        // to a step that stands after the end, and one whose skill is
        // trained to a step the table lacks: both are named.
        ConfigFixture.Reset();
        ConfigFixture.Write(GuideStepTable.TableName,
            "104|1|0|2,close|t\n8001000|8001000|0|-|b\n9001000|9001000|0|-|a\n16001000|16001000|0|-|c\n17001000|17001000|0|-|d\n200001000|200001000|0|1,1000|e\n12001000|12001000|0|-|s");
        CollectionAssert.AreEqual(new[] { "12001000", "13001000" }, ResyncStepsOffTheSequence());
        // After the end a story step resuming at itself passes; any other
        // row there is named.
        ConfigFixture.Reset();
        ConfigFixture.Write(GuideStepTable.TableName,
            "104|1|0|2,close|t\n8001000|8001000|0|-|b\n200001000|200001000|0|1,1000|e\n210001000|210001000|15001|-|s\n210003000|210003000|10|-|x");
        List<string> off = ResyncStepsOffTheSequence();
        CollectionAssert.Contains(off, "210003000");
        CollectionAssert.DoesNotContain(off, "210001000");
    }

    // The talent stages of the roads (a mission whose talent flag is set)
    // whose talent is not described: the text the talent windows and the
    // road's preparation show for it is the table's no-value marker or a
    // lone character, which says nothing to the player.
    private static List<string> UndescribedTalentStages(IEnumerable<MissionSample> missions)
    {
        List<string> undescribed = new List<string>();
        foreach (MissionSample m in missions)
        {
            if (m == null || m.heroRoadFlags.Length < 2 || m.heroRoadFlags[1] == 0) continue;
            if (m.GetHeroRoadText(3).Trim().Length <= 1) undescribed.Add(m.sid.ToString());
        }
        return undescribed;
    }

    private static IEnumerable<MissionSample> ShippedMissions()
    {
        foreach (int chapter in StageSampleManager.GetInstance().GetAllSids())
            foreach (int mission in StageSampleManager.GetInstance().GetSample(chapter).missionIds)
                yield return MissionSampleManager.GetInstance().GetSample(mission);
    }

    [Test]
    public void EveryTalentStageOfARoadIsDescribed()
    {
        CollectionAssert.IsEmpty(UndescribedTalentStages(ShippedMissions()));
        // A talent stage with the no-value marker is named; a stage that
        // carries no talent needs no text.
        const string head = "|Trail|The trail|101|1|0#0#5|0|-|1,0,300|2,0,5|-|0|1#1|-|0|3|10|0|101|0#0|";
        MissionSample[] planted =
        {
            MissionSample.Parse("7101" + head + "0#2#1#-"),
            MissionSample.Parse("7102" + head + "0#0#2#-"),
            MissionSample.Parse("7103" + head + "0#1#3#*Keen eye>Attack +20"),
        };
        CollectionAssert.AreEqual(new[] { "7101" }, UndescribedTalentStages(planted));
    }
}
