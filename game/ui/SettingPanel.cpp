#include "game/ui/SettingPanel.h"

#include <cctype>
#include <utility>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/tools/GameContext.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/cloud/ChooseProgressPanel.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

constexpr const char* kRightQuote = "\xE2\x80\x99";  // ’
constexpr eng::Color kChosenLanguage{255, 214, 90, 255};
constexpr eng::Color kOtherLanguage{190, 190, 190, 255};

void RemoveAll(std::string& text, const std::string& part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

// Percent-encodes all but the unreserved characters (and those in `keep`), so spaces come
// out as "%20" and "?", "&" or "#" inside a part cannot start the next one.
std::string Encoded(const std::string& text, const std::string& keep = "") {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

const plat::DeviceInfo* Device() {
    return GameContext::Get().device;
}

}  // namespace

void SettingPanel::OnOpen() {
    PanelUIController::OnOpen();
    const GameData& data = dm()->GD;
    if (TBSFX) TBSFX->OnToggleIdle(data.SFXOn);
    if (TBBGM) TBBGM->OnToggleIdle(data.BGMOn);
    if (TBVIB) TBVIB->OnToggleIdle(data.VIBOn);
    if (TxtVer) TxtVer->text = "Ver " + (Device() ? Device()->AppVersion() : std::string());
    if (TxtDeviceID) TxtDeviceID->text.clear();
    ShowLanguageChoice();
    // The save-progress button sits in the middle unless the undo stands beside it.
    const bool canUndo = ChooseProgressPanel::CanUndoSavedProgress();
    if (BtnUndoProgress) BtnUndoProgress->node()->SetActive(canUndo);
    if (GOBtnSaveProgress) GOBtnSaveProgress->node()->localPosition.x = canUndo ? kPairX : 0.0f;
}

void SettingPanel::OnUndoProgress() {
    if (ChooseProgressPanel::UndoSavedProgress()) OnClose();
}

void SettingPanel::ReadSupportSettings() {
    const plat::Settings* settings = GameContext::Get().settings;
    EMAIL_ADDRESS = settings ? settings->GetString(kEmailSetting, kDefaultEmail) : kDefaultEmail;
    BODY = settings ? settings->GetString(kBodySetting, kDefaultBody) : kDefaultBody;
}

void SettingPanel::OnContact() {
    ReadSupportSettings();
    const plat::DeviceInfo* device = Device();
    std::string subject = std::string(kProductName) +
                          "_Ver:" + (device ? device->AppVersion() : "") +
                          "_User:" + (device ? device->DeviceId() : "") +
                          "_Device:" + (device ? device->Model() : "");
    RemoveAll(subject, kRightQuote);
    SUBJECT = Encoded(subject, ":");
    LinkOpener::Open(MailLink());
    OnClose();
}

std::string SettingPanel::MailLink() const {
    return "mailto:" + Encoded(EMAIL_ADDRESS, "@") + "?subject=" + SUBJECT +
           "&body=" + Encoded(BODY);
}

void SettingPanel::OnChooseLanguage(Languages language) {
    Language::ChangeLanguage(language);
    Language::SaveChoice(language);
    ShowLanguageChoice();
}

void SettingPanel::ShowLanguageChoice() {
    bool english = Language::State().CurrentLanguage == Languages::en;
    for (auto [button, chosen] : {std::pair{BtnEnglish, english}, {BtnVietnamese, !english}}) {
        if (!button) continue;
        if (auto* image = button->node()->GetComponent<eng::Image>()) {
            image->color = chosen ? kChosenLanguage : kOtherLanguage;
        }
    }
}

}  // namespace sproutwar
