/*
 * Takes an account name and password, signs in, and lets the cloud's answer decide the next step.
 * The path runs from OnSignIn to OnSignedIn and on to OnCopyFound, OnNoCopy or OnReadFailed. The
 * loading screen goes up and the buttons go off with the request, so a second one cannot be
 * started by button meanwhile, and each ending takes the loading screen down again. The answer
 * callbacks check the node's life first, because the panel may be gone when an answer arrives.
 */
#include "game/ui/cloud/SignInPanel.h"

#include "engine/Engine.h"
#include "engine/ui/TextField.h"
#include "game/config/Language.h"
#include "game/online/AuthenController.h"
#include "game/online/CloudDataManager.h"
#include "game/tools/GameContext.h"
#include "game/ui/LoadingController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/cloud/ChooseProgressPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "platform/Reachability.h"

namespace sproutwar {

namespace {

// Having no reachability service counts as having no network.
bool NetworkAvailable() {
    const plat::Reachability* reachability = GameContext::Get().reachability;
    return reachability && reachability->NetworkAvailable();
}

void Notice(const char* key, const char* english) {
    BehaviourCore::nu()->ShowNotice(Language::GetFormat(key, english));
}

void ShowLoading(bool shown) {
    if (LoadingController* loading = BehaviourCore::uic()->LoadingController)
        shown ? loading->Show() : loading->Hide();
}

}  // namespace

void SignInPanel::OpenFromSettings() {
    if (!NetworkAvailable()) return Notice(kNoInternetKey, kNoInternet);
    if (SignInPanel* panel = uic()->SignInPanel) panel->OnOpen();
}

void SignInPanel::OnOpen() {
    PanelUIController::OnOpen();
    FieldAccount->placeholder = Language::GetFormat(kAccountKey, kAccount);
    FieldPassword->placeholder = Language::GetFormat(kPasswordKey, kPassword);
    SetButtons(true);
    // A password left from an earlier opening is dropped; the account name stays.
    if (FieldPassword) FieldPassword->SetValue("");
    if (FieldAccount) FieldAccount->Focus();
}

void SignInPanel::OnSignIn(bool createAccount) {
    // The network can drop after the panel was opened, so it is checked again here.
    if (!NetworkAvailable()) return Notice(kNoInternetKey, kNoInternet);
    if (FieldAccount->Value().empty() || FieldPassword->Value().empty())
        return Notice(kMissingKey, kMissing);
    SetButtons(false);
    ShowLoading(true);
    // Copied before the field is cleared, or an empty password would be sent.
    const std::string password = FieldPassword->Value();
    // The password is not kept anywhere once it has been sent.
    FieldPassword->SetValue("");
    AuthenController::Instance()->SignIn(
        FieldAccount->Value(), password, createAccount,
        [this, life = std::weak_ptr<void>(node()->Life())](const SignInResult& result) {
            if (!life.expired()) OnSignedIn(result);
        });
}

void SignInPanel::OnSignedIn(const SignInResult& result) {
    // A failed sign-in leaves the panel open with its buttons working, so the player can try
    // again.
    if (result.outcome != SignInOutcome::SignedIn) {
        ShowLoading(false);
        SetButtons(true);
        switch (result.outcome) {
            case SignInOutcome::WrongCredentials:
                return Notice(kWrongKey, kWrong);
            case SignInOutcome::NameTaken:
                return Notice(kTakenKey, kTaken);
            case SignInOutcome::TooManyAttempts:
                return Notice(kTooManyKey, kTooMany);
            // Outcomes without a notice of their own are told as the cloud being out of reach.
            default:
                return Notice(kFailedKey, kFailed);
        }
    }
    auto life = std::weak_ptr<void>(node()->Life());
    CloudDataManager::Instance()->CheckProgressData({
        [this, life](const CloudUserData& copy) {
            if (!life.expired()) OnCopyFound(copy);
        },
        [this, life](bool) {
            if (!life.expired()) OnNoCopy();
        },
        [this, life](const std::string&) {
            if (!life.expired()) OnReadFailed();
        },
    });
}

void SignInPanel::OnCopyFound(const CloudUserData& copy) {
    ShowLoading(false);
    // This has to come before SetupData, which opens the choice panel; the other way round the
    // loop would close that panel again at once.
    CloseEveryPanel();
    uic()->CheckSettingButton();
    if (ChooseProgressPanel* choice = uic()->ChooseProgressPanel) choice->SetupData(copy);
}

void SignInPanel::OnNoCopy() {
    uic()->CheckSettingButton();
    // The lambda uses nothing of this object, so it needs no life check.
    reward_kit::AfterRealSeconds(kAfterUploadSeconds, [] {
        ShowLoading(false);
        CloseEveryPanel();
        Notice(kUploadedKey, kUploaded);
    });
}

// A failed read says nothing about the cloud: nothing is uploaded, nothing is taken, and the
// player is signed out so the next try starts over.
void SignInPanel::OnReadFailed() {
    ShowLoading(false);
    SetButtons(true);
    AuthenController::Instance()->SignOut();
    Notice(kReadFailedKey, kReadFailed);
}

void SignInPanel::SetButtons(bool interactable) {
    for (ScaleButton* button : {BtnSignIn, BtnCreateAccount})
        if (button) button->interactable(interactable);
}

// The sign-in panel and the settings under it both go, at once; play resumes unless the
// next panel pauses it again.
void SignInPanel::CloseEveryPanel() {
    HudPanelStack& panels = uic()->Panels();
    // Each pass has to take the topmost panel off the stack, or the loop would not end.
    while (PanelUIController* open = panels.Topmost()) {
        open->OnClose(true);
        open->Close();
    }
    eng::Engine::Current().SetTimeScale(1.0);
}

}  // namespace sproutwar
