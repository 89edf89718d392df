// What the probe reads of the list rows and item controls the windows'
// lists make: each line is said once (through SayPiece), so a road reads
// what was drawn, not how often.
using System;
using System.Collections.Generic;
using NuvraEngine;

public partial class RoadProbe
{
    private void WatchListedPieces()
    {
        WindowManager windows = WindowManager.get_Instance();
        if (windows == null) return;
        List<WindowBase> open = windows.StackedWindows();
        open.AddRange(windows.popupWindows);
        foreach (WindowBase w in open)
        {
            if (w == null || !w.IsOpen) continue;
            WatchShopRows(w);
            WatchExchangeDetail(w);
            WatchTitleRows(w);
            WatchBeastIcons(w);
            WatchBeastRing(w as BeastCarouselWindow);
            WatchMissionRowAwards(w);
            WatchLevelRewardRows(w as TaskAwardWindow);
            WatchLuckyCounts(w);
            WatchDrawPrices(w as LuckyDrawDetailWindow);
            WatchStageNames(w);
            WatchChooserCells(w as CardChooseWindow);
            WatchGoodsFrames(w);
            WatchStoreEquipRows(w as StoreWindow);
            EquipChangeWindow strengthening = w as EquipChangeWindow;
            if (strengthening != null) WatchStrengtheningSlots(strengthening);
            // The mine team's confirm as drawn ("mine team confirm off|on").
            MineTeamCreateWindow mineTeam = w as MineTeamCreateWindow;
            if (mineTeam != null && mineTeam.confirmButton != null) SayPiece("mine team confirm " + (mineTeam.confirmButton.disabled ? "off" : "on"));
        }
    }

    // The frame the rotating shops' goods rows and their buy window draw
    // about a goods' icon ("goods frame <goods id> <sprite> over|under the
    // icon in <window>").
    private void WatchGoodsFrames(WindowBase w)
    {
        TavrekBuyWindow box = w as TavrekBuyWindow;
        if (box != null && box.goods != null) SayGoodsFrame(box.goods, box.qualityFrame, box.iconTexture, w);
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(ShopGoodsEntryItem), false))
        {
            ShopGoodsEntryItem row = (ShopGoodsEntryItem)c;
            if (row.goods != null) SayGoodsFrame(row.goods, row.qualityFrame, row.iconTexture, w);
        }
    }

    private void SayGoodsFrame(Goods goods, UIAtlasSprite frame, UITextureImage icon, WindowBase w)
    {
        if (frame == null || icon == null || string.IsNullOrEmpty(frame.spriteName)) return;
        SayPiece("goods frame " + goods.sid + " " + frame.spriteName + (frame.depth > icon.depth ? " over" : " under") + " the icon in " + w.GetType().Name);
    }

    // The strengthening's add slots as drawn ("strengthen add slot <name>
    // <frame> <caption> | <words inside the frame>") and each material slot that holds a piece
    // ("strengthen material <slot> <piece>"); the golden
    // "strengthen-material-added" a few frames after the first piece shows.
    private void WatchStrengtheningSlots(EquipChangeWindow w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(EquipChangeItemButton), false))
        {
            EquipChangeItemButton slot = (EquipChangeItemButton)c;
            if (EquipChangeItemButton.AddSlotListMode(slot.name) == 0) continue;
            Transform caption = slot.transform.Find("Caption");
            Transform inside = slot.transform.Find("Plus");
            SayPiece("strengthen add slot " + slot.name + " " + (slot.frameSprite == null ? "-" : slot.frameSprite.spriteName) + " "
                     + (caption == null ? "-" : TextOf(caption.GetComponent<UITextLabel>())) + " | "
                     + (inside == null ? "-" : TextOf(inside.GetComponent<UITextLabel>()).Replace("\n", " / ")));
        }
        foreach (EquipChangeItemButton slot in w.materialSlots)
            if (slot != null && slot.equip != null && slot.equip.GetSample() != null)
            {
                SayPiece("strengthen material " + slot.name + " " + slot.equip.GetSample().name);
                if (materialShownFrame < 0) materialShownFrame = frame;
            }
        if (goldens && materialShownFrame >= 0 && frame - materialShownFrame >= ShopRowsFrames && BundleLoader.loadsPending == 0)
            Keep("strengthen-material-added");
    }

    private int materialShownFrame = -1;

    // Each of the store's equipment rows once its name is laid out: the
    // scale its name is printed at and whether the printed name keeps clear
    // of the row's action button ("store equip row <piece> at scale <s>,
    // clear of|over its button").
    private void WatchStoreEquipRows(StoreWindow w)
    {
        if (w == null) return;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(EquipListItem), false))
        {
            EquipListItem row = (EquipListItem)c;
            UITextLabel name = row.nameLabel;
            if (row.equip == null || row.equip.GetSample() == null || name == null || !name.gameObject.activeInHierarchy
                || name.printedSize.x <= 0 || row.actionButton == null || !row.actionButton.gameObject.activeInHierarchy)
                continue;
            UIAtlasSprite button = row.actionButton.GetComponent<UIAtlasSprite>();
            if (button == null) continue;
            Vector3 n = name.transform.localPosition;
            Vector3 b = button.transform.localPosition;
            Rect printed = new Rect(n.x - name.printedSize.x / 2f, n.y - name.printedSize.y / 2f, name.printedSize.x, name.printedSize.y);
            Rect drawn = new Rect(b.x - button.width / 2f, b.y - button.height / 2f, button.width, button.height);
            SayPiece("store equip row " + row.equip.GetSample().name + " at scale " + name.glyphScale.ToString("0.00") + ", "
                     + (printed.Overlaps(drawn) ? "over" : "clear of") + " its button");
        }
    }

    // Each exchange row's detail button shown, with the screen point a tap
    // takes ("exchange detail button <offer> at <x>,<y>"), and an offer's
    // detail as drawn ("exchange detail <name> | <line> / <line> ..."),
    // with the mark "exchange.detail.shown" and the golden "exchange-detail"
    // a few frames on.
    private void WatchExchangeDetail(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(ExchangeDetailButton), false))
        {
            ExchangeDetailButton button = (ExchangeDetailButton)c;
            ExchangeSample offer = ExchangeDetailButton.OfferOf(button.entryItem);
            UICamera ui = UICamera.FindCameraForLayer(button.gameObject.layer);
            if (offer == null || ui == null || ui.ownCamera == null) continue;
            Vector3 p = ui.ownCamera.WorldToScreenPoint(button.transform.position);
            SayPiece("exchange detail button " + offer.sid + " at " + (int)(p.x / 2) + "," + (int)((Screen.height - p.y) / 2));
        }
        ExchangeDetailWindow detail = w as ExchangeDetailWindow;
        if (detail == null || detail.offer == null || detail.linesLabel == null) return;
        SayPiece("exchange detail " + TextOf(detail.nameLabel) + " | " + detail.linesLabel.text.Replace("\n", " / "));
        if (Mark("exchange.detail.shown")) exchangeDetailFrame = frame;
        if (goldens && frame - exchangeDetailFrame >= ShopRowsFrames && BundleLoader.loadsPending == 0) Keep("exchange-detail");
    }

    private int exchangeDetailFrame = -1;

    // Each title row a window lists, as drawn: "title row <window> <row>
    // <badge> <name> | <line> / <line> ...", then the mark
    // "title.rows.<window>.<rows>" and a few frames on the golden
    // "title-rows.<window>".
    private void WatchTitleRows(WindowBase w)
    {
        int rows = 0;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(TitleRankItem), false))
        {
            TitleRankItem row = (TitleRankItem)c;
            if (row.nameLabel == null || string.IsNullOrEmpty(row.nameLabel.text)) continue;
            rows++;
            List<string> texts = new List<string>();
            if (row.lineGrid != null)
                foreach (Component lc in row.lineGrid.GetComponentsInChildren(typeof(UITextLabel), false)) texts.Add(((UITextLabel)lc).text);
            SayPiece("title row " + w.GetType().Name + " " + row.name + " " + (row.gradeSprite == null ? "-" : row.gradeSprite.spriteName) + " "
                     + row.nameLabel.text + " | " + string.Join(" / ", texts.ToArray()));
        }
        if (rows == 0) return;
        string window = w.GetType().Name;
        if (Mark("title.rows." + window + "." + rows)) titleRowsFrame = frame;
        if (goldens && frame - titleRowsFrame >= ShopRowsFrames && BundleLoader.loadsPending == 0) Keep("title-rows." + window);
    }

    private int titleRowsFrame = -1;

    // Each mission row's award as drawn: "mission award <mission> <number>
    // <icon's item> count <its words|hidden> taps <on|off>".
    private void WatchMissionRowAwards(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(MissionAwardItem), false))
        {
            MissionAwardItem item = (MissionAwardItem)c;
            if (item.mission == null || item.shownIcon == null) continue;
            GoodsIconButton icon = item.shownIcon.GetComponent<GoodsIconButton>();
            Collider box = item.shownIcon.GetComponent<Collider>();
            string shown = icon == null ? "-" : icon.prop != null ? icon.prop.GetName() : icon.card != null ? icon.card.GetName() : icon.equip != null ? icon.equip.GetName() : "prize";
            bool counted = icon != null && icon.countLabel != null && icon.countLabel.gameObject.activeInHierarchy;
            SayPiece("mission award " + item.mission.sid + " " + TextOf(item.numberLabel) + " " + shown + " count "
                     + (counted ? TextOf(icon.countLabel) : "hidden")
                     + " taps " + (box != null && box.enabled ? "on" : "off"));
        }
    }

    // Each level-up reward row as drawn, once its picture is in: "level
    // reward row <row> Lv.<level> <name> <picture> reached|not reached,
    // progress <done>/<span>".
    private void WatchLevelRewardRows(TaskAwardWindow w)
    {
        if (w == null || w.rewardList == null || !w.rewardList.gameObject.activeInHierarchy) return;
        foreach (Component c in w.rewardList.GetComponentsInChildren(typeof(LevelRewardItem), false))
        {
            LevelRewardItem row = (LevelRewardItem)c;
            UITextureImage picture = row.rewardIcon == null ? null : row.rewardIcon.pictureWidget as UITextureImage;
            if (picture == null || picture.mainTexture == null || row.progressElement == null) continue;
            Transform mark = row.rewardIcon.transform.Find(GoodsIconButton.MarkChild);
            SayPiece("level reward row " + row.name + " " + TextOf(row.levelLabel) + " " + TextOf(row.nameLabel) + " " + picture.mainTexture.name + " "
                     + (mark != null && mark.gameObject.activeSelf ? "reached" : "not reached") + ", progress "
                     + row.progressElement.done.ToString("0.##", System.Globalization.CultureInfo.InvariantCulture) + "/" + row.progressElement.span);
        }
    }

    // The counting lucky-draw panel as it stands, each time it changes:
    // "lucky counts <draws left> <prizes left> balance <balance> ranking
    // [<line>|...]".
    private void WatchLuckyCounts(WindowBase w)
    {
        LuckyDrawPanel panel = w.GetComponentInChildren<LuckyDrawPanel>();
        if (panel == null || panel.firstCountLabel == null || string.IsNullOrEmpty(panel.firstCountLabel.text)) return;
        List<string> lines = new List<string>();
        if (panel.rankTicker != null && panel.rankTicker.lineParent != null)
            foreach (Component c in panel.rankTicker.lineParent.GetComponentsInChildren(typeof(UITextLabel), false))
                lines.Add(((UITextLabel)c).text);
        SayPiece("lucky counts " + TextOf(panel.firstCountLabel) + " " + TextOf(panel.secondCountLabel) + " balance " + TextOf(panel.balanceLabel)
                 + " ranking [" + string.Join("|", lines.ToArray()) + "]");
    }

    // A draw's two prices, each by the icon it stands beside: "draw prices
    // <draw> once <icon> <cost> | many <icon> <cost>".
    private void WatchDrawPrices(LuckyDrawDetailWindow w)
    {
        if (w == null || w.draw == null || w.singleCostIcon == null || w.multiCostIcon == null) return;
        SayPiece("draw prices " + w.draw.GetName() + " once " + w.singleCostIcon.spriteName + " " + TextOf(w.singleCostLabel)
                 + " | many " + w.multiCostIcon.spriteName + " " + TextOf(w.multiCostLabel));
    }

    // The card chooser's cells that are team card slots: "chooser cell
    // <cell> slot mode <mode> <card>".
    private void WatchChooserCells(CardChooseWindow w)
    {
        if (w == null) return;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(TeamCardSlotButton), false))
        {
            TeamCardSlotButton cell = (TeamCardSlotButton)c;
            if (cell.card != null) SayPiece("chooser cell " + cell.name + " slot mode " + cell.mode + " " + cell.card.GetName());
        }
    }

    // The stage names a window's pages show: "stage name <window> <page>
    // <stage> \"<name>\"".
    private void WatchStageNames(WindowBase w)
    {
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(StageNameItem), false))
        {
            StageNameItem item = (StageNameItem)c;
            if (item.stageId == 0) continue;
            SayPiece("stage name " + w.GetType().Name + " " + item.transform.parent.name + " " + item.stageId + " \"" + TextOf(item.nameLabel) + "\"");
        }
    }

    // Each beast icon a window shows, once its picture is in: "beast icon
    // <window> <beast> <picture> <tint>" (the tint "grey" or "white").
    private void WatchBeastIcons(WindowBase w)
    {
        if (BundleLoader.loadsPending != 0) return;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(BeastIconButton), false))
        {
            BeastIconButton icon = (BeastIconButton)c;
            Card card = icon.beast == null ? null : icon.beast.GetOwnedOrFirstStageCard();
            if (card == null || icon.iconImage == null) continue;
            Texture t = icon.iconImage.mainTexture;
            SayPiece("beast icon " + w.GetType().Name + " " + card.GetName() + " " + (t == null ? "none" : t.name) + " "
                     + (icon.iconImage.color == BeastIconButton.Greyed ? "grey" : icon.iconImage.color == Color.white ? "white" : "other"));
        }
    }

    // The beast ring's centre once it stands at full size with its name
    // shown under it: "beast ring centre <beast> at full size, named
    // <name>".
    private void WatchBeastRing(BeastCarouselWindow w)
    {
        if (w == null || w.centreNode == null || w.centreNode.item == null || w.nameLabel == null) return;
        BeastCarouselItem item = w.centreNode.item;
        Card card = item.chain == null ? null : item.chain.GetOwnedOrFirstStageCard();
        if (card == null || item.transform.localScale.x < 0.99f || w.nameLabel.alpha < 0.95f) return;
        SayPiece("beast ring centre " + card.GetName() + " at full size, named " + TextOf(w.nameLabel));
    }

    private static string TextOf(UITextLabel label)
    {
        return label == null || !label.gameObject.activeInHierarchy ? "-" : label.text;
    }

    // Each goods row a shop window lists, as drawn: "shop row <window> kind
    // <kind> <row> <name> | <quantity> | <caption> <price> | <bought/limit>
    // | <buy caption> on|off", then the mark "shop.rows.<window>.<rows>"
    // once its rows stand filled; its golden "shop-rows.<window>" a few
    // frames on, once no picture is still loading.
    private const int ShopRowsFrames = 10;
    private readonly Dictionary<string, int> shopRowsListedFrame = new Dictionary<string, int>();

    private void WatchShopRows(WindowBase w)
    {
        int rows = 0;
        foreach (Component c in w.gameObject.GetComponentsInChildren(typeof(GoodsShopRow), false))
        {
            GoodsShopRow row = (GoodsShopRow)c;
            if (row.goods == null) continue;
            rows++;
            string buy = row.buyButton == null || !row.buyButton.gameObject.activeInHierarchy ? "no buy"
                : TextOf(row.buyButton.textLabel) + (row.buyButton.disabled ? " off" : " on");
            SayPiece("shop row " + w.GetType().Name + " kind " + row.shopKind + " " + row.name + " " + TextOf(row.nameLabel) + " | "
                     + TextOf(row.countLabel) + " | " + TextOf(row.limitCaption) + " " + TextOf(row.priceLabel) + " | "
                     + TextOf(row.limitLabel) + " | " + buy);
        }
        if (rows == 0) return;
        string window = w.GetType().Name;
        if (Mark("shop.rows." + window + "." + rows)) shopRowsListedFrame[window] = frame;
        int listed;
        if (goldens && shopRowsListedFrame.TryGetValue(window, out listed) && frame - listed >= ShopRowsFrames && BundleLoader.loadsPending == 0)
            Keep("shop-rows." + window);
    }
}
