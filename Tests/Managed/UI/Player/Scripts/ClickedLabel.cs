// The sample script: sets its label's text to "Clicked" when its button is
// clicked.
namespace NuvraEngine.UI.PlayerFixture
{
    public class ClickedLabel : MonoBehaviour
    {
        public PushButton button;
        public TextGraphic label;

        private void Start()
        {
            button.ClickEvent.AddHandler(OnClicked);
        }

        private void OnClicked()
        {
            label.Content = "Clicked";
            Debug.Log("ui label " + label.Content + " frame " + Time.frameCount);
        }
    }
}
