/*
 * Imitates a social network with one profile and a drawn portrait. `Initialize` stores the
 * callback that `LogIn` uses to report the game covered and shown again. `LogIn` puts the profile
 * on the sheet and lets `Decide` settle whether the player is logged in, which `Query` then
 * depends on. Queries and pictures are answered a frame later.
 */
#include "platform/local/LocalSocialLogin.h"

#include <cmath>

#include "engine/render/Pictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/SystemSheet.h"

namespace korvel {
namespace {

constexpr int sheetPictureSide = 200;

/// Head and shoulders against an evening sky; the point runs from 0 to 1, with y down.
Pixel PortraitAt(float x, float y) {
    const bool isHead = std::hypot(x - 0.5f, y - 0.4f) < 0.2f;
    // The factor 0.9 widens the circle to an ellipse: at the bottom edge it reaches 0.36 / 0.9 =
    // 0.4 to each side of the middle.
    const bool isShoulders = std::hypot((x - 0.5f) * 0.9f, y - 1) < 0.36f;
    // Blends from the top colour to the bottom one: 255 to 214 gives 234 halfway down, the
    // fraction being cut off.
    const auto shade = [y](float top, float bottom) {
        return static_cast<uint8_t>(std::lerp(top, bottom, y));
    };
    if (isHead || isShoulders) return {255, shade(255, 214), shade(245, 150), 255};
    return {shade(63, 58), shade(179, 40), shade(196, 128), 255};
}

Bitmap Portrait(int side) {
    // Draws at three times the size and shrinks the result, which softens the edges: a side of 200
    // is drawn as 600 by 600.
    constexpr int smoothing = 3;
    Bitmap large(side * smoothing, side * smoothing);
    const float pixel = 1 / static_cast<float>(large.width);
    for (int y = 0; y < large.height; ++y) {
        for (int x = 0; x < large.width; ++x)
            large.At(x, y) =
                PortraitAt(static_cast<float>(x) * pixel, static_cast<float>(y) * pixel);
    }
    return large.Resized(side, side);
}

}  // namespace

void LocalSocialLogin::Fields(FieldVisitor& field) {
    field("sheet", sheet);
    field("picture", picture);
    field("name", name);
    field("email", email);
}

void LocalSocialLogin::Initialize(Callback<> onDone, Callback<bool> onGameShown) {
    gameShown = std::move(onGameShown);
    Later([this, onDone] {
        // Read when the answer is due, so an outcome set just after the call still counts.
        initialized = outcome != Outcome::none;
        onDone();
    });
}

void LocalSocialLogin::LogIn(const std::vector<std::string>& /*permissions*/, Callback<> onAnswer) {
    if (IsDeciding()) return;
    ShowProfile();
    gameShown(false);
    Decide(*sheet, [this, onAnswer](Outcome answer) {
        // Any other answer also ends an earlier login.
        loggedIn = answer == Outcome::accept;
        // The game is reported as shown before the caller hears the result.
        gameShown(true);
        onAnswer();
    });
}

void LocalSocialLogin::ShowProfile() {
    picture->image = Pictures::Add("testProfile", Portrait(sheetPictureSide));
    name->SetPlainText(profile.contains("name") ? profile.at("name") : "");
    email->SetPlainText(profile.contains("email") ? profile.at("email") : "");
}

void LocalSocialLogin::Query(const std::string& path, Callback<const Entries&> onAnswer) {
    // Copied at the call, so later changes to the profile do not alter this answer.
    const Entries answer = loggedIn && path.starts_with("/me") ? profile : Entries{};
    Later([onAnswer, answer] { onAnswer(answer); });
}

void LocalSocialLogin::FetchPicture(const std::string& /*userId*/, int side,
                                    Callback<const std::string&> onAnswer) {
    const bool fails = outcome == Outcome::fail || outcome == Outcome::none;
    Later([=] { onAnswer(fails ? "" : Portrait(side).EncodePng()); });
}

REGISTER_COMPONENT(LocalSocialLogin);

}  // namespace korvel
