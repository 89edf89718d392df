// Alerts: a title, a message and buttons, shown over everything until a
// button dismisses them. Shown alerts are listed in the order they came, so
// the player's input (and a test) can answer the front one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat
{
class AlertView : public std::enable_shared_from_this<AlertView>
{
public:
    using DismissHandler = std::function<void(AlertView&, int buttonIndex)>;

    AlertView(std::string title, std::string message, std::vector<std::string> buttons, int tag = 0,
              DismissHandler onDismiss = nullptr);

    const std::string& title() const { return m_Title; }
    const std::string& message() const { return m_Message; }
    const std::vector<std::string>& buttons() const { return m_Buttons; }
    int tag() const { return m_Tag; }
    bool visible() const { return m_Visible; }

    // Puts the alert at the front of the shown alerts (once).
    void show();
    // Hides the alert and then tells the handler which button was pressed;
    // an index outside the buttons, or an alert not shown, does nothing.
    void dismissWithClickedButtonIndex(int index);

    // The shown alerts, oldest first.
    static std::vector<std::shared_ptr<AlertView>> visibleAlerts();
    static std::shared_ptr<AlertView> frontAlert();
    // Hides every alert without calling handlers (tests, shut-down).
    static void removeAll();

private:
    std::string m_Title, m_Message;
    std::vector<std::string> m_Buttons;
    int m_Tag;
    DismissHandler m_OnDismiss;
    bool m_Visible = false;
};
} // namespace plat
