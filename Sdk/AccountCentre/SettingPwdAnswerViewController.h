// Sets or replaces the account's security question and answer: a question
// picked from the drop-down menu, an answer typed, checked and sent.
#pragma once

#include "PlatformKit/Views/TextControls.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"
#include "Sdk/AccountCentre/ProblemMenu.h"

// A forward declaration is enough here, since the class appears only behind shared pointers and
// references. Code that uses the fields returned below must include their full definition.
class KTBaseTextField;

// One object serves as delegate for the text fields and for the problem menu. The text field
// callbacks are handed the field concerned, so an implementation can tell the question from the
// answer by address.
class SettingPwdAnswerViewController : public AccountSafeTableViewController,
                                       public plat::TextFieldDelegate,
                                       public ProblemMenuDelegate
{
public:
    ~SettingPwdAnswerViewController() override;
    void viewDidLoad() override;

    void chooseProblem();
    void selectEvent(const std::string& question) override;
    void touchesEnded();
    void didChangeTextFeildValue();
    void bindPasswordQuestion();
    void BindFinished(const plat::Notification& notification);

    // Every byte but the unreserved letters, digits and "-._~" escaped.
    static std::string encodeToPercentEscapeString(const std::string& text);

    bool textFieldShouldBeginEditing(plat::TextField& field) override;
    bool textFieldShouldChangeCharacters(plat::TextField& field, size_t location, size_t length,
                                         const std::string& replacement) override;
    bool textFieldShouldReturn(plat::TextField& field) override;

    // These accessors dereference their pointers unchecked. The pointers start out null, so the
    // controls must have been created before the first call.
    KTBaseTextField& questionTextfield() const { return *m_Question; }
    KTBaseTextField& answerTextfield() const { return *m_Answer; }
    plat::ImageView& selectProblemImage() const { return *m_Arrow; }
    ProblemMenu& problemMenu() const { return *m_Menu; }
    plat::Button& bindButton() const { return *m_Bind; }

private:
    // The returned references don't extend a control's life; the page shares ownership through
    // these pointers.
    std::shared_ptr<KTBaseTextField> m_Question, m_Answer;
    std::shared_ptr<plat::ImageView> m_Arrow;
    std::shared_ptr<ProblemMenu> m_Menu;
    std::shared_ptr<plat::Button> m_Bind;
};
