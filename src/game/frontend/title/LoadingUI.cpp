#include "engine/base/Random.h"
#include "engine/io/ContentRule.h"
#include "engine/io/Prefs.h"
#include "engine/io/Table.h"
#include "engine/ui/Text.h"
#include "game/core/sound/SoundManager.h"

namespace korvel {
namespace {

constexpr const char* tipIndexKey = "indexTextTip";
constexpr const char* translatedTips = "frontend/loading/TextLoading";
constexpr const char* plainTips = "frontend/loading/TextTip";

std::vector<std::string> ReadTips(const std::string& table) {
    std::vector<std::string> tips;
    ReadTable(table, [&](FieldVisitor& field) {
        field("tips", tips);
        Require(field, "tips", !tips.empty(), "must not be empty");
    });
    return tips;
}

const ContentRule tipsCanBeShown([] {
    ReadTips(plainTips);
    for (const std::string& tip : ReadTips(translatedTips)) {
        if (!Terms::Has(tip))
            ContentError({std::string(translatedTips) + ".json", 1}, tip, "is not a term");
    }
});

/// Gives a loading overlay a tip each time it is shown.
class TipPanel : public Component {
public:
    void Fields(FieldVisitor& field) override {
        field("txtTip", txtTip);
        field("isLoading2", isLoading2);
    }

protected:
    std::string NextTip(const std::vector<std::string>& tips) {
        const int count = static_cast<int>(tips.size());
        if (!std::exchange(isLoading2, false))
            Prefs::SetInt(tipIndexKey, Random::Cosmetic().Range(0, count));
        const int index = Prefs::GetInt(tipIndexKey);
        return tips.at(index >= 0 && index < count ? index : 0);
    }

    void ShowTip(const std::string& tip) {
        if (!txtTip) txtTip = node().GetInChildren<Text>();
        txtTip->SetText(Tr("TIP: {[TIP]}", {{"TIP", tip}}));
    }

private:
    Ref<Text> txtTip;
    /// The first time, it repeats the tip of the overlay that the last scene ended with.
    bool isLoading2 = false;
};

}  // namespace

/// Its tips are terms. It also silences the effects of the scene that is being left.
class LoadingUI : public TipPanel {
    void OnEnable() override {
        if (tips.empty()) tips = ReadTips(translatedTips);
        ShowTip(Tr(NextTip(tips)));
        SoundManager::Stop(TypeAudioGroup::fx);
    }

    std::vector<std::string> tips;
};

/// Its tips are shown as they are written.
class LoadingUI1 : public TipPanel {
    void OnEnable() override { ShowTip(NextTip(ReadTips(plainTips))); }
};

REGISTER_COMPONENT(LoadingUI);
REGISTER_COMPONENT(LoadingUI1);

}  // namespace korvel
