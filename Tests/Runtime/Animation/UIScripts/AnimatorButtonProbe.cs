// Sits on a button whose visual states are animator triggers. The animator
// is switched off so that only this script advances it; each frame one
// pointer event reaches the button, the animator steps a tenth of a second,
// and the state it plays and the x its clip writes onto "Face" are logged
// as "AnimatorButton <frame> <state> face <x>".
using System.Globalization;
using NuvraEngine;
using NuvraEngine.EventSystems;
using NuvraEngine.UI;

namespace NuvraAnimatorFixture
{
    public class AnimatorButtonProbe : MonoBehaviour
    {
        private static readonly string[] kStates = { "Normal", "Highlighted", "Pressed", "Disabled" };
        private int frame;
        private Animator animator;
        private PushButton button;

        void Start()
        {
            animator = GetComponent<Animator>();
            animator.enabled = false;
            button = gameObject.AddComponent<PushButton>();
            button.TransitionKind = StateTransitionKind.AnimatorTrigger;
        }

        void Update()
        {
            ++frame;
            PointerEventData pointer = new PointerEventData(null);
            string happened = "";
            switch (frame)
            {
                case 2: button.HandlePointerEnter(pointer); happened = "enter"; break;
                case 3: button.HandlePointerDown(pointer); happened = "down"; break;
                case 4: button.HandlePointerUp(pointer); happened = "up"; break;
                case 5: button.HandlePointerExit(pointer); happened = "exit"; break;
                case 6: button.AcceptsInput = false; happened = "refuse input"; break;
                case 7: button.AcceptsInput = true; happened = "accept input"; break;
            }
            animator.Update(0.1f);
            string state = "?";
            foreach (string name in kStates)
                if (animator.GetCurrentAnimatorStateInfo(0).IsName(name))
                    state = name;
            Transform face = transform.Find("Face");
            Debug.Log("AnimatorButton " + frame + " " + happened + " " + state + " face "
                + face.localPosition.x.ToString("F2", CultureInfo.InvariantCulture));
        }
    }
}
