/*
 * Checks a typed code against the remote list and pays it out. Confirming trims the text, looks it
 * up, marks the code as used in Prefs and hides the popup. A routine on the menu canvas then shows
 * the reward in the next frame and saves it. Used codes are recognised by their Prefs key, so they
 * stay refused after a restart.
 */
#include "game/online/rewards/GiftCodeManager.h"

#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/core/publisher/API.h"
#include "game/core/sound/SoundManager.h"
#include "game/menu/CanvasMenu.h"
#include "game/online/rewards/GiftControl.h"
#include "game/online/rewards/ResultGiftCode.h"

namespace korvel {
namespace {

std::string UsedKey(const std::string& code) {
    return "GetGiftCode" + code;
}

std::string Trimmed(const std::string& text) {
    constexpr const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    // Text of nothing but blanks becomes empty, which FindUnused refuses.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

Routine OnGiftCodeDone(GiftCodeInfor code) {
    co_await NextFrame();
    CanvasMenu::Screen<ResultGiftCode>().Init(GiftControl::GetGift(code));
    GiftControl::SaveGift(code);
}

}  // namespace

void GiftCodeManager::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("_input", _input);
    field("_btnConfirm", _btnConfirm);
    field("txtGift", txtGift);
}

void GiftCodeManager::Operations(OperationVisitor& operation) {
    operation("OnButtonConfirmClick", [this] { OnButtonConfirmClick(); });
    operation("GetGiftCode", [] { API::OpenURL(API::RemoteValue("Link_Giftcode")); });
    operation("ButtonCancel", [this] {
        SoundManager::PlayClip(TypeClip::click);
        Hide();
    });
}

void GiftCodeManager::OnCreate() {
    _input->changed.Connect(
        *this, [this](const std::string& text) { _btnConfirm->interactable = !text.empty(); });
}

void GiftCodeManager::OnEnable() {
    PopupBase::OnEnable();
    txtGift->node().SetActive(false);
    _btnConfirm->interactable = false;
}

void GiftCodeManager::OnButtonConfirmClick() {
    const GiftCodeInfor* code = FindUnused(Trimmed(_input->Value()));
    if (!code) return Notify("Invalid gift code!");
    Prefs::SetInt(UsedKey(code->Key), 1);
    Hide();
    // The routine runs on the canvas because this popup has just been hidden. It takes its own
    // copy of the code, so it does not depend on the pointer into the list.
    CanvasMenu::Ins->Run(OnGiftCodeDone(*code));
    Notify("Done");
    _input->SetValue({});
}

const GiftCodeInfor* GiftCodeManager::FindUnused(const std::string& text) {
    // The list is read once, at the first try after the fetch. Before that nothing is stored, so a
    // later try can still read it; an unreadable list is stored as an empty one and refuses every
    // code.
    if (!giftCodeInfors && API::IsRemoteFetchCompleted()) {
        const std::string list = API::RemoteValue("GiftCode_Korvel_1");
        API::ApiDebug(list);
        giftCodeInfors = FromJson<GiftCodeInfors>(list).value_or(GiftCodeInfors{});
    }
    if (!giftCodeInfors || text.empty() || Prefs::GetInt(UsedKey(text)) != 0) return nullptr;
    // The result points into giftCodeInfors, so it is valid only while that list stays unchanged.
    const auto found = std::ranges::find(giftCodeInfors->GiftCodes, text, &GiftCodeInfor::Key);
    return found == giftCodeInfors->GiftCodes.end() ? nullptr : &*found;
}

void GiftCodeManager::Notify(std::string term) {
    txtGift->SetTerm(std::move(term));
    txtGift->node().SetActive(true);
}

REGISTER_COMPONENT(GiftCodeManager);

}  // namespace korvel
