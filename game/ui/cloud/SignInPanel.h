#pragma once

#include <string>

#include "game/ui/PanelUIController.h"

namespace eng {
class TextField;
}

namespace sproutwar {

class ScaleButton;
struct CloudUserData;
struct SignInResult;

// The way into the cloud save from the settings: an account name and a password, signing in
// or creating the account. After sign-in the cloud copy decides what follows: none → the
// current progress goes up; a copy → the choice between it and the current progress; a
// failed read → a notice, the player is signed out again and nothing changes.
class SignInPanel : public PanelUIController {
  public:
    static constexpr size_t kMaxAccountLength = 64;
    static constexpr size_t kMaxPasswordLength = 128;
    static constexpr float kAfterUploadSeconds = 0.5f;  // real time
    static constexpr const char* kAccountKey = "TXT_CLOUD_ACCOUNT";
    static constexpr const char* kAccount = "Account name";
    static constexpr const char* kPasswordKey = "TXT_CLOUD_PASSWORD";
    static constexpr const char* kPassword = "Password";
    // Notices: the language key and the English text.
    static constexpr const char* kNoInternetKey = "NOTI_NO_INTERNET_SAVE_PROGRESS";
    static constexpr const char* kNoInternet = "You have to connect to internet to save progress!";
    static constexpr const char* kMissingKey = "NOTI_CLOUD_FILL_FIELDS";
    static constexpr const char* kMissing = "Enter an account name and a password";
    static constexpr const char* kWrongKey = "NOTI_CLOUD_WRONG_PASSWORD";
    static constexpr const char* kWrong = "Wrong account name or password";
    static constexpr const char* kTakenKey = "NOTI_CLOUD_NAME_TAKEN";
    static constexpr const char* kTaken = "That account name is taken";
    static constexpr const char* kTooManyKey = "NOTI_CLOUD_TOO_MANY";
    static constexpr const char* kTooMany = "Too many attempts, try again in a minute";
    static constexpr const char* kFailedKey = "NOTI_CLOUD_FAILED";
    static constexpr const char* kFailed = "Could not reach the cloud, try again later";
    static constexpr const char* kReadFailedKey = "NOTI_CLOUD_READ_FAILED";
    static constexpr const char* kReadFailed =
        "Could not read your saved progress. Nothing was changed.";
    static constexpr const char* kUploadedKey = "NOTI_CLOUD_SAVED";
    static constexpr const char* kUploaded = "Your progress is saved in the cloud";

    eng::TextField* FieldAccount = nullptr;
    eng::TextField* FieldPassword = nullptr;
    ScaleButton* BtnSignIn = nullptr;
    ScaleButton* BtnCreateAccount = nullptr;

    static SignInPanel* Create(eng::Node& parent);

    // The settings panel's save-progress button: this panel, or without a network the
    // notice that one is needed.
    static void OpenFromSettings();
    void OnOpen() override;
    void OnSignIn(bool createAccount);

  private:
    void OnSignedIn(const SignInResult& result);
    void OnCopyFound(const CloudUserData& copy);
    void OnNoCopy();
    void OnReadFailed();
    void SetButtons(bool interactable);
    static void CloseEveryPanel();
};

}  // namespace sproutwar
