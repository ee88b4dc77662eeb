#pragma once

#include "screens/base/Screen.h"
#include "screens/support/TicketRules.h"

class FilterScreen;
class FXDefaultTextInput;
class FXTextInput;

/// The form of a new support ticket: category, problem, the payment where it matters, and the message.
class SupportNewTicket final : public Screen {
public:
    static constexpr int STATE_CATEGORY_BETA_FEEDBACK = TicketRules::STATE_CATEGORY_BETA_FEEDBACK;

    /// `category` is chosen at the start; -1 takes the first.
    explicit SupportNewTicket(int category = -1);

    void onButtonClick(FXButton& button) override;
    void dispose() override;

private:
    enum class Choice { CATEGORY, PROBLEM, PAYMENT };

    void onLoadComplete() override;
    void chooseCategory(int index);
    void chooseProblem(int index);
    void choosePayment(int index);
    void showPaymentSection(bool shown);
    void openList(Choice choice);
    void send();
    Value details() const;

    int mPresetCategory;
    int mCategory = 0;
    int mProblemState = TicketRules::STATE_PROBLEM_OTHERS;
    int mPaymentState = TicketRules::STATE_PAYMENT_SMS;
    int mCategoryIndex = 0;
    int mProblemIndex = 0;
    int mPaymentIndex = 0;
    ValueList mCategories;
    ValueList mProblems;
    ValueList mPayments;
    Weak<FilterScreen> mList;
    Ref<FXDefaultTextInput> mMessage;
};
