#pragma once

#include "engine/scene/Component.h"

namespace korvel {

class Image;
class Text;

/// Who is playing, with which hero and in which season. The avatar and the balances beside these
/// keep up by themselves.
class MapHeader : public Component {
public:
    void Fields(FieldVisitor& field) override;

    /// Fills it, and follows logins and the season from then on.
    void StartUp();
    void LoadDataHero();
    void UpdateNameUser();

private:
    void ShowSeason();

    Ref<Text> txtNameHero;
    Ref<Text> txtLevelHero;
    Ref<Image> iconGradeHero;
    Ref<Text> txtSeason;
};

}  // namespace korvel
