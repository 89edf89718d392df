// Carried items: the hosted checks play the event camera's messages on items
// off the screen; the timeline drags a real item into a bin.
using NuvraEngine;

namespace ToolkitTest
{
    public partial class InputScenarios
    {
        private UICarryItem carried;

        private UIAtlasSprite Tile(GameObject parent, string name, string sprite, int size)
        {
            UIAtlasSprite s = UIToolkitUtil.CreateAtlasSprite(parent, sheet, sprite);
            s.name = name;
            s.SetDimensions(size, size);
            s.depth = 50;
            UIToolkitUtil.AttachWidgetCollider(s.gameObject);
            return s;
        }

        // The messages one pointer sends while it presses, drags by moved
        // pixels and lets go over the surface.
        private static void PlayDrag(GameObject go, Vector2 moved, GameObject surface)
        {
            UICamera.MouseOrTouch pointer = new UICamera.MouseOrTouch();
            UICamera.activePointer = pointer;
            UICamera.activePointerId = 7;
            pointer.draggedTarget = go;
            go.SendMessage("OnPress", true, SendMessageOptions.DontRequireReceiver);
            pointer.accumulatedDelta = moved;
            go.SendMessage("OnDragStart", SendMessageOptions.DontRequireReceiver);
            GameObject dragged = pointer.draggedTarget;
            dragged.SendMessage("OnDrag", moved, SendMessageOptions.DontRequireReceiver);
            UICamera.pointerTarget = surface;
            dragged.SendMessage("OnDragEnd", SendMessageOptions.DontRequireReceiver);
            UICamera.pointerTarget = null;
            UICamera.activePointer = null;
            UICamera.activePointerId = -1;
        }

        private UICarryItem Carryable(GameObject parent, string name, float x)
        {
            UIAtlasSprite s = Tile(parent, name, "btn_blue_normal", 40);
            s.cachedTransform.localPosition = new Vector3(x, 0f, 5f);
            return s.gameObject.AddComponent<UICarryItem>();
        }

        private void CarryChecks()
        {
            GameObject shelf = Plain("Shelf");
            GameObject box = Plain("Box");
            box.transform.localPosition = new Vector3(4000f, 200f, 0f);
            box.AddComponent<UIDropTarget>();
            object[,] rules =
            {
                { UICarryItem.CarryStartRule.MostlyHorizontal, new Vector2(30f, 30f), true },
                { UICarryItem.CarryStartRule.MostlyVertical, new Vector2(-30f, 30f), true },
                { UICarryItem.CarryStartRule.MostlyHorizontal, new Vector2(10f, 30f), false },
                { UICarryItem.CarryStartRule.MostlyVertical, new Vector2(30f, 10f), false },
                { UICarryItem.CarryStartRule.AfterHold, new Vector2(30f, 0f), false },
            };
            for (int i = 0; i < rules.GetLength(0); ++i)
            {
                UICarryItem item = Carryable(shelf, "Rule" + i, 40f * i);
                item.startRule = (UICarryItem.CarryStartRule)rules[i, 0];
                Vector3 before = item.transform.position;
                PlayDrag(item.gameObject, (Vector2)rules[i, 1], box);
                bool started = item.transform.parent == box.transform;
                Check(started == (bool)rules[i, 2], item.startRule + " moved by " + rules[i, 1] + (started ? " starts" : " does not start") + " a drag");
                if (!started)
                    Check(item.transform.position == before && item.touchId == UICarryItem.NoTouch, "an item that never started stays put and idle");
            }

            // A short hold leaves the scroll view's forwarder on.
            UICarryItem held = Carryable(shelf, "Held", 300f);
            held.startRule = UICarryItem.CarryStartRule.AfterHold;
            UIDragScrollForwarder forwarder = held.gameObject.AddComponent<UIDragScrollForwarder>();
            PlayDrag(held.gameObject, new Vector2(50f, 0f), box);
            Check(forwarder.enabled && held.transform.parent == shelf.transform, "a press shorter than the hold keeps the forwarder on");

            // No carry layer: the item stays under its parent while dragged,
            // keeps its world position and has its depth reset; a drop on
            // nothing takes it back.
            UICarryItem plain = Carryable(shelf, "Plain", 400f);
            Vector3 world = plain.transform.position;
            UICamera.activePointer = new UICamera.MouseOrTouch();
            UICamera.activePointerId = 7;
            plain.SendMessage("OnDragStart");
            Check(plain.transform.parent == shelf.transform && plain.transform.localPosition.z == 0f && plain.isCarried,
                  "without a carry layer the item is dragged under its own parent, at depth 0");
            Check(!plain.GetComponent<Collider>().enabled, "a dragged item does not catch the raycasts");
            float units = UIToolkitUtil.FindUpwards<UIScreenRoot>(shelf).unitsPerScreenPixel;
            plain.SendMessage("OnDrag", new Vector2(10f, -4f));
            Check(plain.transform.localPosition == new Vector3(400f + 10f * units, -4f * units, 0f),
                  "a drag moves by its pixels in UI units, not to " + plain.transform.localPosition);
            // Another pointer neither moves nor drops it.
            UICamera.activePointerId = 8;
            plain.SendMessage("OnDrag", new Vector2(10f, 0f));
            plain.SendMessage("OnDragEnd");
            Check(plain.isCarried && plain.transform.localPosition.x == 400f + 10f * units, "only the pointer that started the drag moves or drops the item");
            UICamera.activePointerId = 7;
            UICamera.pointerTarget = null;
            plain.SendMessage("OnDragEnd");
            Check(!plain.isCarried && plain.transform.parent == shelf.transform && plain.GetComponent<Collider>().enabled,
                  "dropped on nothing, the item is back under its parent and hit again");
            UICamera.activePointer = null;
            UICamera.activePointerId = -1;
            Check(world.x != plain.transform.position.x, "the drag moved the item in the world");

            // A copy is dragged; it dies on release, even in a container, and
            // the source is left alone.
            UICarryItem source = Carryable(shelf, "Source", 500f);
            source.carriesCopy = true;
            Vector3 sourceAt = source.transform.localPosition;
            int shelfChildren = shelf.transform.childCount;
            PlayDrag(source.gameObject, new Vector2(30f, 0f), box);
            Check(source.transform.parent == shelf.transform && source.transform.localPosition == sourceAt &&
                  source.GetComponent<Collider>().enabled && !source.isCarried,
                  "a copied drag leaves its source untouched");
            Check(shelf.transform.childCount == shelfChildren && box.transform.childCount == Rules(rules),
                  "the copy is destroyed on release, even dropped into a container");

            // The last carry layer enabled holds the slot; disabling another
            // one leaves it.
            GameObject first = Plain("LayerA");
            GameObject second = Plain("LayerB");
            UICarryLayer a = first.AddComponent<UICarryLayer>();
            UICarryLayer b = second.AddComponent<UICarryLayer>();
            a.enabled = false;
            Check(UICarryLayer.root == second.transform, "disabling a carry layer that does not hold the slot leaves it");
            b.enabled = false;
            Check(UICarryLayer.root == null, "disabling the one that holds it clears it");
            NuvraEngine.Object.Destroy(first);
            NuvraEngine.Object.Destroy(second);
        }

        private static int Rules(object[,] rules)
        {
            int n = 0;
            for (int i = 0; i < rules.GetLength(0); ++i)
                if ((bool)rules[i, 2]) n++;
            return n;
        }

        // The timeline drags the item at the left into the bin at the right,
        // through a carry layer.
        private void BuildCarry()
        {
            GameObject layer = UIToolkitUtil.AddChild(root.gameObject, false);
            layer.name = "CarryLayer";
            layer.AddComponent<UICarryLayer>();
            GameObject shelf = UIToolkitUtil.AddChild(root.gameObject, false);
            shelf.name = "CarryShelf";
            shelf.transform.localPosition = new Vector3(-250f, 0f, 0f);
            UIAtlasSprite item = Tile(shelf, "CarriedItem", "btn_blue_normal", 60);
            carried = item.gameObject.AddComponent<UICarryItem>();
            UIAtlasSprite target = Tile(root.gameObject, "Bin", "frame_gold", 120);
            target.type = UIImageBase.Type.Sliced;
            target.depth = 45;
            target.cachedTransform.localPosition = new Vector3(250f, 0f, 0f);
            target.gameObject.AddComponent<UIDropTarget>();
        }

        private void ReportCarry()
        {
            Transform t = carried.transform;
            Say("carried item under " + t.parent.name + " at " + Mathf.RoundToInt(t.localPosition.x) + "," +
                Mathf.RoundToInt(t.localPosition.y) + "," + Mathf.RoundToInt(t.localPosition.z) + " carried " + carried.isCarried);
        }
    }
}
