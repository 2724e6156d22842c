/*
 * Slides the footer open or shut a step each frame.
 */
#include "platform/local/BannerStrip.h"

#include "engine/base/Time.h"
#include "engine/render/Footer.h"

namespace korvel {

void BannerStrip::Fields(FieldVisitor& field) {
    field("frame", frame);
    field("height", height);
    field("slideSeconds", slideSeconds);
}

void BannerStrip::LateUpdate() {
    // With a height of 90 and 0.15 seconds, a frame of 0.015 seconds moves it by 9.
    const float step = height * Time::RealDelta() / slideSeconds;
    Footer::SetHeight(std::clamp(Footer::Height() + (shown ? step : -step), 0.0f, height));
    frame->SetActive(Footer::Height() > 0);
}

REGISTER_COMPONENT(BannerStrip);

}  // namespace korvel
