/*
 * Keeps one process-wide list of shown alerts, whose shared pointers keep each alert alive while
 * it is up. Showing appends to the list and dismissing erases from it, with the visible flag
 * changed alongside so the two agree. The newest alert is therefore the front one. Nothing here
 * locks the list, so calls must stay on one thread.
 */
#include "PlatformKit/Views/AlertView.h"

#include "PlatformKit/App/Timeline.h"
#include "PlatformKit/Foundation/Log.h"

#include <algorithm>

namespace plat
{
namespace
{
std::vector<std::shared_ptr<AlertView>>& ShownAlerts()
{
    static std::vector<std::shared_ptr<AlertView>> alerts;
    return alerts;
}
} // namespace

AlertView::AlertView(std::string title, std::string message, std::vector<std::string> buttons, int tag,
                     DismissHandler onDismiss)
    : m_Title(std::move(title)), m_Message(std::move(message)), m_Buttons(std::move(buttons)), m_Tag(tag),
      m_OnDismiss(std::move(onDismiss))
{
}

void AlertView::show()
{
    if (m_Visible)
        return;
    m_Visible = true;
    // Needs the alert to be owned by a shared_ptr already.
    ShownAlerts().push_back(shared_from_this());
    Log(LogLevel::Info, "alert: %s: %s", m_Title.c_str(), m_Message.c_str());
    // A scripted run can wait on the alert instead of on a frame count.
    RaiseTimelineMark("alert");
}

void AlertView::dismissWithClickedButtonIndex(int index)
{
    if (!m_Visible || index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    // The erase below may drop the last other owner; this copy keeps the alert alive through its
    // handler.
    std::shared_ptr<AlertView> self = shared_from_this();
    m_Visible = false;
    auto& alerts = ShownAlerts();
    alerts.erase(std::remove(alerts.begin(), alerts.end(), self), alerts.end());
    if (m_OnDismiss)
        m_OnDismiss(*this, index);
}

std::vector<std::shared_ptr<AlertView>> AlertView::visibleAlerts() { return ShownAlerts(); }

std::shared_ptr<AlertView> AlertView::frontAlert()
{
    auto& alerts = ShownAlerts();
    return alerts.empty() ? nullptr : alerts.back();
}

void AlertView::removeAll()
{
    for (auto& alert : ShownAlerts())
        alert->m_Visible = false;
    ShownAlerts().clear();
}
} // namespace plat
