/*
 * SetText remembers the currency that is short, fills in the question and icon to match, and opens
 * the popup. OnClickYes later uses the remembered currency to choose the shop tab.
 */
#include "game/menu/popups/DialogBuyCoin.h"

#include "engine/scene/SceneCall.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/CanvasMenu.h"
#include "game/menu/store/PackShop.h"

namespace korvel {
namespace {

std::string QuestionAbout(Currency currency) {
    if (currency == Currency::coin) return Tr("Do you want to buy more coins?");
    if (currency == Currency::gem) return Tr("Do you want to buy more gems?");
    return Tr("Do you want to buy more tickets?");
}

}  // namespace

void DialogBuyCoin::Fields(FieldVisitor& field) {
    PopupBase::Fields(field);
    field("txtContent", txtContent);
    field("icon", icon);
}

void DialogBuyCoin::Operations(OperationVisitor& operation) {
    operation("OnClickYes", [this] { OnClickYes(); });
}

void DialogBuyCoin::SetText(Currency lacking) {
    // Reduces any other value to ticket, so the question, the icon and the later choice of tab
    // agree.
    id = lacking == Currency::coin || lacking == Currency::gem ? lacking : Currency::ticket;
    txtContent->SetText(QuestionAbout(id));
    icon->image = IconOf(id);
    Show();
}

void DialogBuyCoin::OnClickYes() {
    Hide();
    // The shop has no tab for tickets here, so they lead to the gem tab.
    CanvasMenu::ShowPacks(id == Currency::coin ? PackShop::coinTab : PackShop::gemTab, true);
}

REGISTER_COMPONENT(DialogBuyCoin);

}  // namespace korvel
