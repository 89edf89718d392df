// Proves the account by the answer to its security question; the question
// is shown, the answer typed, checked in form here and by the server.
#pragma once

#include "PlatformKit/Views/TextControls.h"
#include "Sdk/AccountCentre/AccountSafeTableViewController.h"

class KTBaseTextField;

inline constexpr const char* kIdQuestionPrefix = "您的身份证";

class VerifyPsdAnswerViewController : public AccountSafeTableViewController, public plat::TextFieldDelegate
{
public:
    ~VerifyPsdAnswerViewController() override;
    void viewDidLoad() override;

    void didChangeTextFeildValue();
    void bindPasswordQuestion();
    void BindFinished(const plat::Notification& notification);
    void touchesEnded();

    bool textFieldShouldChangeCharacters(plat::TextField& field, size_t location, size_t length,
                                         const std::string& replacement) override;
    bool textFieldShouldReturn(plat::TextField& field) override;

    KTBaseTextField& questionTextfield() const { return *m_Question; }
    KTBaseTextField& answerTextfield() const { return *m_Answer; }
    plat::Button& bindButton() const { return *m_Bind; }

private:
    std::shared_ptr<KTBaseTextField> m_Question, m_Answer;
    std::shared_ptr<plat::Button> m_Bind;
};
